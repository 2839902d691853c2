// The Channels page driven as a person would: mouse, keyboard, questions, then the bytes.
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSlider>
#include <cstring>

#include "app/TabStrip.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/References.h"
#include "codeplug/RxGroupBlock.h"
#include "editors/ChannelsPage.h"
#include "editors/ListPage.h"
#include "editors/ToggleSwitch.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"
#include "gui/SettingsPagesShots.h"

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
  // Names down the list, as shown.
  std::vector<std::string> Names() {
    std::vector<std::string> names;
    for (int r = 0; r < list->model()->rowCount(); ++r) names.push_back(Cell(r, 2).toStdString());
    return names;
  }
  void ClickHeader(int column) {
    QHeaderView* h = list->horizontalHeader();
    QTest::mouseClick(h->viewport(), Qt::LeftButton, {}, QPoint(h->sectionViewportPosition(column) + 6, 6));
    Settle();
  }
};

// A UV-class list with every kind of row: analogue, digital with a contact, digital with only a
// receive group list, digital with neither; names out of order, frequencies mixed.
void OpenMixedList(ChannelsPageFixture& t) {
  t.Blank(kMDUV390);
  Codeplug& s = t.slot();
  MakeContactRecord(ContactRecord(s, 0), u"TG 91");
  MakeContactRecord(ContactRecord(s, 1), u"Local 9");
  InitGroupRecord(s, 0, u"Home group");
  struct Row {
    const char16_t* name;
    int mode, slot, contact, group;
    const char* rx;
    const char* tx;
  };
  const Row rows[] = {{u"delta", 1, 1, 0, 0, "145.5", "145.5"},
                      {u"Alpha", 2, 2, 2, 0, "439.4", "431.8"},
                      {u"charlie", 2, 1, 0, 1, "438.2", "430.6"},
                      {u"Bravo", 2, 1, 0, 0, "433.1", "433.1"},
                      {u"echo", 2, 2, 1, 1, "", ""}};
  for (int i = 0; i < 5; ++i) {
    const Row& r = rows[i];
    InitChannelRecord(s, i, r.name);
    uint8_t* rec = ChannelRecord(s, i);
    WriteField(rec, cf::kMode, static_cast<uint32_t>(r.mode));
    WriteField(rec, cf::kTimeSlot, static_cast<uint32_t>(r.slot));
    WriteField(rec, cf::kContact, static_cast<uint32_t>(r.contact));
    WriteField(rec, cf::kRxGroup, static_cast<uint32_t>(r.group));
    if (*r.rx) {
      SetChannelFrequencyText(s, std::vector<int>{i}, false, r.rx);
      SetChannelFrequencyText(s, std::vector<int>{i}, true, r.tx);
    } else {
      std::memset(rec + 16, 0, 8);  // no frequencies
    }
  }
  t.Start();
}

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

// A first match already in view stays where it is; one out of view comes to the top.
TEST(ChannelsPage, SearchScrollsOnlyToAMatchOutOfView) {
  ChannelsPageFixture t;
  t.Open(kMD390, 200);
  auto* search = t.W<QLineEdit>("SearchBox1");
  QScrollBar* bar = t.list->verticalScrollBar();
  bar->setValue(5);
  QTest::keyClicks(search, "C8");
  QTest::keyClick(search, Qt::Key_Return);
  ASSERT_EQ(SelectedRows(t.list).front(), 7);
  EXPECT_EQ(bar->value(), 5) << "channel 8 was in view";
  search->clear();
  QTest::keyClicks(search, "C150");
  QTest::keyClick(search, Qt::Key_Return);
  EXPECT_EQ(bar->value(), 149);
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

TEST(ChannelsPage, ListShowsModeFrequenciesSlotAndContactOrGroupList) {
  ChannelsPageFixture t;
  OpenMixedList(t);
  const std::vector<std::vector<QString>> expected = {
      {"    1", "delta", "Analogue", "145.50000", "145.50000", "", ""},
      {"    2", "Alpha", "Digital", "439.40000", "431.80000", "2", "Local 9"},
      {"    3", "charlie", "Digital", "438.20000", "430.60000", "1", "Home group"},  // no contact: its group list
      {"    4", "Bravo", "Digital", "433.10000", "433.10000", "1", ""},
      {"    5", "echo", "Digital", "", "", "2", "TG 91"},  // a contact wins over the group list
  };
  for (int r = 0; r < 5; ++r)
    for (int c = 0; c < 7; ++c)
      EXPECT_EQ(t.Cell(r, c + 1).trimmed(), expected[r][c].trimmed()) << "row " << r << " column " << c + 1;
  EXPECT_EQ(t.list->model()->headerData(ChannelsPage::kContactColumn, Qt::Horizontal).toString(),
            "Contact / group list");

  // The comma setting shows in the list at once; a switch on the right changes the row.
  t.workspace.decimal_sign = ',';
  t.page->RedisplayFrequencies();
  EXPECT_EQ(t.Cell(0, ChannelsPage::kRxColumn), "145,50000");
  ClickRow(t.list, 0);
  t.page->refresher()->flush();
  QTest::mouseClick(t.W<ToggleSwitch>("ModeToggleSwitch"), Qt::LeftButton);
  EXPECT_EQ(t.Cell(0, ChannelsPage::kModeColumn), "Digital");
  EXPECT_EQ(t.Cell(0, ChannelsPage::kSlotColumn), "1");
}

// Sorting by a header click orders the rows, never the records: every operation on a sorted list
// acts on the channel the user sees.
TEST(ChannelsPage, SortingIsAViewOrderAndOperationsFollowTheRecords) {
  ChannelsPageFixture t;
  OpenMixedList(t);
  const std::vector<uint8_t> before = t.slot().image;
  t.ClickHeader(ChannelsPage::kNameColumn);
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"Alpha", "Bravo", "charlie", "delta", "echo"}));
  t.ClickHeader(ChannelsPage::kNameColumn);
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"echo", "delta", "charlie", "Bravo", "Alpha"}));
  EXPECT_EQ(t.slot().image, before) << "sorting wrote to the image";
  EXPECT_EQ(t.list->horizontalHeader()->sortIndicatorSection(), ChannelsPage::kNameColumn);

  // Frequencies sort as numbers; a channel without one comes last either way.
  t.ClickHeader(ChannelsPage::kRxColumn);
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"delta", "Bravo", "charlie", "Alpha", "echo"}));
  t.ClickHeader(ChannelsPage::kRxColumn);
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"Alpha", "charlie", "Bravo", "delta", "echo"}));

  // Selection and the fields: row 1 is "charlie", channel 3.
  ClickRow(t.list, 1);
  t.page->refresher()->flush();
  EXPECT_EQ(t.title(), "Channels  used 5 of 3000  1 selected ");
  EXPECT_EQ(t.W<QLineEdit>("RxFrequencyEdit")->text(), "438.20000");
  // Moving is for channel order only: the buttons are off and Ctrl+Up changes nothing.
  EXPECT_FALSE(t.W<QPushButton>("MoveUp1Button")->isEnabled());
  EXPECT_FALSE(t.W<QPushButton>("MoveDown10Button")->isEnabled());
  const std::vector<uint8_t> unmoved = t.slot().image;
  QTest::keyClick(t.list, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(t.slot().image, unmoved);

  // An edit that changes the sort key sorts again; the selection stays on the channel.
  auto* rx = t.W<QLineEdit>("RxFrequencyEdit");
  rx->selectAll();
  QTest::keyClicks(rx, "440");
  QTest::keyClick(rx, Qt::Key_Return);
  t.page->listView()->setFocus();  // leaving the box
  t.page->refresher()->flush();
  EXPECT_EQ(ReadU32(t.ch(2) + 16), 0x44000000u);
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"charlie", "Alpha", "Bravo", "delta", "echo"}));
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{0}));

  // Renaming in place writes the channel of the row and keeps it selected where it sorts.
  t.ClickHeader(ChannelsPage::kNameColumn);               // ascending
  DoubleClickCell(t.list, 0, ChannelsPage::kNameColumn);  // "Alpha", channel 2
  ASSERT_TRUE(t.list->nameEditOpen());
  t.list->nameEditor()->setText("zulu");
  QTest::keyClick(t.list->nameEditor(), Qt::Key_Return);
  t.page->refresher()->flush();
  EXPECT_EQ(t.name(1), "zulu");
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"Bravo", "charlie", "delta", "echo", "zulu"}));
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{4}));

  // Copy and paste: the pasted copy of the row's channel is appended and selected.
  ClickRow(t.list, 0);  // "Bravo", channel 4
  t.page->CopyClick();
  t.page->PasteClick();
  t.page->refresher()->flush();
  ASSERT_EQ(ChannelUsedCount(t.slot()), 6);
  EXPECT_EQ(std::vector<uint8_t>(t.ch(5), t.ch(5) + 64), std::vector<uint8_t>(t.ch(3), t.ch(3) + 64));
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"Bravo", "Bravo", "charlie", "delta", "echo", "zulu"}));
  ASSERT_EQ(SelectedRows(t.list).size(), 1u);
  EXPECT_EQ(t.page->listModel()->recordAt(SelectedRows(t.list)[0]), 5);

  // Search marks and selects the matching channels wherever they sort.
  QTest::keyClicks(t.W<QLineEdit>("SearchBox1"), "ech");
  QTest::keyClick(t.W<QLineEdit>("SearchBox1"), Qt::Key_Return);
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{4}));
  EXPECT_EQ(t.Cell(4, 1), "*    5");
  t.W<QLineEdit>("SearchBox1")->clear();
  QTest::keyClick(t.W<QLineEdit>("SearchBox1"), Qt::Key_Return);

  // Delete removes the channel of the row: "delta" is channel 1.
  ClickRow(t.list, 3);
  QTest::keyClick(t.list, Qt::Key_Delete);
  t.page->refresher()->flush();
  EXPECT_EQ(t.name(0), "zulu");
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"Bravo", "Bravo", "charlie", "echo", "zulu"}));

  // Insert puts the new channel before the selected one in channel order.
  ClickRow(t.list, 2);  // "charlie", now channel 2
  t.W<QPushButton>("InsertButton")->click();
  t.page->refresher()->flush();
  EXPECT_EQ(t.name(1), "New channel");
  EXPECT_EQ(t.name(2), "charlie");
  ASSERT_EQ(SelectedRows(t.list).size(), 1u);
  EXPECT_EQ(t.Cell(SelectedRows(t.list)[0], ChannelsPage::kNameColumn), "New channel");

  // "Chan" returns to channel order, where moving works again.
  t.ClickHeader(ChannelsPage::kChanColumn);
  EXPECT_TRUE(t.page->inChannelOrder());
  EXPECT_EQ(t.Names(), (std::vector<std::string>{"zulu", "New channel", "charlie", "Bravo", "echo", "Bravo"}));
  EXPECT_EQ(SelectedRows(t.list), (std::vector<int>{1}));
  EXPECT_TRUE(t.W<QPushButton>("MoveUp1Button")->isEnabled());
  QTest::keyClick(t.list, Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(t.name(0), "New channel");
}

// The check window's "go to" selects the channel it names, also in a sorted list.
TEST(ChannelsPage, GoingToAChannelFindsItsRowInASortedList) {
  test::TempDir dir;
  test::MainWindowHarness h(dir.file("v.ini"));
  MainWindow& w = h.Start();
  w.resize(MainWindow::kDefaultWidth, MainWindow::kDefaultHeight);  // the offscreen screen is smaller
  ASSERT_TRUE(w.OpenFileCommand(QString::fromStdString(test::TestDataPath("codeplugs/yeyus_MD2017-G0NEF-UK.rdt"))));
  w.pageControl()->setCurrentIndex(kPageChannels);
  auto* page = static_cast<ChannelsPage*>(w.page(kPageChannels));
  page->SortBy(ChannelsPage::kRxColumn, false);
  w.GoToRecord("Channels", 5);
  Settle();
  ASSERT_EQ(SelectedRows(page->listView()).size(), 1u);
  const int row = SelectedRows(page->listView())[0];
  EXPECT_NE(row, 5);
  EXPECT_EQ(page->listModel()->recordAt(row), 5);
  // Every column shows whole beside the channel's fields.
  EXPECT_EQ(page->listView()->horizontalScrollBar()->maximum(), 0);
  page->refresher()->flush();
  test::SaveShot(w, "channel-list.png");
}

}  // namespace
}  // namespace varnholt
