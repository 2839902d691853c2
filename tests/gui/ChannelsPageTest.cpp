// The Channels page driven as a person would: mouse, keyboard, questions, then the bytes.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <cstring>

#include "codeplug/ChannelBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "editors/ChannelsPage.h"
#include "editors/ListPage.h"
#include "editors/ToggleSwitch.h"
#include "gui/GuiFixture.h"

namespace varnholt {
namespace {

namespace cf = channel_fields;
using namespace test;

struct ChannelsPageFixture : GuiFixture {
  std::unique_ptr<ChannelsPage> page;
  RecordListView* list = nullptr;

  // A blank codeplug with `used` channels named C1 ...
  void Open(int model, int used) {
    Blank(model);
    for (int i = 0; i < used; ++i) InitChannelRecord(slot(), i, Utf8ToUtf16("C" + std::to_string(i + 1)));
    Start();
  }
  void Start() {
    page = std::make_unique<ChannelsPage>(ctx);
    Show(*page);
    page->Reload();
    list = page->listView();
    Settle();
  }
  uint8_t* ch(int i) { return ChannelRecord(slot(), i); }
  std::string name(int i) { return Utf16ToUtf8(ChannelName(slot(), i)); }
  QString title() {
    page->refresher()->flush();
    return page->titleLabel()->text();
  }
  template <typename T>
  T* W(const char* name) {
    return Find<T>(page.get(), name);
  }
  QString Cell(int row, int col) { return list->model()->index(row, col).data().toString(); }
};

TEST(ChannelsPage, CountersFollowTheSelection) {
  ChannelsPageFixture t;
  t.Open(kMD390, 5);
  EXPECT_EQ(t.title(), "Channels  used 5 of 1000 ");
  ClickRow(t.list, 1);
  ClickRow(t.list, 3, Qt::ControlModifier);
  EXPECT_EQ(t.title(), "Channels  used 5 of 1000  2 selected ");
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{1, 3}));
  EXPECT_EQ(t.Cell(3, 1), "     4");
  EXPECT_EQ(t.Cell(3, 2), "C4");
  EXPECT_TRUE(t.W<QWidget>("Editors")->isEnabled());

  t.workspace.SetCodeplug(0, 0, "", nullptr, 0);
  t.page->Reload();
  EXPECT_EQ(t.title(), "Channels .. up to 1000 ");
  EXPECT_EQ(t.list->model()->rowCount(), 0);
}

TEST(ChannelsPage, DragSelectsTheRangeAndDeselectsTheRest) {
  ChannelsPageFixture t;
  t.Open(kMD390, 8);
  ClickRow(t.list, 6);
  DragSelect(t.list, 1, 4);
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(t.list->dragAnchor(), -1);
}

// Records as radios leave them: shown, never written back.
TEST(ChannelsPage, OddRecordsDisplayWithoutBeingChanged) {
  ChannelsPageFixture t;
  t.Open(kMDUV390, 6);
  WriteField(t.ch(0), cf::kMode, 0);
  WriteField(t.ch(1), cf::kMode, 3);
  WriteField(t.ch(2), cf::kBandwidth, 1);
  std::memset(t.ch(3) + 16, 0xFF, 8);         // erased frequencies
  WriteField(t.ch(4), cf::kRxTone, 0x1234);   // not in the tone table
  WriteField(t.ch(4), cf::kScanList, 200);    // beyond the lists in use
  WriteField(t.ch(4), cf::kContact, 60000);   // beyond the block
  WriteField(t.ch(5), cf::kTxPowerLevel, 1);  // no track bar position
  WriteField(t.ch(5), cf::kRxRelFreq, 3);
  WriteField(t.ch(5), cf::kAdmitCriteria, 2);
  WriteField(t.ch(5), cf::kMode, 2);
  t.page->Reload();
  const std::vector<uint8_t> before = t.slot().image;

  auto* mode = t.W<ToggleSwitch>("ModeToggleSwitch");
  auto* bandwidth = t.W<ToggleSwitch>("BandwidthToggleSwitch");
  ClickRow(t.list, 0);
  t.page->refresher()->flush();
  EXPECT_TRUE(mode->shownCaption().isEmpty());
  auto* admit = t.W<QComboBox>("AdmitCriteriaComboBox");
  EXPECT_EQ(admit->count(), 4);  // mode 0 offers both criteria
  ClickRow(t.list, 1);
  t.page->refresher()->flush();
  EXPECT_TRUE(mode->shownCaption().isEmpty());
  ClickRow(t.list, 2);
  t.page->refresher()->flush();
  EXPECT_TRUE(bandwidth->shownCaption().isEmpty());
  ClickRow(t.list, 3);
  t.page->refresher()->flush();
  EXPECT_EQ(t.W<QLineEdit>("RxFrequencyEdit")->text(), "???.?????");
  ClickRow(t.list, 4);
  t.page->refresher()->flush();
  EXPECT_EQ(t.W<QComboBox>("CTCSS_DCS_DecodeComboBox")->currentIndex(), -1);
  EXPECT_EQ(t.W<QComboBox>("ScanListComboBox")->currentIndex(), -1);
  EXPECT_EQ(t.W<QComboBox>("ContactNameComboBox")->currentIndex(), -1);
  ClickRow(t.list, 5);
  t.page->refresher()->flush();
  EXPECT_EQ(t.W<QLabel>("TxPowerLabel")->text(), "---- ");
  EXPECT_EQ(t.W<QLabel>("RxRelFreqLabel")->text(), "---- ");
  EXPECT_EQ(admit->currentIndex(), -1);  // digital channel with "Correct CTCSS / CDCSS "
  EXPECT_EQ(admit->count(), 3);
  t.page->SelectAllDigitalChannels();
  t.page->RefreshPage();
  t.page->RedisplayFrequencies();
  t.page->refresher()->flush();
  EXPECT_EQ(t.slot().image, before);
}

TEST(ChannelsPage, RealCodeplugsShowWithoutChanges) {
  for (const std::string& name : RealCodeplugNames()) {
    ChannelsPageFixture t;
    t.Real(name);
    t.Start();
    const std::vector<uint8_t> before = t.slot().image;
    SelectAllItems(t.list);
    t.page->refresher()->post();
    t.page->refresher()->flush();
    ClickRow(t.list, 0);
    t.page->refresher()->flush();
    EXPECT_EQ(t.slot().image, before) << name;
    EXPECT_EQ(t.list->model()->rowCount(), ChannelUsedCount(t.slot())) << name;
  }
}

TEST(ChannelsPage, TypingAFrequencySetsEverySelectedChannel) {
  ChannelsPageFixture t;
  t.Open(kMD390, 3);  // band A code 2: 400-480 MHz
  SetChannelFrequencyText(t.slot(), std::vector<int>{1}, false, "440");
  ClickRow(t.list, 0);
  ClickRow(t.list, 1, Qt::ShiftModifier);
  t.page->refresher()->flush();
  auto* rx = t.W<QLineEdit>("RxFrequencyEdit");
  EXPECT_EQ(rx->text(), "");  // different values
  rx->setFocus();
  QTest::keyClicks(rx, "4a38.5.,");  // the letter and the second separators are refused
  EXPECT_EQ(rx->text(), "438.5");
  for (int i : {0, 1}) EXPECT_EQ(ReadU32(t.ch(i) + 16), 0x43850000u) << i;
  EXPECT_EQ(ReadU32(t.ch(2) + 16), 0x43000000u);
  EXPECT_EQ(t.W<QLabel>("OffsetFrequencyLabel")->text(), "-8.50000");
  QTest::keyClick(rx, Qt::Key_Return);
  EXPECT_EQ(rx->text(), "438.50000");
  rx->clear();
  QTest::keyClicks(rx, "9");  // below the band: clamped
  QTest::keyClick(rx, Qt::Key_Return);
  EXPECT_EQ(rx->text(), "400.00000");

  t.W<QPushButton>("SwapRxTxFreqsBitBtn")->click();
  EXPECT_EQ(ReadU32(t.ch(0) + 20), 0x40000000u);
  EXPECT_EQ(ReadU32(t.ch(0) + 16), 0x43000000u);
  EXPECT_EQ(rx->text(), "430.00000");
  t.W<QPushButton>("CopyRxFreqToTxFreqBitBtn")->click();
  EXPECT_EQ(ReadU32(t.ch(1) + 20), 0x43000000u);
  EXPECT_EQ(t.W<QLineEdit>("TxFrequencyEdit")->text(), "430.00000");
}

TEST(ChannelsPage, SwitchesAndSelectorsWriteEverySelectedChannel) {
  ChannelsPageFixture t;
  t.Open(kMDUV390, 4);
  ClickRow(t.list, 0);
  ClickRow(t.list, 2, Qt::ControlModifier);
  t.page->refresher()->flush();
  auto* mode = t.W<ToggleSwitch>("ModeToggleSwitch");
  QTest::mouseClick(mode, Qt::LeftButton);
  for (int i : {0, 2}) EXPECT_EQ(ReadField(t.ch(i), cf::kMode), 2u);
  EXPECT_EQ(ReadField(t.ch(1), cf::kMode), 1u);
  EXPECT_EQ(t.W<QComboBox>("AdmitCriteriaComboBox")->count(), 3);
  EXPECT_EQ(mode->shownCaption(), "Digital");

  const uint8_t byte3 = t.ch(0)[3];
  QTest::mouseClick(t.W<ToggleSwitch>("DisplayPTTIDToggleSwitch"), Qt::LeftButton);
  EXPECT_EQ(t.ch(0)[3], byte3 ^ 0x80);  // inverted: on writes 0, off writes 1

  auto* privacy = t.W<QComboBox>("VoiceEncryptionComboBox");
  privacy->setFocus();
  privacy->setCurrentIndex(privacy->findData(203));
  emit privacy->activated(privacy->currentIndex());
  EXPECT_EQ(PrivacySelectorValue(t.ch(2)), 203u);

  auto* tone = t.W<QComboBox>("CTCSS_DCS_EncodeComboBox");
  tone->setCurrentIndex(9);  // 88.5 Hz
  emit tone->activated(9);
  EXPECT_EQ(ReadField(t.ch(0), cf::kTxTone), 0x0885u);
  tone->setCurrentIndex(0);
  emit tone->activated(0);
  EXPECT_EQ(ReadField(t.ch(2), cf::kTxTone), 0xFFFFu);

  auto* power = t.W<QSlider>("TxPowerTrackBar");
  power->setFocus();
  QTest::keyClick(power, Qt::Key_Right);  // Mid -> High
  EXPECT_EQ(ReadField(t.ch(0), cf::kTxPowerLevel), 3u);
  EXPECT_EQ(t.W<QLabel>("TxPowerLabel")->text(), "High");

  // Nothing of the unselected channel changed.
  std::vector<uint8_t> c1(t.ch(1), t.ch(1) + 64);
  InitChannelRecord(t.slot(), 1, u"C2");
  EXPECT_EQ(std::vector<uint8_t>(t.ch(1), t.ch(1) + 64), c1);
}

TEST(ChannelsPage, DeleteKeyAsksAndKeepsReferencesRight) {
  ChannelsPageFixture t;
  t.Blank(kMDUV390);
  for (int i = 0; i < 10; ++i) InitChannelRecord(t.slot(), i, Utf8ToUtf16("C" + std::to_string(i + 1)));
  WriteNameField(t.slot().image.data() + t.slot().zones, u"Zone A");
  WriteMembers(t.slot(), *HolderByName("zone bank A"), 0, std::vector<uint16_t>{3, 7, 9});
  WriteNameField(t.slot().image.data() + t.slot().scan_lists, u"Scan S");
  WriteMembers(t.slot(), *HolderByName("scan list members"), 0, std::vector<uint16_t>{7, 8});
  t.Start();
  ClickRow(t.list, 6);
  const std::vector<uint8_t> before = t.slot().image;
  QTest::keyClick(t.list, Qt::Key_Delete);  // answered No
  ASSERT_EQ(t.prompter.Count("ask"), 1);
  EXPECT_EQ(t.prompter.Last(), "\"C7\" is used in .. \n\n1 zones \n1 scan lists \n\nDelete the channel ? ");
  EXPECT_EQ(t.slot().image, before);

  t.prompter.answers = {true};
  QTest::keyClick(t.list, Qt::Key_Delete);
  auto zone = ReadMembers(t.slot(), *HolderByName("zone bank A"), 0);
  EXPECT_EQ(std::vector<uint16_t>(zone.begin(), zone.begin() + 3), (std::vector<uint16_t>{3, 8, 0}));
  auto scan = ReadMembers(t.slot(), *HolderByName("scan list members"), 0);
  EXPECT_EQ(std::vector<uint16_t>(scan.begin(), scan.begin() + 2), (std::vector<uint16_t>{7, 0}));
  EXPECT_EQ(t.list->model()->rowCount(), 9);
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{6}));
  EXPECT_EQ(t.Cell(6, 2), "C8");
  EXPECT_EQ(t.title(), "Channels  used 9 of 3000  1 selected ");
}

TEST(ChannelsPage, MovesByKeysButtonsAndAutoRepeat) {
  ChannelsPageFixture t;
  t.Open(kMD390, 30);
  WriteNameField(t.slot().image.data() + t.slot().zones, u"Z");
  WriteMembers(t.slot(), *HolderByName("zone bank A"), 0, std::vector<uint16_t>{2, 3, 4, 5, 6});
  ClickRow(t.list, 4);
  QTest::keyClick(t.list, Qt::Key_Up, Qt::ControlModifier);
  QTest::keyClick(t.list, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(t.name(2), "C5");
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{2}));
  auto zone = ReadMembers(t.slot(), *HolderByName("zone bank A"), 0);
  EXPECT_EQ(std::vector<uint16_t>(zone.begin(), zone.begin() + 5), (std::vector<uint16_t>{2, 4, 5, 3, 6}));

  QTest::keyClick(t.list, Qt::Key_Down, Qt::ControlModifier | Qt::ShiftModifier);  // by 10
  EXPECT_EQ(t.name(12), "C5");
  t.page->refresher()->flush();

  // The 10-place button with Shift moves 100, limited to the list.
  MoveRepeater::Modifiers() = [] { return Qt::KeyboardModifiers(Qt::ShiftModifier); };
  QTest::mouseClick(t.W<QPushButton>("MoveUp10Button"), Qt::LeftButton);
  MoveRepeater::Modifiers() = [] { return Qt::KeyboardModifiers(); };
  EXPECT_EQ(t.name(0), "C5");
  t.page->refresher()->flush();
  EXPECT_FALSE(t.W<QPushButton>("MoveUp1Button")->isEnabled());

  // Holding the down button: one move after 16 ticks, then one every 3, and the click.
  auto* down = t.W<QPushButton>("MoveDown1Button");
  QTest::mousePress(down, Qt::LeftButton);
  for (int i = 0; i < 15; ++i) t.page->ticker()->tick();
  EXPECT_EQ(t.name(0), "C5");
  t.page->ticker()->tick();
  EXPECT_EQ(t.name(1), "C5");
  for (int i = 0; i < 3; ++i) t.page->ticker()->tick();
  EXPECT_EQ(t.name(2), "C5");
  QTest::mouseRelease(down, Qt::LeftButton);
  EXPECT_EQ(t.name(3), "C5");
  t.page->ticker()->tick();
  EXPECT_EQ(t.name(3), "C5");
  EXPECT_FALSE(t.page->ticker()->running());
}

TEST(ChannelsPage, AddInsertAndAFullBlock) {
  ChannelsPageFixture t;
  t.Open(kMD390, 3);
  ClickRow(t.list, 1);
  t.W<QPushButton>("InsertButton")->click();
  EXPECT_EQ(t.name(1), "New channel");
  EXPECT_EQ(t.name(2), "C2");
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{1}));
  t.W<QPushButton>("AddButton")->click();
  EXPECT_EQ(t.name(4), "New channel");
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{4}));

  for (int i = 5; i < 999; ++i) InitChannelRecord(t.slot(), i, u"X");
  t.page->RefreshPage();
  EXPECT_TRUE(t.W<QPushButton>("AddButton")->isEnabled());
  t.W<QPushButton>("AddButton")->click();
  t.page->refresher()->flush();
  EXPECT_EQ(ChannelUsedCount(t.slot()), 1000);
  EXPECT_FALSE(t.W<QPushButton>("AddButton")->isEnabled());
  EXPECT_FALSE(t.W<QPushButton>("InsertButton")->isEnabled());
  t.page->UpdatePopupMenu();
  EXPECT_FALSE(t.page->popupMenu()->add->isEnabled());
}

TEST(ChannelsPage, NameIsEditedInPlace) {
  ChannelsPageFixture t;
  t.Open(kMD390, 3);
  DoubleClickCell(t.list, 1, 2);
  ASSERT_TRUE(t.list->nameEditOpen());
  QLineEdit* e = t.list->nameEditor();
  EXPECT_EQ(e->text(), "C2");
  QTest::keyClicks(e, "Ab|c\"d");
  EXPECT_EQ(e->text(), "Abcd");
  QTest::keyClick(e, Qt::Key_Return);
  EXPECT_FALSE(t.list->nameEditOpen());
  EXPECT_EQ(t.name(1), "Abcd");

  ClickRow(t.list, 2);
  QTest::keyClick(t.list, Qt::Key_Return);
  ASSERT_TRUE(t.list->nameEditOpen());
  QTest::keyClicks(t.list->nameEditor(), "Gone");
  QTest::keyClick(t.list->nameEditor(), Qt::Key_Escape);
  EXPECT_EQ(t.name(2), "C3");

  DoubleClickCell(t.list, 0, 2);
  t.list->nameEditor()->setText("   ");
  QTest::keyClick(t.list->nameEditor(), Qt::Key_Return);
  EXPECT_EQ(t.name(0), "C1");
}

TEST(ChannelsPage, SearchSelectsMatchesAfterOneSecond) {
  ChannelsPageFixture t;
  t.Open(kMD390, 12);
  auto* search = t.W<QLineEdit>("SearchBox1");
  QTest::keyClicks(search, " C1 ");
  for (int i = 0; i < 40; ++i) t.page->ticker()->tick();
  EXPECT_TRUE(SelectedRows(t.list).empty());
  t.page->ticker()->tick();
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{0, 9, 10, 11}));
  EXPECT_EQ(t.Cell(9, 1), "*   10");
  EXPECT_EQ(t.Cell(1, 1), "     2");
  EXPECT_EQ(t.title(), "Channels  used 12 of 1000  4 selected ");
  search->clear();
  QTest::keyClick(search, Qt::Key_Return);  // runs at once
  EXPECT_TRUE(SelectedRows(t.list).empty());
}

TEST(ChannelsPage, SelectAllAnalogueAndDigitalFromThePopup) {
  ChannelsPageFixture t;
  t.Open(kMD390, 4);
  WriteField(t.ch(1), cf::kMode, 2);
  WriteField(t.ch(2), cf::kMode, 0);
  t.page->RefreshPage();
  t.page->UpdatePopupMenu();
  QList<QAction*> actions = t.page->popupMenu()->menu()->actions();
  auto action = [&](const QString& text) {
    for (QAction* a : actions)
      if (a->text() == text) return a;
    return static_cast<QAction*>(nullptr);
  };
  action("Select all analogue channels")->trigger();
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{0, 2, 3}));
  action("Select all digital channels ")->trigger();
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{1, 2}));
  QApplication::clipboard()->clear();
  t.page->UpdatePopupMenu();
  EXPECT_TRUE(t.page->popupMenu()->copy->isEnabled());
  EXPECT_FALSE(t.page->popupMenu()->paste->isEnabled());
  t.page->popupMenu()->copy->trigger();
  t.page->UpdatePopupMenu();
  EXPECT_TRUE(t.page->popupMenu()->paste->isEnabled());
}

}  // namespace
}  // namespace varnholt
