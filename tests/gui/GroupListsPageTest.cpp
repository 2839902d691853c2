// The receive group list page driven as a person would.
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "editors/GroupListsPage.h"
#include "gui/GuiFixture.h"

namespace varnholt {
namespace {

using test::ClickRow;
using test::DoubleClickCell;
using test::GuiFixture;
using test::Settle;

// Returns the display text of a cell as the view's model gives it.
QString Cell(QTableView* view, int row, int column) {
  return view->model()->index(row, column).data().toString();
}

// Replaces the whole name in the open editor with text and commits it with Return. A failing
// ASSERT_TRUE returns only from this helper, so the calling test goes on.
void TypeName(RecordListView* list, const char* text) {
  ASSERT_TRUE(list->nameEditOpen());
  list->nameEditor()->selectAll();
  QTest::keyClicks(list->nameEditor(), QString::fromLatin1(text));
  QTest::keyClick(list->nameEditor(), Qt::Key_Return);
  Settle();
}

// Builds a page on a blank codeplug of the given model. It has five contacts, TG1 to TG5, with ID
// texts 100 to 104, and the page is shown and reloaded before any test acts on it.
struct GroupsPage : GuiFixture {
  std::unique_ptr<GroupListsPage> page;
  explicit GroupsPage(int model) {
    Blank(model);
    // Contacts 1-5: group calls except 3, a private call.
    for (int i = 0; i < 5; ++i) {
      MakeContactRecord(ContactRecord(slot(), i), Utf8ToUtf16("TG" + std::to_string(i + 1)));
      SetContactIdText(slot(), i, std::to_string(100 + i));
    }
    // Index 2 is TG3, the only private call among the five.
    SetContactCallType(slot(), 2, kPrivateCall);
    page = std::make_unique<GroupListsPage>(ctx);
    test::Show(*page);
    page->Reload();
    Settle();
  }
};

TEST(GroupsPage, WithoutACodeplugEverythingIsOff) {
  GuiFixture f;
  GroupListsPage page(f.ctx);
  test::Show(page);
  page.Reload();
  // With no codeplug loaded, the titles use the limit-only form and every editing control stays
  // off.
  EXPECT_EQ(page.titleLabel()->text(), "Groups .. up to 250. ");
  EXPECT_EQ(page.memberTitleLabel()->text(), "Contact Members .. up to 32 ");
  EXPECT_FALSE(page.addButton()->isEnabled());
  EXPECT_FALSE(page.deleteButton()->isEnabled());
  EXPECT_FALSE(page.availableList()->isEnabled());
}

TEST(GroupsPage, BuildAListFromGroupCallContacts) {
  GroupsPage f(kMDUV390);
  EXPECT_EQ(f.page->titleLabel()->text(), "Groups  used 0 of 250 ");
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  Settle();
  // Adding selects the new record, so the title counts one selected.
  EXPECT_EQ(f.page->titleLabel()->text(), "Groups  used 1 of 250  1 selected ");
  EXPECT_EQ(Cell(f.page->recordList(), 0, 2), "New group");

  DoubleClickCell(f.page->recordList(), 0, 2);
  TypeName(f.page->recordList(), "Friends");
  EXPECT_EQ(ReadNameField(RxGroupRecord(f.slot(), 0)), u"Friends");

  // The private call (contact 3) is not offered.
  RecordListView* avail = f.page->availableList();
  // Four of the five contacts are offered: TG1, TG2, TG4 and TG5. Row 2 is therefore TG4, with ID
  // 103.
  ASSERT_EQ(avail->model()->rowCount(), 4);
  EXPECT_EQ(Cell(avail, 0, 1), "TG1");
  EXPECT_EQ(Cell(avail, 2, 1), "TG4");
  EXPECT_EQ(Cell(avail, 2, 2), "103");
  EXPECT_FALSE(f.page->addMemberButton()->isEnabled());
  // A click on row 2 and a Ctrl+click on row 3 select TG4 and TG5. Only then is the add-member
  // button on.
  ClickRow(avail, 2, {}, 1);
  ClickRow(avail, 3, Qt::ControlModifier, 1);
  ASSERT_TRUE(f.page->addMemberButton()->isEnabled());
  QTest::mouseClick(f.page->addMemberButton(), Qt::LeftButton);
  Settle();
  // Members are stored as one-based contact numbers, so TG4 and TG5 become 4 and 5.
  EXPECT_EQ(RxGroupMembers(f.slot(), 0), (std::vector<int>{4, 5}));
  EXPECT_EQ(f.page->memberTitleLabel()->text(), "Contact Members  used 2 of 32 ");

  DoubleClickCell(avail, 0, 1);  // TG1
  // A double-click in the available list appends that contact at the end.
  EXPECT_EQ(RxGroupMembers(f.slot(), 0), (std::vector<int>{4, 5, 1}));

  // Ctrl+Up on a member moves it.
  RecordListView* members = f.page->memberList();
  ClickRow(members, 2, {}, 1);
  QTest::keyClick(members, Qt::Key_Up, Qt::ControlModifier);
  Settle();
  // Member row 2, contact 1, moves up one place, so {4,5,1} becomes {4,1,5}. The selection follows
  // it to row 1.
  EXPECT_EQ(RxGroupMembers(f.slot(), 0), (std::vector<int>{4, 1, 5}));
  EXPECT_EQ(SelectedRows(members), std::vector<int>{1});

  // A double-click on a member removes it. Contact 4 at row 0 goes, leaving {1,5}.
  DoubleClickCell(members, 0, 1);
  EXPECT_EQ(RxGroupMembers(f.slot(), 0), (std::vector<int>{1, 5}));
}

TEST(GroupsPage, DeleteAsksForAListInUseAndKeepsItOnNo) {
  GroupsPage f(kMD390);
  // Each group is written at the current count, so A, B and C become groups 1 to 3.
  for (const char* name : {"A", "B", "C"}) InitGroupRecord(f.slot(), CountRxGroups(f.slot()), Utf8ToUtf16(name));
  InitChannelRecord(f.slot(), 1, u"Ch2");
  WriteField(ChannelRecord(f.slot(), 1), channel_fields::kMode, 2);
  // Byte 12 holds each channel's one-based group number. Channel 1 points at B (2) and channel 0
  // at C (3).
  ChannelRecord(f.slot(), 1)[12] = 2;
  ChannelRecord(f.slot(), 0)[12] = 3;
  f.page->Reload();
  ClickRow(f.page->recordList(), 1);
  // The prompter answers the one question No, so all three groups must stay.
  f.prompter.answers = {false};
  QTest::keyClick(f.page->recordList(), Qt::Key_Delete);
  Settle();
  ASSERT_EQ(f.prompter.Count("ask"), 1);
  EXPECT_EQ(f.prompter.Last(), "\"B\" is used in .. \n\n1 channels \n\nDelete the group ? ");
  EXPECT_EQ(CountRxGroups(f.slot()), 3);
  // After Yes, the button deletes the still-selected row 1. Channel 1's 2 clears to 0, and channel
  // 0's 3 drops to 2 as C moves up. The selection stays on row 1, which is now C.
  f.prompter.answers = {true};
  QTest::mouseClick(f.page->deleteButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(CountRxGroups(f.slot()), 2);
  EXPECT_EQ(ChannelRecord(f.slot(), 1)[12], 0);
  EXPECT_EQ(ChannelRecord(f.slot(), 0)[12], 2);
  EXPECT_EQ(SelectedRows(f.page->recordList()), std::vector<int>{1});
  EXPECT_EQ(Cell(f.page->recordList(), 1, 2), "C");
}

TEST(GroupsPage, InsertAndMoveKeepTheChannelsOnTheirLists) {
  GroupsPage f(kMD390);
  for (const char* name : {"A", "B", "C"}) InitGroupRecord(f.slot(), CountRxGroups(f.slot()), Utf8ToUtf16(name));
  InitChannelRecord(f.slot(), 1, u"Ch2");
  // Channel 1 refers to group 3, which is C.
  ChannelRecord(f.slot(), 1)[12] = 3;
  f.page->Reload();
  ClickRow(f.page->recordList(), 1);
  // Inserting at the selected row 1 puts the new group there and pushes B and C down, so the
  // channel's 3 becomes 4.
  QTest::mouseClick(f.page->insertButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Cell(f.page->recordList(), 1, 2), "New group");
  EXPECT_EQ(ChannelRecord(f.slot(), 1)[12], 4);
  ClickRow(f.page->recordList(), 3);
  // Row 3 is C. Moving it up swaps it with B, so the channel's number follows it back to 3 and the
  // selection moves to row 2.
  QTest::mouseClick(f.page->moveUpButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Cell(f.page->recordList(), 2, 2), "C");
  EXPECT_EQ(ChannelRecord(f.slot(), 1)[12], 3);
  EXPECT_EQ(SelectedRows(f.page->recordList()), std::vector<int>{2});
}

TEST(GroupsPage, BadMemberArraysShowWithoutBeingWritten) {
  GroupsPage f(kMD390);
  InitGroupRecord(f.slot(), 0, u"Odd");
  const uint16_t entries[] = {2, 0, 4, 5};
  std::vector<uint16_t> m(entries, entries + 4);
  // The member entries are 2, 0, 4, 5. The list shows one row for them, so nothing after the 0 is
  // listed.
  WriteMembers(f.slot(), RxGroupMemberHolder(), 0, m);
  f.page->Reload();
  // The image is copied before the click, because showing the group's members must leave every
  // byte as it was.
  std::vector<uint8_t> before = f.slot().image;
  ClickRow(f.page->recordList(), 0);
  EXPECT_EQ(f.page->memberList()->model()->rowCount(), 1);
  EXPECT_EQ(f.slot().image, before);
}

}  // namespace
}  // namespace varnholt
