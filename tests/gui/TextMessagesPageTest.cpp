// The Digi Text Msg page driven with mouse and keyboard.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "codeplug/Encodings.h"
#include "codeplug/TextMessageBlock.h"
#include "editors/ListPage.h"
#include "editors/TextMessagesPage.h"
#include "gui/GuiFixture.h"
#include "gui/SettingsPagesShots.h"

namespace varnholt {
namespace {

using namespace test;

// Fixture for one text message page on a blank codeplug. Each Show replaces both page and list, so
// the list pointer is valid only after the latest Show.
struct MessagesPage : GuiFixture {
  std::unique_ptr<TextMessagesPage> page;
  RecordListView* list = nullptr;

  // Messages 1 to messages get the texts "M1", "M2" and so on before the page is built, so list
  // row r shows message r + 1; Open(3) gives rows 0 to 2 holding M1 to M3.
  void Open(int messages) {
    Blank(kMD390);
    for (int n = 1; n <= messages; ++n) SetTextMessage(slot(), n, Utf8ToUtf16("M" + std::to_string(n)));
    Show();
  }
  void Show() {
    // A fresh page on each call, so Reload reads the image as the test left it after writing to it
    // directly.
    page = std::make_unique<TextMessagesPage>(ctx);
    test::Show(*page);
    page->Reload();
    list = page->listView();
    Settle();
  }
  QString Title() {
    // Pending refreshes are flushed first; otherwise the label may still show the count from
    // before the last edit.
    page->refresher()->flush();
    return page->titleLabel()->text();
  }
  // Text takes the 1-based message number, while Edit and the list take a 0-based row.
  std::string Text(int n) { return Utf16ToUtf8(ReadTextMessage(slot(), n)); }
  QLineEdit* Edit(int row) {
    DoubleClickCell(list, row, TextMessagesPage::kMessage);
    EXPECT_TRUE(list->nameEditOpen());
    return list->nameEditor();
  }
  // Four bytes per one touch button from a fixed image offset; the tests write byte 0 and treat
  // byte 1 as the number of the message the button names.
  uint8_t* OneTouch(int i) { return slot().image.data() + 0x2339 + 4 * i; }
};

// The number belongs to its message: a double click on it opens the message's editor too.
TEST(TextMessagePage, DoubleClickOnTheNumberEditsTheMessage) {
  MessagesPage t;
  t.Open(3);
  DoubleClickCell(t.list, 1, TextMessagesPage::kNo);
  ASSERT_TRUE(t.list->nameEditOpen());
  QLineEdit* e = t.list->nameEditor();
  EXPECT_EQ(e->text(), "M2");
  e->selectAll();
  QTest::keyClicks(e, "Changed");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_EQ(t.Text(2), "Changed");
  EXPECT_EQ(t.Text(1), "M1");
}

TEST(TextMessagePage, EditingInPlace) {
  MessagesPage t;
  t.Open(7);
  // Seven messages of the fifty the page allows.
  EXPECT_EQ(t.Title(), "Text Messages   used 7 of 50 ");
  QLineEdit* e = t.Edit(1);
  EXPECT_EQ(e->text(), "M2");
  EXPECT_EQ(e->maxLength(), 144);
  e->selectAll();
  QTest::keyClicks(e, "Hi|\"there");
  QTest::keyClick(e, Qt::Key_Return);
  // Typed characters outside the allowed set are dropped, leaving "Hithere".
  EXPECT_EQ(t.Text(2), "Hithere") << "\"|\" and the double quote cannot be typed";

  e = t.Edit(6);
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  QTest::keyClick(e, Qt::Key_Return);
  // An emptied message is not stored empty: row 6, message 7, comes back as "Message 7".
  EXPECT_EQ(t.Text(7), "Message 7");

  e = t.Edit(2);
  QTest::keyClicks(e, "xyz");
  QTest::keyClick(e, Qt::Key_Escape);
  // Escape discards the typing, so message 3 keeps "M3".
  EXPECT_EQ(t.Text(3), "M3");
}

TEST(TextMessagePage, OpeningAndLeavingTheEditorNeverAltersAMessage) {
  MessagesPage t;
  t.Blank(kMDUV390);
  // A text outside any 8-bit code page, padded with 0xFFFF after its end.
  uint8_t* rec = TextMessageRecord(t.slot(), 1);
  // Every byte is 0xFF first, so after the last UTF-16 unit the record holds 0xFFFF padding that
  // the page must read past and leave untouched.
  std::memset(rec, 0xFF, kTextMessageSize);
  const std::u16string text = u"Привет ✓ 73";
  for (size_t i = 0; i < text.size(); ++i) WriteU16(rec + 2 * i, text[i]);
  t.Show();
  // The snapshot is taken after the page has loaded, so any write caused by opening or committing
  // the editor shows up as a difference.
  const std::vector<uint8_t> before = t.slot().image;
  EXPECT_EQ(t.list->model()->index(0, 1).data().toString(), QString::fromStdU16String(text));
  QLineEdit* e = t.Edit(0);
  EXPECT_EQ(e->text(), QString::fromStdU16String(text));
  QTest::keyClick(e, Qt::Key_Return);
  t.Edit(0);
  ClickRow(t.list, 0);  // leaving the editor commits
  EXPECT_FALSE(t.list->nameEditOpen());
  EXPECT_EQ(t.slot().image, before);
}

TEST(TextMessagePage, InsertAndDeleteKeepTheOneTouchButtons) {
  MessagesPage t;
  t.Open(5);
  // Button 0 names message 3 and button 1 names message 2. Inserting before row 2 (message 3) must
  // move button 0 to 4 and leave button 1 at 2.
  t.OneTouch(0)[0] = 0x11;
  t.OneTouch(0)[1] = 3;
  t.OneTouch(1)[0] = 0x11;
  t.OneTouch(1)[1] = 2;
  ClickRow(t.list, 2);
  Find<QPushButton>(t.page.get(), "InsertButton")->click();
  // The new message takes row 2, which is message number 3.
  EXPECT_EQ(t.Text(3), "New text message");
  EXPECT_EQ(t.OneTouch(0)[1], 4);
  EXPECT_EQ(t.OneTouch(1)[1], 2);
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{2}));
  EXPECT_EQ(t.Title(), "Text Messages   used 6 of 50   1 selected ");

  ClickRow(t.list, 3);  // "M3", named by button 1
  // The prompt counts the one button naming M3; with no yes queued, the deletion does not happen.
  QTest::keyClick(t.list, Qt::Key_Delete);
  EXPECT_EQ(t.prompter.Last(), "\"M3\" is used in .. \n\n1 one touch button accesses \n\nDelete the text message ? ");
  EXPECT_EQ(t.Text(4), "M3") << "No keeps it";
  t.prompter.answers = {true};
  Find<QPushButton>(t.page.get(), "DeleteButton")->click();
  // After the yes, M4 moves up to message 4, and button 0, which named the deleted message, is
  // cleared to 0.
  EXPECT_EQ(t.Text(4), "M4");
  EXPECT_EQ(t.OneTouch(0)[0], 0);
  EXPECT_EQ(t.Title(), "Text Messages   used 5 of 50   1 selected ");
}

TEST(TextMessagePage, DoubleClickBelowTheListAppendsUntilFull) {
  MessagesPage t;
  t.Open(5);
  // Three pixels above the viewport's bottom edge, which lies under the last of five rows at the
  // default size.
  QPoint below(20, t.list->viewport()->height() - 3);
  ASSERT_LT(t.list->rowAt(below.y()), 0) << "the point lies below the last row";
  QTest::mouseDClick(t.list->viewport(), Qt::LeftButton, {}, below);
  Settle();
  EXPECT_EQ(TextMessageUsedCount(t.slot()), 6);
  ASSERT_TRUE(t.list->nameEditOpen());
  QTest::keyClicks(t.list->nameEditor(), "Last one");
  QTest::keyClick(t.list->nameEditor(), Qt::Key_Return);
  EXPECT_EQ(t.Text(6), "Last one");

  auto* add = Find<QPushButton>(t.page.get(), "AddButton");
  // Each click is flushed so the button's enabled state follows the new count; the loop ends when
  // the page reaches its limit of 50.
  while (add->isEnabled()) {
    add->click();
    t.page->refresher()->flush();
  }
  EXPECT_EQ(TextMessageUsedCount(t.slot()), 50);
  EXPECT_FALSE(Find<QPushButton>(t.page.get(), "InsertButton")->isEnabled());
  // Large enough for all 50 rows to fit with space beneath them, so the double click lands below
  // the list and not on a row.
  t.page->resize(1400, 2600);  // every row visible, room below the last
  Settle();
  below = QPoint(20, t.list->viewport()->height() - 3);
  ASSERT_LT(t.list->rowAt(below.y()), 0);
  QTest::mouseDClick(t.list->viewport(), Qt::LeftButton, {}, below);
  Settle();
  // A full list ignores the append gesture: the count stays 50 and no editor opens.
  EXPECT_EQ(TextMessageUsedCount(t.slot()), 50);
  EXPECT_FALSE(t.list->nameEditOpen());
}

TEST(TextMessagePage, RealCodeplugAndNoCodeplug) {
  MessagesPage t;
  t.Real("yeyus_MD2017-G0NEF-UK.rdt");
  t.Show();
  EXPECT_EQ(t.list->model()->index(0, 1).data().toString(), "Contact HQ for message");
  SaveShot(*t.page, "10-text-messages.png");
  // Removes the codeplug from the slot. After Reload, the title shows only the limit and the page
  // is disabled.
  t.workspace.SetCodeplug(0, 0, "", nullptr, 0);
  t.page->Reload();
  EXPECT_EQ(t.Title(), "Text Messages .. up to 50. ");
  EXPECT_FALSE(t.page->isEnabled());
}

}  // namespace
}  // namespace varnholt
