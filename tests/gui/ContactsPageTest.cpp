// The "Digi Contacts" page driven as a person would.
#include <QClipboard>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "editors/ContactsPage.h"
#include "gui/GuiFixture.h"

namespace varnholt {
namespace {

using test::ClickRow;
using test::DoubleClickCell;
using test::GuiFixture;
using test::Settle;
using Col = ContactsPage::Column;

// Reads a cell's display text through the view's model, so checks see what the table shows and not
// the raw record bytes.
QString Cell(QTableView* view, int row, int column) {
  return view->model()->index(row, column).data().toString();
}

// Looks for a menu action by its exact text and returns nullptr when no action has that text.
QAction* MenuAction(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// Builds a blank codeplug of the given model and fills the first `contacts` records, then shows
// the page and reloads it so the table shows those records before any test touches it.
struct ContactsPageFixture : GuiFixture {
  std::unique_ptr<ContactsPage> page;
  explicit ContactsPageFixture(int model, int contacts = 5) {
    Blank(model);
    for (int i = 0; i < contacts; ++i) {
      // Record i gets the name "K" + (i+1) and the ID 1000 + i, so i = 1 gives "K2" and 1001. The
      // search test below relies on this pairing of names, IDs and rows.
      MakeContactRecord(ContactRecord(slot(), i), Utf8ToUtf16("K" + std::to_string(i + 1)));
      SetContactIdText(slot(), i, std::to_string(1000 + i));
    }
    page = std::make_unique<ContactsPage>(ctx);
    test::Show(*page);
    page->Reload();
    Settle();
  }
  RecordListView* list() { return page->contactList(); }
};

// With no codeplug loaded, the title shows no count and the add, search and export controls are
// disabled. The database panel is still built.
TEST(ContactsPage, WithoutACodeplug) {
  GuiFixture f;
  ContactsPage page(f.ctx);
  test::Show(page);
  page.Reload();
  EXPECT_EQ(page.titleLabel()->text(), "Contacts .. up to 10000 ");
  EXPECT_FALSE(page.addButton()->isEnabled());
  EXPECT_FALSE(page.searchBox()->isEnabled());
  EXPECT_FALSE(page.exportButton()->isEnabled());
  EXPECT_NE(page.databasePanel(), nullptr);
}

TEST(ContactsPage, EditCellsInPlace) {
  ContactsPageFixture f(kMDUV390);
  EXPECT_EQ(f.page->titleLabel()->text(), "Contacts   used 5 of 10000 ");
  // The number column is 1-based: row 1 shows "2".
  EXPECT_EQ(Cell(f.list(), 1, Col::kNumberColumn), "2");
  EXPECT_EQ(Cell(f.list(), 1, Col::kIdColumn), "1001");
  EXPECT_EQ(Cell(f.list(), 1, Col::kTypeColumn), "Group call");

  DoubleClickCell(f.list(), 1, Col::kNameColumn);
  ASSERT_TRUE(f.list()->nameEditOpen());
  f.list()->nameEditor()->selectAll();
  // The quote and bar are dropped as they are typed, which leaves "Club net".
  QTest::keyClicks(f.list()->nameEditor(), QStringLiteral("Club \"|net"));  // quote and bar refused
  QTest::keyClick(f.list()->nameEditor(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(f.page->contactModel()->index(1, Col::kNameColumn).data().toString(), "Club net");

  DoubleClickCell(f.list(), 1, Col::kIdColumn);
  ASSERT_TRUE(f.page->idEditor()->isVisible());
  f.page->idEditor()->selectAll();
  // With the x refused, the keys that remain make 262.
  QTest::keyClicks(f.page->idEditor(), QStringLiteral("26x2"));  // letters are refused
  QTest::keyClick(f.page->idEditor(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(ContactId(f.slot(), 1), 262u);

  DoubleClickCell(f.list(), 1, Col::kIdColumn);
  f.page->idEditor()->selectAll();
  QTest::keyClicks(f.page->idEditor(), QStringLiteral("16777216"));
  QTest::keyClick(f.page->idEditor(), Qt::Key_Return);
  Settle();
  EXPECT_EQ(ContactId(f.slot(), 1), 262u);  // out of range: kept

  DoubleClickCell(f.list(), 1, Col::kIdColumn);
  f.page->idEditor()->selectAll();
  QTest::keyClicks(f.page->idEditor(), QStringLiteral("5"));
  // Escape abandons the edit, so the typed 5 never reaches the record.
  QTest::keyClick(f.page->idEditor(), Qt::Key_Escape);
  Settle();
  EXPECT_EQ(ContactId(f.slot(), 1), 262u);

  // Double-clicking the type and RX tone cells toggles them in place with no editor, so the new
  // text can be read without Settle.
  DoubleClickCell(f.list(), 1, Col::kTypeColumn);
  EXPECT_EQ(Cell(f.list(), 1, Col::kTypeColumn), "Private call");
  DoubleClickCell(f.list(), 1, Col::kRxToneColumn);
  EXPECT_EQ(Cell(f.list(), 1, Col::kRxToneColumn), "Yes");
  // Both toggles are stored in byte 3 of the contact record, and this checks that byte as a whole.
  EXPECT_EQ(ContactRecord(f.slot(), 1)[3], 0xE2);
}

TEST(ContactsPage, InsertMoveAndDeleteKeepReferences) {
  ContactsPageFixture f(kMD390);
  // Channel 0's contact reference at offset 6 and group 0's members hold 1-based contact numbers:
  // 3 is K3 at row 2, and 5 is K5.
  InitChannelRecord(f.slot(), 0, u"Ch1");
  WriteField(ChannelRecord(f.slot(), 0), channel_fields::kMode, 2);
  WriteU16(ChannelRecord(f.slot(), 0) + 6, 3);
  InitGroupRecord(f.slot(), 0, u"G");
  const std::vector<uint16_t> members = {3, 5};
  WriteMembers(f.slot(), RxGroupMemberHolder(), 0, members);
  f.page->Reload();

  // Inserting at row 1 pushes every contact from number 2 on down by one. The channel's 3 becomes
  // 4, and the group's {3, 5} becomes {4, 6}.
  ClickRow(f.list(), 1);
  QTest::mouseClick(f.page->insertButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Cell(f.list(), 1, Col::kNameColumn), "New contact");
  EXPECT_EQ(SelectedRows(f.list()), std::vector<int>{1});
  EXPECT_EQ(ReadU16(ChannelRecord(f.slot(), 0) + 6), 4);
  EXPECT_EQ(RxGroupMembers(f.slot(), 0), (std::vector<int>{4, 6}));

  // Moving K3 from row 3 up to row 2 gives it number 3, and the channel follows it. Ctrl+Down
  // moves it back to number 4.
  ClickRow(f.list(), 3);  // K3, the channel's contact
  QTest::mouseClick(f.page->moveUpButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Cell(f.list(), 2, Col::kNameColumn), "K3");
  EXPECT_EQ(ReadU16(ChannelRecord(f.slot(), 0) + 6), 3);
  QTest::keyClick(f.list(), Qt::Key_Down, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(ReadU16(ChannelRecord(f.slot(), 0) + 6), 4);

  // Deleting the channel's contact asks; No keeps it, Yes deletes and clears the channel.
  ClickRow(f.list(), 3);
  // `answers` queues the replies to the next questions; false answers No.
  f.prompter.answers = {false};
  QTest::mouseClick(f.page->deleteButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(f.prompter.Count("ask"), 1);
  EXPECT_EQ(f.prompter.Last(), "\"K3\" is used in .. \n\n1 groups \n1 channels \n\nDelete the contact ? ");
  // Six contacts: the five originals plus the inserted one.
  EXPECT_EQ(CountContacts(f.slot()), 6);
  f.prompter.answers = {true};
  QTest::keyClick(f.list(), Qt::Key_Delete);
  Settle();
  EXPECT_EQ(CountContacts(f.slot()), 5);
  // Deleting number 4 zeroes the channel's reference and drops 4 from the group. The group's 6
  // then shifts down to 5.
  EXPECT_EQ(ReadU16(ChannelRecord(f.slot(), 0) + 6), 0);
  EXPECT_EQ(RxGroupMembers(f.slot(), 0), (std::vector<int>{5}));
  // The selection stays on row 3, which now holds the next contact.
  EXPECT_EQ(SelectedRows(f.list()), std::vector<int>{3});
  EXPECT_EQ(f.page->titleLabel()->text(), "Contacts   used 5 of 1000  1 selected ");
}

TEST(ContactsPage, SearchSelectsMatchesAfterADelayOrOnEnter) {
  ContactsPageFixture f(kMD390, 30);
  QTest::keyClicks(f.page->searchBox(), QStringLiteral("k2"));
  // Typing only arms the delay. Nothing is selected until it expires or Enter is pressed.
  EXPECT_TRUE(f.page->searchDelay()->pending());
  EXPECT_TRUE(SelectedRows(f.list()).empty());
  // The page's own ticker drives the delay, so the test steps it by hand instead of waiting in
  // real time.
  for (int i = 0; i < 41; ++i) f.page->ticker()->tick();
  Settle();
  std::vector<int> expected = {1};
  for (int i = 19; i < 29; ++i) expected.push_back(i);
  // "k2" matches without regard to case: K2 at row 1 and K20 to K29 at rows 19 to 28.
  EXPECT_EQ(SelectedRows(f.list()), expected);  // K2 and K20..K29
  f.page->searchBox()->clear();
  // Enter on an empty box runs the search at once and clears the selection.
  QTest::keyClick(f.page->searchBox(), Qt::Key_Return);
  Settle();
  EXPECT_TRUE(SelectedRows(f.list()).empty());
  QTest::keyClicks(f.page->searchBox(), QStringLiteral("1010"));  // the ID column is searched too
  QTest::keyClick(f.page->searchBox(), Qt::Key_Return);
  Settle();
  // ID 1010 is 1000 + 10, which is row 10.
  EXPECT_EQ(SelectedRows(f.list()), std::vector<int>{10});
}

TEST(ContactsPage, MenuSetsCallTypesAndCopyPastes) {
  ContactsPageFixture f(kMD390);
  ClickRow(f.list(), 0);
  // Ctrl-click adds row 1 to the selection that row 0 started.
  ClickRow(f.list(), 1, Qt::ControlModifier);
  // UpdateMenu sets each action's enabled state from the selection and the clipboard, so it runs
  // before each check of the menu.
  f.page->UpdateMenu();
  QAction* priv = MenuAction(f.page->popupMenu(), "Set Selected to Private Call");
  ASSERT_NE(priv, nullptr);
  ASSERT_TRUE(priv->isEnabled());
  priv->trigger();
  EXPECT_EQ(ContactCallType(f.slot(), 0), 2u);
  EXPECT_EQ(ContactCallType(f.slot(), 1), 2u);
  // Row 2 was not selected and keeps its original call type.
  EXPECT_EQ(ContactCallType(f.slot(), 2), 1u);
  // With an empty clipboard Paste is disabled. Copy then fills the clipboard and enables it.
  QApplication::clipboard()->clear();
  f.page->UpdateMenu();
  EXPECT_FALSE(MenuAction(f.page->popupMenu(), "Paste")->isEnabled());
  MenuAction(f.page->popupMenu(), "Copy")->trigger();
  f.page->UpdateMenu();
  ASSERT_TRUE(MenuAction(f.page->popupMenu(), "Paste")->isEnabled());
  int before = CountContacts(f.slot());
  // Paste appends both copied contacts at the end and selects them, with no prompt shown.
  MenuAction(f.page->popupMenu(), "Paste")->trigger();
  EXPECT_EQ(CountContacts(f.slot()), before + 2);
  EXPECT_EQ(ContactCallType(f.slot(), before), 2u);
  EXPECT_EQ(SelectedRows(f.list()), (std::vector<int>{before, before + 1}));
  EXPECT_EQ(f.prompter.shown.size(), 0u);
}

TEST(ContactsPage, AFullTableDisablesAdding) {
  // 999 contacts plus one added reaches the 1000 shown as this model's limit in the title above.
  // Add and insert are then disabled.
  ContactsPageFixture f(kMD390, 999);
  ASSERT_TRUE(f.page->addButton()->isEnabled());
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(CountContacts(f.slot()), 1000);
  EXPECT_FALSE(f.page->addButton()->isEnabled());
  EXPECT_FALSE(f.page->insertButton()->isEnabled());
}

TEST(ContactsPage, UnknownCallTypesShowWithoutBeingChanged) {
  ContactsPageFixture f(kMD390, 3);
  // These byte-3 values are set straight into the record, and the page is reloaded to show them.
  ContactRecord(f.slot(), 1)[3] = 0xC6;
  ContactRecord(f.slot(), 2)[3] = 0x04;
  f.page->Reload();
  // The image snapshot is taken after Reload, so the comparison shows whether displaying or
  // selecting the rows rewrote any byte.
  std::vector<uint8_t> before = f.slot().image;
  EXPECT_EQ(Cell(f.list(), 1, Col::kTypeColumn), "Unknown");
  EXPECT_EQ(Cell(f.list(), 2, Col::kTypeColumn), "Displatch call");
  ClickRow(f.list(), 2);
  EXPECT_EQ(f.slot().image, before);
}

}  // namespace
}  // namespace varnholt
