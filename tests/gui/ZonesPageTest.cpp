// The zone page driven as a person would: both banks on the UV class, copying bank A to B.
#include <QPushButton>
#include <QTest>

#include "codeplug/ChannelBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/ZoneBlock.h"
#include "editors/ZonesPage.h"
#include "gui/GuiFixture.h"

namespace varnholt {
namespace {

using test::ClickRow;
using test::DoubleClickCell;
using test::GuiFixture;
using test::Settle;

// Display text of one cell, read through the view's model rather than the painted widget.
QString Cell(QTableView* view, int row, int column) {
  return view->model()->index(row, column).data().toString();
}

struct ZonesPageFixture : GuiFixture {
  std::unique_ptr<ZonesPage> page;
  // Makes channels Ch1 to Ch20 with mode 1 on even indexes and 2 on odd ones, so the available
  // list shows both mode names.
  explicit ZonesPageFixture(int model, int channels = 20) {
    Blank(model);
    for (int i = 0; i < channels; ++i) {
      InitChannelRecord(slot(), i, Utf8ToUtf16("Ch" + std::to_string(i + 1)));
      WriteField(ChannelRecord(slot(), i), channel_fields::kMode, i % 2 ? 2 : 1);
    }
    WriteField(ChannelRecord(slot(), 4), channel_fields::kMode, 3);
    page = std::make_unique<ZonesPage>(ctx);
    test::Show(*page);
    page->Reload();
    Settle();
  }
  // The first row is a plain click that replaces the selection; later rows are Ctrl-clicks that
  // extend it, so one press of the add button adds them all.
  void AddChannels(int bank, std::vector<int> rows) {
    RecordListView* avail = page->availableList(bank);
    ClickRow(avail, rows[0]);
    for (size_t i = 1; i < rows.size(); ++i) ClickRow(avail, rows[i], Qt::ControlModifier);
    QTest::mouseClick(page->addMemberButton(bank), Qt::LeftButton);
    Settle();
  }
};

TEST(ZonesPage, UvBanksAndCopyingBankAToBankB) {
  ZonesPageFixture f(kMDUV390);
  EXPECT_TRUE(f.page->bankPanel(1)->isVisibleTo(f.page.get()));
  EXPECT_TRUE(f.page->copyBankButton()->isVisibleTo(f.page.get()));
  // No zone exists yet, so there is nothing to copy.
  EXPECT_FALSE(f.page->copyBankButton()->isEnabled());
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  Settle();
  // Label texts carry double spaces and a trailing space and are compared exactly.
  EXPECT_EQ(f.page->titleLabel()->text(), "Zones  used 1 of 250  1 selected ");
  EXPECT_EQ(f.page->memberTitleLabel(0)->text(), "Channel Members  used 0 of 64 ");
  ASSERT_EQ(f.page->availableList(0)->model()->rowCount(), 20);
  EXPECT_EQ(Cell(f.page->availableList(0), 0, 2), "Analogue");
  EXPECT_EQ(Cell(f.page->availableList(0), 1, 2), "Digital");
  EXPECT_EQ(Cell(f.page->availableList(0), 4, 2), "???3");

  f.AddChannels(0, {0, 2, 4});
  f.AddChannels(1, {7});
  // Members are stored as channel numbers counted from 1: rows 0, 2 and 4 become 1, 3 and 5.
  EXPECT_EQ(ZoneMembers(f.slot(), 0, ZoneBank::A), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(ZoneMembers(f.slot(), 0, ZoneBank::B), (std::vector<int>{8}));
  EXPECT_EQ(f.page->memberTitleLabel(1)->text(), "Channel Members  used 1 of 64 ");

  ASSERT_TRUE(f.page->copyBankButton()->isEnabled());
  QTest::mouseClick(f.page->copyBankButton(), Qt::LeftButton);
  Settle();
  // Copying replaces bank B's single member 8 with bank A's whole list.
  EXPECT_EQ(ZoneMembers(f.slot(), 0, ZoneBank::B), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(f.page->memberList(1)->model()->rowCount(), 3);
  EXPECT_EQ(Cell(f.page->memberList(1), 2, 1), "Ch5");

  DoubleClickCell(f.page->memberList(1), 0, 1);  // removes channel 1 from bank B only
  EXPECT_EQ(ZoneMembers(f.slot(), 0, ZoneBank::B), (std::vector<int>{3, 5}));
  EXPECT_EQ(ZoneMembers(f.slot(), 0, ZoneBank::A), (std::vector<int>{1, 3, 5}));
}

TEST(ZonesPage, SmallClassHasOneBankOfSixteen) {
  ZonesPageFixture f(kMD390);
  // On the MD390 the second bank panel and the copy button are hidden, not just disabled.
  EXPECT_FALSE(f.page->bankPanel(1)->isVisibleTo(f.page.get()));
  EXPECT_FALSE(f.page->copyBankButton()->isVisibleTo(f.page.get()));
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  Settle();
  std::vector<int> rows;
  for (int i = 0; i < 16; ++i) rows.push_back(i);
  f.AddChannels(0, rows);
  EXPECT_EQ(f.page->memberTitleLabel(0)->text(), "Channel Members  used 16 of 16 ");
  ClickRow(f.page->availableList(0), 0);
  // With 16 members the bank is full, so selecting another channel leaves the add button disabled.
  EXPECT_FALSE(f.page->addMemberButton(0)->isEnabled());
}

TEST(ZonesPage, InsertMoveAndDeleteCarryTheBanks) {
  ZonesPageFixture f(kMD2017);
  // Appended after the zones already counted, so in a blank codeplug they take indexes 0 to 2.
  for (const char* name : {"A", "B", "C"}) InitZoneRecord(f.slot(), CountZones(f.slot()), Utf8ToUtf16(name));
  const std::vector<uint16_t> b = {9, 10};
  // Bank B of zone C (index 2) gets channels 9 and 10; the test follows them through insert, move
  // and delete.
  WriteMembers(f.slot(), ZoneBankHolder(ZoneBank::B), 2, b);
  f.page->Reload();
  ClickRow(f.page->recordList(), 0);
  QTest::mouseClick(f.page->insertButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(Cell(f.page->recordList(), 0, 2), "New zone");
  // Inserting before row 0 shifts C to index 3, and its bank B members move with it.
  EXPECT_EQ(ZoneMembers(f.slot(), 3, ZoneBank::B), (std::vector<int>{9, 10}));

  ClickRow(f.page->recordList(), 3);
  // Ctrl+Up moves the selected zone C from row 3 to row 2.
  QTest::keyClick(f.page->recordList(), Qt::Key_Up, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(Cell(f.page->recordList(), 2, 2), "C");
  EXPECT_EQ(ZoneMembers(f.slot(), 2, ZoneBank::B), (std::vector<int>{9, 10}));
  EXPECT_EQ(f.page->memberList(1)->model()->rowCount(), 2);

  ClickRow(f.page->recordList(), 0);
  QTest::mouseClick(f.page->deleteButton(), Qt::LeftButton);  // no question for zones
  Settle();
  EXPECT_EQ(f.prompter.Count("ask"), 0);
  // Deleting "New zone" leaves three zones, and C moves back to index 1 with its members.
  EXPECT_EQ(CountZones(f.slot()), 3);
  EXPECT_EQ(Cell(f.page->recordList(), 1, 2), "C");
  EXPECT_EQ(ZoneMembers(f.slot(), 1, ZoneBank::B), (std::vector<int>{9, 10}));
}

// A click on a move button moves one place with Shift held too; holding the button repeats,
// and only the repeat reads Shift (ten places).
TEST(ZonesPage, ShiftClickOnAMoveButtonMovesOnePlace) {
  ZonesPageFixture f(kMD390);
  for (int i = 0; i < 12; ++i) InitZoneRecord(f.slot(), i, Utf8ToUtf16(std::string(1, static_cast<char>('A' + i))));
  f.page->Reload();
  // The repeater reads modifiers through this replaceable hook; it reports Shift as held here and
  // is reset to none before the test ends, since it outlives the test.
  MoveRepeater::Modifiers() = [] { return Qt::KeyboardModifiers(Qt::ShiftModifier); };
  ClickRow(f.page->recordList(), 11);
  QTest::mouseClick(f.page->moveUpButton(), Qt::LeftButton, Qt::ShiftModifier);
  Settle();
  // L moved from row 11 to row 10, one place despite Shift.
  EXPECT_EQ(Cell(f.page->recordList(), 10, 2), "L");

  // Adds channels 1 to 12 to the selected zone L, now at index 10.
  f.AddChannels(0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
  ClickRow(f.page->memberList(0), 11);
  QTest::mouseClick(f.page->memberUpButton(0), Qt::LeftButton, Qt::ShiftModifier);
  Settle();
  // Channel 12 moved from position 11 to 10, again one place.
  EXPECT_EQ(ZoneMembers(f.slot(), 10, ZoneBank::A)[10], 12);

  QTest::mousePress(f.page->memberUpButton(0), Qt::LeftButton, Qt::ShiftModifier);
  // The ticker is advanced by hand, as many ticks as the first repeat delay, so the repeat fires
  // without waiting on real time.
  for (int i = 0; i < MoveRepeater::kFirstDelayTicks; ++i) f.page->ticker()->tick();
  QTest::mouseRelease(f.page->memberUpButton(0), Qt::LeftButton, Qt::ShiftModifier);
  Settle();
  MoveRepeater::Modifiers() = [] { return Qt::KeyboardModifiers(); };
  EXPECT_EQ(ZoneMembers(f.slot(), 10, ZoneBank::A)[0], 12) << "the repeat moved ten places (then the click one)";
}

TEST(ZonesPage, EmptyNamedZoneAmongNamedOnesIsShownAsItStands) {
  ZonesPageFixture f(kMD390);
  InitZoneRecord(f.slot(), 0, u"A");
  InitZoneRecord(f.slot(), 2, u"C");
  f.page->Reload();
  std::vector<uint8_t> before = f.slot().image;
  // Only zone A is listed; neither the empty-named record 1 nor C after it appears.
  EXPECT_EQ(f.page->recordList()->model()->rowCount(), 1);
  ClickRow(f.page->recordList(), 0);
  // Selecting a zone writes nothing.
  EXPECT_EQ(f.slot().image, before);
  QTest::mouseClick(f.page->insertButton(), Qt::LeftButton);
  Settle();
  EXPECT_EQ(ReadNameField(ZoneRecord(f.slot(), 2)), u"C");  // not overwritten
}

}  // namespace
}  // namespace varnholt
