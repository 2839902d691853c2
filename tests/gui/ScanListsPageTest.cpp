// The scan list page driven as a person would: members, priority channels, timings.
#include <QComboBox>
#include <QPushButton>
#include <QTest>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/ScanListBlock.h"
#include "editors/ScanListsPage.h"
#include "gui/GuiFixture.h"

namespace varnholt {
namespace {

using test::ClickRow;
using test::GuiFixture;
using test::Settle;

// Mimics a pick made with the mouse: setCurrentIndex does not emit activated, so the signal is
// emitted by hand to reach the page's handler. A text that is not in the box fails the test
// instead of choosing index -1.
void Choose(QComboBox* box, const QString& text) {
  int i = box->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  box->setCurrentIndex(i);
  emit box->activated(i);
  Settle();
}

// Each test starts from a blank MD390 image with 40 channels named Ch1 to Ch40, so record n
// carries the name Ch<n>, and a page that is already shown and reloaded.
struct ScanPage : GuiFixture {
  std::unique_ptr<ScanListsPage> page;
  ScanPage() {
    Blank(kMD390);
    for (int i = 0; i < 40; ++i) InitChannelRecord(slot(), i, Utf8ToUtf16("Ch" + std::to_string(i + 1)));
    page = std::make_unique<ScanListsPage>(ctx);
    test::Show(*page);
    page->Reload();
    Settle();
  }
};

TEST(ScanListsPage, ANewListShowsItsDefaultsAndPrioritiesComeFromMembers) {
  ScanPage f;
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(f.page->priority1Box()->currentText(), "None");
  EXPECT_EQ(f.page->priority2Box()->currentText(), "None");
  EXPECT_EQ(f.page->txChannelBox()->currentText(), "Last Active Channel");
  EXPECT_EQ(f.page->holdTimeBox()->currentText(), "500 ms");
  EXPECT_EQ(f.page->sampleTimeBox()->currentText(), "2000 ms");
  EXPECT_EQ(f.page->priority1Box()->count(), 2);  // "Selected" and "None"

  // Rows 2 and 6 are Ch3 and Ch7; the Ctrl click adds the second row to the selection instead of
  // replacing it.
  ClickRow(f.page->availableList(), 2);
  ClickRow(f.page->availableList(), 6, Qt::ControlModifier);
  QTest::mouseClick(f.page->addMemberButton(), Qt::LeftButton);
  Settle();
  // With two members there are four items, and the members sit between the two fixed entries.
  ASSERT_EQ(f.page->priority1Box()->count(), 4);
  EXPECT_EQ(f.page->priority1Box()->itemText(1), "Ch3");
  Choose(f.page->priority1Box(), "Ch7");
  // The priority is stored as the channel's record number: Ch7 is written as 7, not as its row
  // index 6.
  EXPECT_EQ(ScanListField(f.slot(), 0, scan_list_fields::kPriority1), 7u);
  Choose(f.page->txChannelBox(), "Ch12");
  EXPECT_EQ(ScanListField(f.slot(), 0, scan_list_fields::kTxChannel), 12u);

  // Removing the member leaves the priority channel as it is.
  ClickRow(f.page->memberList(), 1);
  QTest::mouseClick(f.page->removeMemberButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(ScanListMembers(f.slot(), 0), std::vector<int>{3});
  EXPECT_EQ(ScanListField(f.slot(), 0, scan_list_fields::kPriority1), 7u);
  EXPECT_EQ(f.page->priority1Box()->currentIndex(), -1);  // no longer a member: nothing shown
}

TEST(ScanListsPage, SeveralSelectedListsShareTimingsButNotPriorities) {
  ScanPage f;
  InitScanListRecord(f.slot(), 0, u"A");
  InitScanListRecord(f.slot(), 1, u"B");
  f.page->Reload();
  ClickRow(f.page->recordList(), 0);
  ClickRow(f.page->recordList(), 1, Qt::ShiftModifier);
  EXPECT_EQ(f.page->priority1Box()->count(), 0);
  EXPECT_FALSE(f.page->priority1Box()->isEnabled());
  Choose(f.page->holdTimeBox(), "1000 ms");
  // One choice reaches both selected records: 1000 ms is written as 40 in byte 39 of each.
  EXPECT_EQ(ScanListRecord(f.slot(), 0)[39], 40);
  EXPECT_EQ(ScanListRecord(f.slot(), 1)[39], 40);
}

TEST(ScanListsPage, ShowingAListWithOddValuesWritesNothing) {
  ScanPage f;
  InitScanListRecord(f.slot(), 0, u"Odd");
  ScanListRecord(f.slot(), 0)[39] = 1;   // below the hold time list
  ScanListRecord(f.slot(), 0)[40] = 99;  // beyond the sample time list
  // The 16-bit value at offset 32 becomes 500, which none of the 40 channels has; the priority 1
  // box then shows nothing.
  WriteU16(ScanListRecord(f.slot(), 0) + 32, 500);
  f.page->Reload();
  std::vector<uint8_t> before = f.slot().image;
  ClickRow(f.page->recordList(), 0);
  EXPECT_EQ(f.page->holdTimeBox()->currentIndex(), -1);
  EXPECT_EQ(f.page->sampleTimeBox()->currentIndex(), -1);
  EXPECT_EQ(f.page->priority1Box()->currentIndex(), -1);
  EXPECT_EQ(f.slot().image, before);
}

TEST(ScanListsPage, DeletingAListUsedByChannelsAsksOnce) {
  ScanPage f;
  InitScanListRecord(f.slot(), 0, u"A");
  InitScanListRecord(f.slot(), 1, u"B");
  // Byte 11 of channels 1 to 3 points at list 1 ("A"), and of channel 4 at list 2 ("B").
  for (int i : {0, 1, 2}) ChannelRecord(f.slot(), i)[11] = 1;
  ChannelRecord(f.slot(), 3)[11] = 2;
  f.page->Reload();
  ClickRow(f.page->recordList(), 0);
  f.prompter.answers = {true};
  QTest::mouseClick(f.page->deleteButton(), Qt::LeftButton);
  Settle();
  ASSERT_EQ(f.prompter.Count("ask"), 1);
  EXPECT_EQ(f.prompter.Last(), "\"A\" is used in .. \n\n3 channels \n\nDelete the scan list ? ");
  EXPECT_EQ(ChannelRecord(f.slot(), 0)[11], 0);
  // Deleting list 1 clears the references to it and renumbers the list after it, so channel 4's 2
  // becomes 1.
  EXPECT_EQ(ChannelRecord(f.slot(), 3)[11], 1);
  EXPECT_EQ(f.page->titleLabel()->text(), "Scan Lists  used 1 of 250  1 selected ");
}

TEST(ScanListsPage, AThirtySecondMemberCannotBeAdded) {
  ScanPage f;
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  Settle();
  ClickRow(f.page->availableList(), 0);
  // The Shift click selects all 40 channels, more than one list can hold; only the first 31 are
  // taken.
  ClickRow(f.page->availableList(), 39, Qt::ShiftModifier);
  QTest::mouseClick(f.page->addMemberButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(ScanListMembers(f.slot(), 0).size(), 31u);
  EXPECT_EQ(f.page->memberTitleLabel()->text(), "Channel Members  used 31 of 31 ");
  ClickRow(f.page->availableList(), 0);
  EXPECT_FALSE(f.page->addMemberButton()->isEnabled());
}

}  // namespace
}  // namespace varnholt
