// The Digi Emergency Systems page driven with mouse and keyboard.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

#include "codeplug/ChannelBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "editors/EmergencySystemsPage.h"
#include "editors/ListPage.h"
#include "editors/ToggleSwitch.h"
#include "gui/GuiFixture.h"

namespace varnholt {
namespace {

namespace ef = emergency_fields;
using namespace test;

// Open makes a blank MD390 slot with systems named E1 to En, then builds the page, so everything
// shown must be set up before Open or followed by a refresh.
struct SystemsPage : GuiFixture {
  std::unique_ptr<EmergencySystemsPage> page;
  RecordListView* list = nullptr;

  void Open(int systems) {
    Blank(kMD390);
    for (int i = 0; i < systems; ++i) MakeEmergencySystem(slot(), i, Utf8ToUtf16("E" + std::to_string(i + 1)));
    page = std::make_unique<EmergencySystemsPage>(ctx);
    Show(*page);
    page->Reload();
    list = page->listView();
    Settle();
  }
  // The emergency system reference counts from one, as the delete test shows: deleting E3, index
  // 2, clears the channels that hold 3.
  void Channel(int i, uint32_t mode, uint32_t system) {
    InitChannelRecord(slot(), i, Utf8ToUtf16("C" + std::to_string(i + 1)));
    WriteField(ChannelRecord(slot(), i), channel_fields::kMode, mode);
    WriteField(ChannelRecord(slot(), i), channel_fields::kEmergencySystem, system);
  }
  uint32_t Ref(int i) { return ReadField(ChannelRecord(slot(), i), channel_fields::kEmergencySystem); }
  std::string Name(int i) { return Utf16ToUtf8(EmergencySystemName(slot(), i)); }
  // The refresher is flushed first so that pending title updates have landed before the text is
  // read.
  QString Title() {
    page->refresher()->flush();
    return page->titleLabel()->text();
  }
  QString Cell(int row, int col) { return list->model()->index(row, col).data().toString(); }
};

TEST(EmergencySystemsPage, ListShowsTheSystemsAndAddStopsAt32) {
  SystemsPage t;
  t.Open(2);
  // 15 polite retries shows as "infinite", and alarm mode 3 has no name and shows as "Unknown".
  WriteField(EmergencySystemRecord(t.slot(), 1), ef::kPoliteRetries, 15);
  WriteField(EmergencySystemRecord(t.slot(), 1), ef::kAlarmMode, 3);
  t.Channel(0, 2, 0);
  // A revert channel of 1 names channel 0, "C1"; system 0 keeps 0, which shows as "None".
  WriteField(EmergencySystemRecord(t.slot(), 1), ef::kRevertChannel, 1);
  t.page->RefreshPage();
  EXPECT_EQ(t.Title(), "Emergency Systems   used 2 of 32 ");
  EXPECT_EQ(t.Cell(1, EmergencySystemsPage::kPolite), "infinite");
  EXPECT_EQ(t.Cell(1, EmergencySystemsPage::kAlarmMode), "Unknown");
  EXPECT_EQ(t.Cell(1, EmergencySystemsPage::kRevertChannel), "C1");
  EXPECT_EQ(t.Cell(0, EmergencySystemsPage::kRevertChannel), "None");
  EXPECT_EQ(t.Cell(0, EmergencySystemsPage::kHotMic), "10 secs");
  ClickRow(t.list, 0);
  ClickRow(t.list, 1, Qt::ShiftModifier);
  EXPECT_EQ(t.Title(), "Emergency Systems   used 2 of 32   2 selected ");

  auto* add = Find<QPushButton>(t.page.get(), "AddButton");
  // Thirty more clicks fill the list to 32. Each new system is named "New system", and Add turns
  // off once the list is full.
  for (int i = 2; i < 32; ++i) add->click();
  EXPECT_EQ(t.Name(31), "New system");
  t.page->refresher()->flush();
  EXPECT_FALSE(add->isEnabled());
  EXPECT_EQ(EmergencySystemUsedCount(t.slot()), 32);
}

TEST(EmergencySystemsPage, DeleteAsksAndClearsTheChannels) {
  SystemsPage t;
  t.Open(5);
  t.Channel(0, 2, 3);
  t.Channel(1, 1, 3);
  t.Channel(2, 2, 4);
  t.Channel(3, 2, 5);
  ClickRow(t.list, 2);
  QTest::keyClick(t.list, Qt::Key_Delete);
  // The prompt counts one channel although channels 0 and 1 both refer to E3; only channel 0 has
  // mode 2. After the Delete key, E3 is still there.
  EXPECT_EQ(t.prompter.Last(), "\"E3\" is used in .. \n\n1 channels \n\nDelete the emergency system ? ");
  EXPECT_EQ(t.Name(2), "E3");
  t.prompter.answers = {true};
  Find<QPushButton>(t.page.get(), "DeleteButton")->click();
  // Channels that referred to E3 are cleared to 0, and higher references drop by one (4 to 3, 5 to
  // 4) so they still point at the same systems.
  EXPECT_EQ(t.Name(2), "E4");
  EXPECT_EQ(t.Ref(0), 0u);
  EXPECT_EQ(t.Ref(1), 0u);
  EXPECT_EQ(t.Ref(2), 3u);
  EXPECT_EQ(t.Ref(3), 4u);
  // The selection stays on row 2, which now holds E4.
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{2}));
  EXPECT_EQ(t.Title(), "Emergency Systems   used 4 of 32   1 selected ");
}

TEST(EmergencySystemsPage, MoveButtonsAndKeysRenumber) {
  SystemsPage t;
  t.Open(3);
  t.Channel(0, 2, 1);
  t.Channel(1, 2, 2);
  ClickRow(t.list, 0);
  // Moving E1 down swaps it with E2, and the channel references follow: 1 becomes 2 and 2 becomes
  // 1.
  Find<QPushButton>(t.page.get(), "MoveDownButton")->click();
  EXPECT_EQ(t.Name(1), "E1");
  EXPECT_EQ(t.Ref(0), 2u);
  EXPECT_EQ(t.Ref(1), 1u);
  // Ctrl+Up moves the system back up, and the references swap back.
  QTest::keyClick(t.list, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(t.Name(0), "E1");
  EXPECT_EQ(t.Ref(0), 1u);
  t.page->refresher()->flush();
  // Move Up is off when the first row is selected.
  EXPECT_FALSE(Find<QPushButton>(t.page.get(), "MoveUpButton")->isEnabled());
}

TEST(EmergencySystemsPage, CellsAreEditedInPlace) {
  SystemsPage t;
  t.Open(2);
  t.Channel(0, 1, 0);
  t.Channel(1, 2, 0);
  DoubleClickCell(t.list, 1, EmergencySystemsPage::kAlarmType);
  ASSERT_TRUE(t.list->choiceEditOpen());
  QComboBox* c = t.list->choiceEditor();
  EXPECT_EQ(c->currentText(), "Regular");
  c->setCurrentIndex(2);
  emit c->activated(2);
  EXPECT_FALSE(t.list->choiceEditOpen());
  EXPECT_EQ(EmergencySystemRecord(t.slot(), 1)[32], 0xCE);  // Silent; the other bits kept
  EXPECT_EQ(t.Cell(1, EmergencySystemsPage::kAlarmType), "Silent");

  DoubleClickCell(t.list, 0, EmergencySystemsPage::kRevertChannel);
  c = t.list->choiceEditor();
  // Channel 0 has mode 1 and is left out, so only "None" and C2 are offered.
  ASSERT_EQ(c->count(), 2);  // "None" and the digital channel only
  EXPECT_EQ(c->itemText(1), "C2");
  c->setCurrentIndex(1);
  // Escape cancels even after another entry was chosen, so the stored reference stays 0.
  QTest::keyClick(c, Qt::Key_Escape);  // cancelled
  EXPECT_EQ(ReadField(EmergencySystemRecord(t.slot(), 0), ef::kRevertChannel), 0u);

  DoubleClickCell(t.list, 0, EmergencySystemsPage::kPolite);
  c = t.list->choiceEditor();
  EXPECT_EQ(c->itemText(15), "Infinite");
  c->setCurrentIndex(15);
  // Moving focus back to the list commits the open choice.
  t.list->setFocus();  // leaving the list commits
  Settle();
  EXPECT_EQ(ReadField(EmergencySystemRecord(t.slot(), 0), ef::kPoliteRetries), 15u);

  DoubleClickCell(t.list, 0, EmergencySystemsPage::kName);
  ASSERT_TRUE(t.list->nameEditOpen());
  t.list->nameEditor()->selectAll();
  // The stored name is "Alpha": the "|" is not kept.
  QTest::keyClicks(t.list->nameEditor(), "Alpha|");
  QTest::keyClick(t.list->nameEditor(), Qt::Key_Return);
  EXPECT_EQ(t.Name(0), "Alpha");
}

TEST(EmergencySystemsPage, HeaderSettingsShowAndWrite) {
  SystemsPage t;
  t.Open(1);
  uint8_t* h = EmergencyHeader(t.slot());
  h[0] = 0xFA;  // remote monitor decode on, other bits set
  h[1] = 35;    // no entry carries 35 s
  t.page->Reload();
  const std::vector<uint8_t> before = t.slot().image;
  auto* duration = Find<QComboBox>(t.page.get(), "RemoteMonitorDurationComboBox");
  // No entry holds 35, so the combo selects nothing, and reading the header writes nothing.
  EXPECT_EQ(duration->currentIndex(), -1);
  EXPECT_TRUE(Find<ToggleSwitch>(t.page.get(), "RemoteMonitorDecodeToggleSwitch")->isChecked());
  EXPECT_FALSE(Find<ToggleSwitch>(t.page.get(), "RadioDisableDecodeToggleSwitch")->isChecked());
  EXPECT_EQ(t.slot().image, before);

  QTest::mouseClick(Find<ToggleSwitch>(t.page.get(), "RadioDisableDecodeToggleSwitch"), Qt::LeftButton);
  // Turning on radio disable decode sets bit 0: 0xFA becomes 0xFB.
  EXPECT_EQ(h[0], 0xFB);
  auto* timeout = Find<QComboBox>(t.page.get(), "RemoteSyncWakeupTxTimeoutComboBox");
  timeout->setCurrentIndex(timeout->findText("250 ms"));
  emit timeout->activated(timeout->currentIndex());
  // Choosing "250 ms" writes 10 to header byte 2.
  EXPECT_EQ(h[2], 10);
  // Header bytes 4 to 15, read at the header's offset in the image, are unchanged by these edits.
  for (int i = 4; i < 16; ++i) EXPECT_EQ(h[i], before[t.slot().emergency_systems + i]) << i;

  // With the codeplug cleared, the title shows the limit only, and the combos fall back to indices
  // 0, 1 and 2.
  t.workspace.SetCodeplug(0, 0, "", nullptr, 0);
  t.page->Reload();
  EXPECT_EQ(t.Title(), "Emergency Systems .. up to 32 ");
  EXPECT_EQ(duration->currentIndex(), 0);
  EXPECT_EQ(timeout->currentIndex(), 1);
  EXPECT_EQ(Find<QComboBox>(t.page.get(), "TxWakeupMessageLimitComboBox")->currentIndex(), 2);
}

}  // namespace
}  // namespace varnholt
