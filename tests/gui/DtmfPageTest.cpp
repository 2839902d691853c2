// The DTMF page driven with mouse and keyboard.
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include "codeplug/ChannelBlock.h"
#include "codeplug/DtmfBlock.h"
#include "codeplug/Encodings.h"
#include "editors/DtmfPage.h"
#include "editors/ListPage.h"
#include "gui/GuiFixture.h"
#include "gui/SettingsPagesShots.h"

namespace varnholt {
namespace {

using namespace test;
namespace ds = dtmf_system_fields;
namespace dd = dtmf_decode_fields;

// The page is built in Open, so the slot must be set up with Blank or Real, and any edits meant to
// be shown made, before Open is called.
struct DtmfPageFixture : GuiFixture {
  std::unique_ptr<DtmfPage> page;
  void Open() {
    page = std::make_unique<DtmfPage>(ctx);
    test::Show(*page);
    // Reload fills the lists from the slot as it is now.
    page->Reload();
    Settle();
  }
  QString Cell(RecordListView* v, int row, int col) { return v->model()->index(row, col).data().toString(); }
  void Tab(int i) {
    page->tabs()->setCurrentIndex(i);
    Settle();
  }
  // A double-click on the cell opens the page's one shared digit editor, which is returned so the
  // test can type into it.
  QLineEdit* Digits(RecordListView* v, int row, int col) {
    DoubleClickCell(v, row, col);
    EXPECT_TRUE(page->digitEditor()->isVisible());
    return page->digitEditor();
  }
  // Reads the message digits of encode record i straight from the image.
  std::string Encode(int i) { return ReadDigitString(DtmfEncodeRecord(slot(), i), {"message", 0}); }
};

TEST(DtmfPage, SystemListShowsToggleAndChooses) {
  DtmfPageFixture t;
  t.Blank(kMD390);
  DtmfSystemRecord(t.slot(), 0)[0] = 5;  // below the list's range
  t.Open();
  RecordListView* v = t.page->systemList();
  // The system list has four rows.
  ASSERT_EQ(v->model()->rowCount(), 4);
  EXPECT_EQ(t.Cell(v, 0, DtmfPage::kFirstDelay), "Unknown");
  EXPECT_EQ(t.Cell(v, 1, DtmfPage::kFirstDelay), "400 ms");
  EXPECT_EQ(t.Cell(v, 1, DtmfPage::kNextSequence), "0.2");
  EXPECT_EQ(t.Cell(v, 1, DtmfPage::kDKey), "100 ms");
  EXPECT_EQ(t.Cell(v, 1, DtmfPage::kSideTone), "Yes");

  // Side tone toggles at once, without an editor.
  DoubleClickCell(v, 1, DtmfPage::kSideTone);
  // Side tone off shows as an empty cell.
  EXPECT_EQ(t.Cell(v, 1, DtmfPage::kSideTone), "");
  EXPECT_FALSE(v->choiceEditOpen());
  DoubleClickCell(v, 1, DtmfPage::kSideTone);
  EXPECT_EQ(t.Cell(v, 1, DtmfPage::kSideTone), "Yes");

  // The digit timings wait in the column menu; shown, they are edited as the others.
  EXPECT_TRUE(v->isColumnHidden(DtmfPage::kFirstDelay));
  t.page->systemColumns()->setColumnShown(DtmfPage::kFirstDelay, true);
  DoubleClickCell(v, 0, DtmfPage::kFirstDelay);
  ASSERT_TRUE(v->choiceEditOpen());
  EXPECT_EQ(v->choiceEditor()->currentIndex(), -1) << "a value below the range selects nothing";
  QTest::keyClick(v->choiceEditor(), Qt::Key_Escape);
  // Escape closes the editor and leaves the stored byte unchanged.
  EXPECT_EQ(DtmfSystemRecord(t.slot(), 0)[0], 5);

  // Choosing entry 2 turns 0x83 into 0x8B: only 0x08 changes, which is 2 shifted left by two bits,
  // and the other bits are kept.
  DtmfSystemRecord(t.slot(), 2)[8] = 0x83;
  DoubleClickCell(v, 2, DtmfPage::kPttId);
  QComboBox* c = v->choiceEditor();
  EXPECT_EQ(c->itemText(3), "Pre & Post");
  c->setCurrentIndex(2);
  emit c->activated(2);
  EXPECT_EQ(DtmfSystemRecord(t.slot(), 2)[8], 0x8B);
  EXPECT_EQ(t.Cell(v, 2, DtmfPage::kPttId), "Post Only");

  QLineEdit* e = t.Digits(v, 3, DtmfPage::kKeyUp);
  // The editor drops "x" and stores the letters in upper case, so "12xab#" becomes "12AB#".
  QTest::keyClicks(e, "12xab#");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(ReadDigitString(DtmfSystemRecord(t.slot(), 3), ds::kKeyUpEncode), "12AB#");
  EXPECT_EQ(t.Cell(v, 3, DtmfPage::kKeyUp), "12AB#");
}

TEST(DtmfPage, EncodeMessagesByKeyboard) {
  DtmfPageFixture t;
  t.Blank(kMDUV390);
  t.Open();
  t.Tab(1);
  RecordListView* v = t.page->encodeList();
  // The list has one row for each of the 32 encode messages.
  ASSERT_EQ(v->model()->rowCount(), 32);
  EXPECT_EQ(t.Cell(v, 0, 1), "1");
  ClickRow(v, 0);
  QTest::keyClick(v, Qt::Key_Return);
  QLineEdit* e = t.page->digitEditor();
  ASSERT_TRUE(e->isVisible());
  // The digit editor allows at most 30 digits.
  EXPECT_EQ(e->maxLength(), 30);
  // Emptying message 1 and committing stores "#" instead.
  QTest::keyClick(e, Qt::Key_Delete);  // the text was selected
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(t.Encode(0), "#") << "encode message 1 is never empty";

  e = t.Digits(v, 1, 1);
  QTest::keyClicks(e, "*55");
  // Escape discards the typed digits; leaving the editor by clicking another row commits them.
  QTest::keyClick(e, Qt::Key_Escape);
  EXPECT_EQ(t.Encode(1), "");
  e = t.Digits(v, 1, 1);
  QTest::keyClicks(e, "*55");
  ClickRow(v, 5);  // leaving the box commits
  EXPECT_EQ(t.Encode(1), "*55");
  e = t.Digits(v, 1, 1);
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(t.Encode(1), "") << "message 2 may be empty";
}

TEST(DtmfPage, DecodeRevertChannelsAndUnchangedShowing) {
  DtmfPageFixture t;
  t.Blank(kMDUV390);
  // Channel 0 gets mode 2 and channel 1 gets mode 1; the revert choices further down list only
  // channel 1.
  InitChannelRecord(t.slot(), 0, u"Digi");
  WriteField(ChannelRecord(t.slot(), 0), channel_fields::kMode, 2);
  InitChannelRecord(t.slot(), 1, u"Ana");
  WriteField(ChannelRecord(t.slot(), 1), channel_fields::kMode, 1);
  // The revert field holds the channel index plus one: 1 shows channel 0 "Digi", and picking
  // "Ana", channel 1, writes 2.
  WriteField(DtmfDecodeRecord(t.slot(), 0), dd::kRevertChannel, 1);
  // A response byte of 9 has no named entry and shows as "Unknown 9".
  DtmfDecodeRecord(t.slot(), 1)[16] = 9;
  const std::vector<uint8_t> before = t.slot().image;
  t.Open();
  t.Tab(2);
  RecordListView* v = t.page->decodeList();
  EXPECT_EQ(t.Cell(v, 0, DtmfPage::kRevert), "Digi") << "a digital channel still shows";
  EXPECT_EQ(t.Cell(v, 1, DtmfPage::kResponse), "Unknown 9");
  EXPECT_EQ(t.Cell(v, 2, DtmfPage::kResponse), "Active");
  // Filling the lists leaves the image exactly as it was.
  EXPECT_EQ(t.slot().image, before) << "showing writes nothing";

  DoubleClickCell(v, 0, DtmfPage::kRevert);
  QComboBox* c = v->choiceEditor();
  ASSERT_EQ(c->count(), 2) << "analogue channels only";
  EXPECT_EQ(c->itemText(1), "Ana");
  c->setCurrentIndex(1);
  emit c->activated(1);
  EXPECT_EQ(ReadField(DtmfDecodeRecord(t.slot(), 0), dd::kRevertChannel), 2u);

  QLineEdit* e = t.Digits(v, 3, DtmfPage::kDtmfId);
  QTest::keyClicks(e, "123");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(ReadDigitString(DtmfDecodeRecord(t.slot(), 3), dd::kDtmfId), "123");
}

TEST(DtmfPage, RealCodeplug) {
  DtmfPageFixture t;
  t.Real("yeyus_MD2017-G0NEF-UK.rdt");
  t.Open();
  EXPECT_EQ(t.Cell(t.page->systemList(), 0, DtmfPage::kFirstDelay), "400 ms");
  SaveShot(*t.page, "10-dtmf-system.png");
  t.Tab(2);
  SaveShot(*t.page, "10-dtmf-decode.png");
  // Clearing the slot and reloading leaves no rows and disables the whole page.
  t.workspace.SetCodeplug(0, 0, "", nullptr, 0);
  t.page->Reload();
  EXPECT_EQ(t.page->systemList()->model()->rowCount(), 0);
  EXPECT_FALSE(t.page->isEnabled());
}

}  // namespace
}  // namespace varnholt
