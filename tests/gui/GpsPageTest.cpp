// The GPS page driven with the mouse.
#include <QComboBox>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GpsBlock.h"
#include "editors/GpsPage.h"
#include "editors/ListPage.h"
#include "gui/GuiFixture.h"
#include "gui/SettingsPagesShots.h"

namespace varnholt {
namespace {

using namespace test;

// The fixture holds one GPS page on the selected workspace slot. Load a codeplug with Blank or
// Real before Open, because the page reads the slot when it is reloaded.
struct GpsPageFixture : GuiFixture {
  std::unique_ptr<GpsPage> page;
  RecordListView* list = nullptr;
  // Shows the page at the fixture's size, then reloads it from the slot. The list pointer stays
  // null until Open has run.
  void Open() {
    page = std::make_unique<GpsPage>(ctx);
    test::Show(*page);
    page->Reload();
    list = page->listView();
    Settle();
  }
  QString Cell(int row, int col) { return list->model()->index(row, col).data().toString(); }
  // Opens the cell's selector with a double-click and returns its combo box. A failed expectation
  // here does not stop the calling test.
  QComboBox* Choose(int row, int col) {
    DoubleClickCell(list, row, col);
    EXPECT_TRUE(list->choiceEditOpen());
    return list->choiceEditor();
  }
  // In Qt, setCurrentIndex does not emit activated. The signal is emitted here so that the page
  // stores the choice, as it would for a person's pick.
  void Pick(QComboBox* c, int index) {
    c->setCurrentIndex(index);
    emit c->activated(index);
    Settle();
  }
  // Copies the six bytes of GPS entry i from the slot image, so that a whole entry can be compared
  // at once.
  std::vector<uint8_t> Entry(int i) { return std::vector<uint8_t>(GpsEntry(slot(), i), GpsEntry(slot(), i) + 6); }
};

TEST(GpsPage, BlankRowsAndTheNoneForms) {
  GpsPageFixture t;
  t.Blank(kMD390);
  t.Open();
  // A blank MD390 has 16 GPS rows, and each is numbered one-based in the first column.
  ASSERT_EQ(t.list->model()->rowCount(), 16);
  for (int r = 0; r < 16; ++r) {
    EXPECT_EQ(t.Cell(r, GpsPage::kGps), QString::number(r + 1));
    EXPECT_EQ(t.Cell(r, GpsPage::kRevertChannel), "Current Channel");
    EXPECT_EQ(t.Cell(r, GpsPage::kInterval), "Off");
    EXPECT_EQ(t.Cell(r, GpsPage::kContact), "None");
  }
  // The fourth item is 90 seconds; choosing "Off" in GPS 2 stores 0xFF.
  QComboBox* c = t.Choose(1, GpsPage::kInterval);
  EXPECT_EQ(c->currentText(), "Off");
  EXPECT_EQ(c->itemText(3), "90 secs");
  t.Pick(c, 3);
  // Item 3 is stored as the value 3 in byte 2 of the entry.
  EXPECT_EQ(GpsEntry(t.slot(), 1)[2], 3);
  EXPECT_EQ(t.Cell(1, GpsPage::kInterval), "90 secs");
  t.Pick(t.Choose(1, GpsPage::kInterval), 0);
  t.Pick(t.Choose(1, GpsPage::kRevertChannel), 0);
  t.Pick(t.Choose(0, GpsPage::kRevertChannel), 0);
  // The whole six bytes are compared, so the fields left alone are checked as well as the ones
  // picked.
  EXPECT_EQ(t.Entry(1), (std::vector<uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0, 0}));
  EXPECT_EQ(t.Entry(0), (std::vector<uint8_t>{0, 0, 0, 0xFF, 0, 0}));
  EXPECT_EQ(t.Cell(1, GpsPage::kRevertChannel), "Current Channel");
  DoubleClickCell(t.list, 0, GpsPage::kGps);
  EXPECT_FALSE(t.list->choiceEditOpen()) << "the GPS column opens nothing";
}

TEST(GpsPage, ChannelsAndContactsAndScrollingCommits) {
  GpsPageFixture t;
  t.Blank(kMD390);
  InitChannelRecord(t.slot(), 0, u"Digi");
  WriteField(ChannelRecord(t.slot(), 0), channel_fields::kMode, 2);
  InitChannelRecord(t.slot(), 1, u"Ana");
  WriteField(ChannelRecord(t.slot(), 1), channel_fields::kMode, 1);
  MakeContactRecord(ContactRecord(t.slot(), 0), u"TG 9");
  WriteU16(GpsEntry(t.slot(), 4), 2);  // an analogue channel stored
  t.Open();
  // Channel 2, counted one-based, is record 1, so the stored 2 shows as Ana.
  EXPECT_EQ(t.Cell(4, GpsPage::kRevertChannel), "Ana");
  QComboBox* c = t.Choose(4, GpsPage::kRevertChannel);
  ASSERT_EQ(c->count(), 2) << "analogue channels are not offered";
  EXPECT_EQ(c->currentIndex(), -1) << "a stored value without an item selects nothing";
  EXPECT_EQ(c->itemText(1), "Digi");
  t.Pick(c, 1);
  EXPECT_EQ(t.Cell(4, GpsPage::kRevertChannel), "Digi");

  // CellCenter will have to scroll row 15 into view before the double-click, so the list is no
  // longer at its top when the selector opens.
  t.page->resize(900, 260);  // short enough for the list to scroll
  Settle();
  c = t.Choose(15, GpsPage::kContact);
  EXPECT_EQ(c->itemText(1), "TG 9");
  // Only the current index is set, and no activated signal is sent, so nothing is stored until the
  // scroll.
  c->setCurrentIndex(1);
  t.list->scrollToTop();  // scrolling stores the chosen item and closes the selector
  Settle();
  EXPECT_FALSE(t.list->choiceEditOpen());
  // Contact record 0 is stored one-based as 1 in the two bytes from offset 4.
  EXPECT_EQ(ReadU16(GpsEntry(t.slot(), 15) + 4), 1);
}

TEST(GpsPage, RealCodeplugAndRadiosWithoutGps) {
  GpsPageFixture t;
  t.Real("yeyus_MD2017-G0NEF-UK.rdt");
  t.Open();
  EXPECT_EQ(t.Cell(0, GpsPage::kInterval), "30 secs");
  EXPECT_TRUE(t.page->content()->isVisible());
  SaveShot(*t.page, "10-gps.png");
  // After this byte of the image changes, Reload hides the page's content.
  t.slot().image[0x138] = 0x33;
  t.page->Reload();
  EXPECT_FALSE(t.page->content()->isVisible());
  // With the slot emptied, the content stays visible but the page is disabled and has no rows.
  t.workspace.SetCodeplug(0, 0, "", nullptr, 0);
  t.page->Reload();
  EXPECT_TRUE(t.page->content()->isVisible());
  EXPECT_FALSE(t.page->isEnabled());
  EXPECT_EQ(t.list->model()->rowCount(), 0);
}

}  // namespace
}  // namespace varnholt
