// The General, Menus, Buttons and Digi Voice Encryption pages driven with mouse and keyboard.
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QScrollBar>
#include <QSlider>
#include <QStatusBar>
#include <QTableWidget>
#include <QWheelEvent>

#include "codeplug/ButtonsBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/GeneralSettingsBlock.h"
#include "codeplug/TextMessageBlock.h"
#include "editors/ButtonsPage.h"
#include "editors/GeneralPage.h"
#include "editors/MenusPage.h"
#include "editors/PrivacyKeysPage.h"
#include "editors/ToggleSwitch.h"
#include "gui/GuiFixture.h"

namespace varnholt {
namespace {

using namespace test;

// Fixture for one page type. Open builds the page only when called, so a test can first pick the
// model with Blank or Real and edit bytes, and Reload then reads those bytes.
template <typename Page>
struct PageTest : GuiFixture {
  std::unique_ptr<Page> page;
  void Open() {
    page = std::make_unique<Page>(ctx);
    Show(*page);
    page->Reload();
    Settle();
  }
  // Finds a child of the page by its object name.
  template <typename T>
  T* W(const char* name) {
    return Find<T>(page.get(), name);
  }
  // A reference to the image itself: bytes written through it change the codeplug the page reads.
  std::vector<uint8_t>& im() { return slot().image; }
};

// Clears the edit by selecting all and pressing Delete, then types the text one character at a
// time.
void TypeInto(QLineEdit* e, const QString& text) {
  e->setFocus();
  e->selectAll();
  QTest::keyClick(e, Qt::Key_Delete);
  // Key events carrying the text, so that characters off the keyboard's layout arrive too.
  for (QChar c : text) {
    QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &press);
    QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
    QApplication::sendEvent(e, &release);
  }
  Settle();
}

// Chooses the list item with the given text with the keyboard, as a person scrolling a closed
// drop-down does.
void ChooseByKeys(QComboBox* c, const QString& text) {
  int target = c->findText(text);
  ASSERT_GE(target, 0) << text.toStdString();
  c->setFocus();
  while (c->currentIndex() != target) QTest::keyClick(c, c->currentIndex() < target ? Qt::Key_Down : Qt::Key_Up);
  Settle();
}

// Saves the page as 9-<name>.png in the folder named by VARNHOLT_SHOT_DIR; nothing is saved when
// that variable is unset or empty.
void ShotIfAsked(QWidget* page, const char* name) {
  QString dir = qEnvironmentVariable("VARNHOLT_SHOT_DIR");
  if (!dir.isEmpty()) page->grab().save(QDir(dir).filePath(QString("9-%1.png").arg(name)));
}

// For every real codeplug, builds the four pages, reloads and refreshes each one, and requires the
// image bytes to be unchanged afterwards.
TEST(SettingsPages, ShowingRealCodeplugsNeverWrites) {
  for (const std::string& name : RealCodeplugNames()) {
    GuiFixture f;
    f.Real(name);
    std::vector<uint8_t> before = f.slot().image;
    GeneralPage general(f.ctx);
    MenusPage menus(f.ctx);
    ButtonsPage buttons(f.ctx);
    PrivacyKeysPage keys(f.ctx);
    for (EditorPage* p : std::initializer_list<EditorPage*>{&general, &menus, &buttons, &keys}) {
      Show(*p);
      p->Reload();
      p->RefreshPage();
      Settle();
    }
    EXPECT_EQ(f.slot().image, before) << name;
    if (name == "barc_BARC_ver1.6.0.rdt") {
      ShotIfAsked(&general, "general");
      ShotIfAsked(&menus, "menus");
      ShotIfAsked(&buttons, "buttons");
      ShotIfAsked(&keys, "privacy");
    }
    if (name == "yeyus_MD2017-G0NEF-UK.rdt") ShotIfAsked(&buttons, "buttons-md2017");
  }
}

TEST(GeneralPage, ValuesOutsideTheListsShowWithoutWriting) {
  PageTest<GeneralPage> t;
  t.Blank(kMDUV390);
  t.im()[0x2305] = 0xFF;  // microphone level 7
  t.im()[0x22D0] = 0xFF;  // time zone 31
  t.im()[0x22AE] = 99;    // group call hang time beyond the list
  std::vector<uint8_t> before = t.im();
  t.Open();
  // The stored 7 is shown as 5 on the slider, and nothing is written back.
  EXPECT_EQ(t.W<QSlider>("MicLevelTrackBar")->value(), 5);
  EXPECT_EQ(t.W<QComboBox>("TimeZoneComboBox")->currentIndex(), -1);
  // With no item chosen, the placeholder shows the raw stored value.
  EXPECT_EQ(t.W<QComboBox>("TimeZoneComboBox")->placeholderText(), "unknown (31)");
  EXPECT_EQ(t.W<QComboBox>("GroupCallHangTimeComboBox")->currentIndex(), -1);
  EXPECT_TRUE(t.W<QGroupBox>("Panel1")->isVisible());
  EXPECT_EQ(t.im(), before);
  // The user's own move writes.
  auto* mic = t.W<QSlider>("MicLevelTrackBar");
  mic->setFocus();
  QTest::keyClick(mic, Qt::Key_Left);
  // The level lives in bits 3 to 5. From 0xFF the slider shows 5, and Left makes it 4, giving
  // (0xFF & 0xC7) | (4 << 3) = 0xE7; the other bits are kept.
  EXPECT_EQ((t.im()[0x2305] >> 3) & 7, 4);
  EXPECT_EQ(t.im()[0x2305] & 0xC7, 0xC7);
  ChooseByKeys(t.W<QComboBox>("TimeZoneComboBox"), "utc  +1 hour");
  // The time zone lives in the top five bits of the byte, and "utc  +1 hour" is written as 13.
  EXPECT_EQ(t.im()[0x22D0] >> 3, 13);
}

TEST(GeneralPage, Md380ClassHidesTheDualBandPanel) {
  PageTest<GeneralPage> t;
  t.Blank(kMD390);
  t.Open();
  EXPECT_FALSE(t.W<QGroupBox>("Panel1")->isVisible());
  EXPECT_TRUE(t.W<ToggleSwitch>("BatterySaverSavePreambleToggleSwitch")->isEnabled());
  auto* leds = t.W<ToggleSwitch>("LEDsToggleSwitch");
  EXPECT_TRUE(leds->isChecked());
  QTest::mouseClick(leds, Qt::LeftButton);
  EXPECT_EQ(t.im()[0x22A5], 0xFA);
  ChooseByKeys(t.W<QComboBox>("TalkPermitToneComboBox"), "Digital & Analogue");
  // The talk permit tone lives in the top two bits, and "Digital & Analogue" is written as 3.
  EXPECT_EQ(t.im()[0x22A6] >> 6, 3);

  // The same page reloads after the image changes to another model, so panel visibility and
  // enabled state follow the model at each Reload.
  t.Blank(kMDUV390);
  t.page->Reload();
  EXPECT_FALSE(t.W<ToggleSwitch>("BatterySaverSavePreambleToggleSwitch")->isEnabled());
  EXPECT_TRUE(t.W<QGroupBox>("Panel1")->isVisible());
}

TEST(GeneralPage, TextFieldsTakeAsciiAndStoreUnits) {
  PageTest<GeneralPage> t;
  t.Blank(kMDUV390);
  t.Open();
  auto* name = t.W<QLineEdit>("RadioNameEdit");
  TypeInto(name, QString::fromUtf8("G0\xc3\xa9"
                                   "ABC"));  // the é is refused as it is typed
  EXPECT_EQ(name->text(), "G0ABC");
  EXPECT_EQ(ReadSettingUnits(t.slot(), general_settings::kRadioName), u"G0ABC");
  QApplication::clipboard()->setText(QString::fromUtf8("Caf\xc3\xa9"));
  name->selectAll();
  QTest::keyClick(name, Qt::Key_V, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(name->text(), "G0ABC") << "pasted text goes through the same filter";
  auto* line = t.W<QLineEdit>("IntroScreenTextLine1Edit");
  // The intro lines take at most 10 characters.
  EXPECT_EQ(line->maxLength(), 10);
  // A stored unit outside ASCII shows as it is.
  WriteU16(t.im().data() + kIntroLine2Offset, 0x4E2D);
  WriteU16(t.im().data() + kIntroLine2Offset + 2, 0);
  t.page->Reload();
  EXPECT_EQ(t.W<QLineEdit>("IntroScreenTextLine2Edit")->text(), QString(QChar(0x4E2D)));
}

// A name from a file that holds a character the radio cannot take: edits that keep it are refused
// where they are seen, edits that remove it are stored. The box never shows what is not stored.
TEST(GeneralPage, ANameHoldingANonAsciiCharacterIsStoredOrRefusedVisibly) {
  GuiFixture f;
  f.Blank(kMDUV390);
  WriteNameField(f.slot().image.data() + kRadioNameOffset, u"K\u00e9a");
  // The page is placed in a main window so that its refusal message has a status bar to show in.
  QMainWindow window;
  auto* page = new GeneralPage(f.ctx);
  window.setCentralWidget(page);
  window.resize(1400, 900);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  page->Reload();
  auto* name = Find<QLineEdit>(page, "RadioNameEdit");
  ASSERT_EQ(name->text(), QString::fromUtf8("K\xc3\xa9"
                                            "a"));
  const std::vector<uint8_t> before = f.slot().image;

  name->setFocus();
  // Moves the cursor to the end without selecting anything.
  name->end(false);
  QTest::keyClick(name, 'X');
  EXPECT_EQ(name->text(), QString::fromUtf8("K\xc3\xa9"
                                            "a"))
      << "the box shows what is stored";
  EXPECT_EQ(name->cursorPosition(), 3);
  EXPECT_EQ(f.slot().image, before);
  EXPECT_EQ(window.statusBar()->currentMessage(),
            QString::fromUtf8("Radio Name: not stored. The radio takes only ASCII characters (space to ~), not "
                              "\"\xc3\xa9\"; delete it to edit this text."));

  // Deleting the character is an edit that can be stored; after it every key is.
  name->setCursorPosition(2);
  QTest::keyClick(name, Qt::Key_Backspace);
  EXPECT_EQ(ReadSettingUnits(f.slot(), general_settings::kRadioName), u"Ka");
  QTest::keyClick(name, 'e');
  EXPECT_EQ(name->text(), "Kea");
  EXPECT_EQ(ReadSettingUnits(f.slot(), general_settings::kRadioName), u"Kea");
}

TEST(GeneralPage, RadioIdIsClampedAndShownAsStored) {
  PageTest<GeneralPage> t;
  t.Blank(kMDUV390);
  t.im()[0x22AC] = 0x80;
  t.Open();
  auto* id = t.W<QLineEdit>("RadioIDEdit");
  // With 0x80 in byte 0x22AC, the stored ID is shown as an empty field.
  EXPECT_EQ(id->text(), "");
  TypeInto(id, "99999999");
  // 99999999 is clamped to 16777215 (0xFFFFFF). The 32-bit read at 0x22A9 then gives 0x00FFFFFF,
  // so the 0x80 byte at 0x22AC is cleared.
  EXPECT_EQ(id->text(), "16777215");
  EXPECT_EQ(ReadU32(t.im().data() + 0x22A9), 0x00FFFFFFu);
  TypeInto(t.W<QLineEdit>("RadioID2Edit"), "2345");
  EXPECT_EQ(ReadU32(t.im().data() + 0x22FD), 2345u);
}

TEST(GeneralPage, PasswordErrorShowsOncePerEdit) {
  PageTest<GeneralPage> t;
  t.Blank(kMDUV390);
  t.Open();
  auto* pw = t.W<QLineEdit>("PowerOnPasswordEdit");
  auto* other = t.W<QLineEdit>("RadioNameEdit");
  // Seven digits are one short of the eight a password needs; the error comes when the focus
  // leaves.
  TypeInto(pw, "1234567");
  other->setFocus();
  Settle();
  EXPECT_EQ(t.prompter.Count("error"), 1);
  EXPECT_EQ(t.prompter.Last(), "Power-On password must be 8 characters in length, or empty");
  EXPECT_EQ(t.prompter.last_caption, "Error");
  // While the password is refused, bit 0x20 of 0x22A6 stays set and the four bytes at 0x22BD are
  // zero.
  EXPECT_EQ(t.im()[0x22A6] & 0x20, 0x20);
  EXPECT_EQ(ReadU32(t.im().data() + 0x22BD), 0u);
  EXPECT_TRUE(pw->hasFocus()) << "the focus returns to the edit";
  // Leaving again without typing asks nothing: no loop between the box and the focus.
  other->setFocus();
  Settle();
  pw->setFocus();
  other->setFocus();
  Settle();
  EXPECT_EQ(t.prompter.Count("error"), 1);

  pw->setFocus();
  QTest::keyClick(pw, Qt::Key_8);
  Settle();
  // The eighth digit makes the password valid: the bit is cleared and 12345678 is stored as the
  // packed digits 12 34 56 78.
  EXPECT_EQ(t.im()[0x22A6] & 0x20, 0);
  const uint8_t bcd[] = {0x12, 0x34, 0x56, 0x78};
  EXPECT_EQ(std::memcmp(t.im().data() + 0x22BD, bcd, 4), 0);
  // Return on a valid password shows no error.
  QTest::keyClick(pw, Qt::Key_Return);
  EXPECT_EQ(t.prompter.Count("error"), 1);

  auto* radio = t.W<QLineEdit>("RadioProgramPasswordEdit");
  TypeInto(radio, "12");
  QTest::keyClick(radio, Qt::Key_Return);
  Settle();
  EXPECT_EQ(t.prompter.Last(), "Radio-Program password must be 8 characters in length, or empty");
  EXPECT_EQ(t.prompter.last_caption, "Error");
  // The refused radio-program password leaves its four bytes at 0xFF.
  EXPECT_EQ(ReadU32(t.im().data() + 0x22C1), 0xFFFFFFFFu);
  // Esc takes the typing back to what is stored: nothing to complain about.
  TypeInto(radio, "87654321");
  EXPECT_NE(ReadU32(t.im().data() + 0x22C1), 0xFFFFFFFFu);
  QTest::keyClick(radio, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(radio->text(), "");
  EXPECT_EQ(ReadU32(t.im().data() + 0x22C1), 0xFFFFFFFFu);
  // The two errors counted are the earlier ones; Esc added none.
  EXPECT_EQ(t.prompter.Count("error"), 2);
  // Clearing the edit shows nothing.
  TypeInto(pw, "");
  other->setFocus();
  Settle();
  EXPECT_EQ(t.prompter.Count("error"), 2);
}

TEST(MenusPage, HangTimeAndSwitches) {
  PageTest<MenusPage> t;
  t.Blank(kMDUV390);
  t.im()[0x2315] = 0;
  t.Open();
  auto* label = t.W<QLabel>("MenuHangTimeLabel");
  EXPECT_EQ(label->text(), "Hang ");
  auto* hang = t.W<QSlider>("MenuHangTimeTrackBar");
  hang->setFocus();
  for (int i = 0; i < 12; ++i) QTest::keyClick(hang, Qt::Key_Right);
  // Each Right key adds one, so twelve presses from 0 store 12.
  EXPECT_EQ(t.im()[0x2315], 12);
  EXPECT_EQ(label->text(), "12 secs ");

  auto* program = t.W<ToggleSwitch>("UtilitiesProgramRadioToggleSwitch");
  t.im()[0x2319] = 0xF0;  // program radio enabled (bit 2 clear), GPS enabled
  t.page->Reload();
  EXPECT_TRUE(program->isChecked());
  QTest::mouseClick(program, Qt::LeftButton);
  // The program-radio switch is on while bit 2 is clear, so switching it off turns 0xF0 into 0xF4.
  EXPECT_EQ(t.im()[0x2319], 0xF4);
  t.im()[0x2318] = 0x40;  // bit 6 belongs to no switch
  t.page->Reload();
  QTest::mouseClick(t.W<ToggleSwitch>("UtilitiesVOXToggleSwitch"), Qt::LeftButton);
  // Switching VOX sets bit 7, and the unrelated bit 6 stays set: 0x40 becomes 0xC0.
  EXPECT_EQ(t.im()[0x2318], 0xC0);
}

TEST(ButtonsPage, PanelOfTheModelWritesItsBytes) {
  PageTest<ButtonsPage> t;
  // This MD2017 codeplug makes the page show the type 4 button panel and hide the type 1 panel.
  t.Real("yeyus_MD2017-G0NEF-UK.rdt");
  t.Open();
  auto* panel = t.W<QGroupBox>("RadioType4Panel");
  EXPECT_TRUE(panel->isVisible());
  EXPECT_FALSE(t.W<QGroupBox>("RadioType1Panel")->isVisible());
  auto* topLong = Find<QComboBox>(panel, "top_button_long");
  ChooseByKeys(topLong, "Zone -");
  // "Zone -" for the top button's long press is written as 55 in byte 1 of the buttons block.
  EXPECT_EQ(t.im()[kButtonsImageOffset + 1], 55);
  auto* longPress = t.W<QComboBox>("LongPressDurationComboBox");
  EXPECT_EQ(longPress->toolTip(), "The required time for your side button long presses");
  ChooseByKeys(longPress, "1250 ms");
  // The long-press duration of 1250 ms is written as 5 in byte 17 of the buttons block.
  EXPECT_EQ(t.im()[kButtonsImageOffset + 17], 5);
}

TEST(ButtonsPage, Tp660ShowsItsButtonsReadOnly) {
  PageTest<ButtonsPage> t;
  t.Blank(kMD390);
  t.slot().model = kTP660;
  // The block map is recomputed after the model changes, before the page reads the image.
  ComputeBlockMap(t.slot());
  t.im()[kButtonsImageOffset + 2] = 5;
  std::vector<uint8_t> before = t.im();
  t.Open();
  auto* panel = t.W<QGroupBox>("RadioType1Panel");
  EXPECT_TRUE(panel->isVisible());
  auto* upper = Find<QComboBox>(panel, "upper_side_button_short");
  // The value 5 in byte 2 shows as "Monitor" in a disabled box, and nothing is written.
  EXPECT_EQ(upper->currentText(), "Monitor");
  EXPECT_FALSE(upper->isEnabled());
  EXPECT_EQ(t.im(), before);
}

TEST(ButtonsPage, OneTouchAndNumberKeysStoreRecordNumbers) {
  PageTest<ButtonsPage> t;
  t.Blank(kMD390);
  SetContactName(t.slot(), 0, u"Club");
  SetTextMessage(t.slot(), 3, u"QRV");  // message 2 is empty: the list skips it
  t.Open();
  QTableWidget* touch = t.page->oneTouchList();
  // Opens the cell's drop-down editor with a double click, moves by one arrow key toward the
  // wanted row, sets that row and confirms it with Return.
  auto choose = [&](int row, int column, const QString& text) {
    DoubleClickCell(touch, row, column);
    QComboBox* editor = t.page->cellEditor();
    ASSERT_NE(editor, nullptr);
    int index = editor->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    QTest::keyClick(editor->view(), index > editor->currentIndex() ? Qt::Key_Down : Qt::Key_Up);
    editor->view()->setCurrentIndex(editor->model()->index(index, 0));
    QTest::keyClick(editor->view(), Qt::Key_Return);
    Settle();
    Settle();
  };
  choose(0, 1, "Digital");
  const uint8_t digital[] = {0xD0, 0x01, 0x01, 0x00};
  // Choosing "Digital" writes all four bytes of entry 0: 0xD0 0x01 0x01 0x00.
  EXPECT_EQ(std::memcmp(OneTouchEntry(t.slot(), 0), digital, 4), 0);
  EXPECT_EQ(touch->item(0, 2)->text(), "Club");
  choose(0, 4, "QRV");  // a call names no message
  // While the entry is a call, choosing a message leaves byte 1 at its contact value of 1.
  EXPECT_EQ(OneTouchEntry(t.slot(), 0)[1], 1);
  choose(0, 3, "Text Message");
  choose(0, 4, "QRV");
  // Once the entry is a text message, byte 1 takes the message's record number, 3.
  EXPECT_EQ(OneTouchEntry(t.slot(), 0)[1], 3);
  EXPECT_EQ(touch->item(0, 4)->text(), "QRV");
  choose(1, 1, "Analogue");
  choose(1, 3, "DTMF-3");
  EXPECT_EQ(OneTouchEntry(t.slot(), 1)[0], 0xEA);  // bits 6-7 kept, analogue, 8 + DTMF system 2

  // Esc closes an editor without writing.
  std::vector<uint8_t> before = t.im();
  DoubleClickCell(touch, 2, 1);
  ASSERT_NE(t.page->cellEditor(), nullptr);
  // The first Esc closes the list that is open, and the second closes the editor itself.
  QTest::keyClick(t.page->cellEditor()->view(), Qt::Key_Escape);
  QTest::keyClick(t.page->cellEditor(), Qt::Key_Escape);
  Settle();
  Settle();
  EXPECT_EQ(t.page->cellEditor(), nullptr);
  EXPECT_EQ(t.im(), before);

  QTableWidget* keys = t.page->numberKeyList();
  DoubleClickCell(keys, 4, 1);
  QComboBox* editor = t.page->cellEditor();
  ASSERT_NE(editor, nullptr);
  // Row 1 of the editor is "Club", so contact record 1 is stored for key 4.
  editor->view()->setCurrentIndex(editor->model()->index(1, 0));
  QTest::keyClick(editor->view(), Qt::Key_Return);
  Settle();
  Settle();
  EXPECT_EQ(NumberKeyContact(t.slot(), 4), 1);
  EXPECT_EQ(keys->item(4, 1)->text(), "Club");
  // The key in the row below keeps "None".
  EXPECT_EQ(keys->item(5, 1)->text(), "None");
}

TEST(VoiceEncryptionPage, KeysAreTypedInPlace) {
  PageTest<PrivacyKeysPage> t;
  t.Blank(kMDUV390);
  t.Open();
  QTableWidget* basic = t.page->basicList();
  // In a blank image each basic key shows as ffff.
  EXPECT_EQ(basic->item(0, 1)->text(), "ffff");
  DoubleClickCell(basic, 0, 1);
  auto* editor = basic->findChild<QLineEdit*>("KeyEditor");
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "Gxa5");  // G and x cannot be typed
  EXPECT_EQ(editor->text(), "a5");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  // "a5" is padded on the left to 00a5 and stored low byte first: 0xA5, then 0x00.
  EXPECT_EQ(t.slot().image[t.slot().basic_keys], 0xA5);
  EXPECT_EQ(t.slot().image[t.slot().basic_keys + 1], 0x00);
  EXPECT_EQ(basic->item(0, 1)->text(), "00a5");

  QTableWidget* enhanced = t.page->enhancedList();
  EXPECT_TRUE(enhanced->isVisible());
  ClickRow(enhanced, 1);
  // Return on a selected row opens the editor just as a double click does.
  QTest::keyClick(enhanced, Qt::Key_Return);
  editor = enhanced->findChild<QLineEdit*>("KeyEditor");
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "0123456789abcdef0123");
  QTest::keyClick(editor, Qt::Key_Return);
  Settle();
  // The 20 digits typed are padded on the left with zeros to the full 32 digits.
  EXPECT_EQ(enhanced->item(1, 1)->text(), "0000000000000123456789abcdef0123");

  t.im()[0x138] = 0;
  t.page->Reload();
  // After a 0 is written at 0x138 and the page reloads, only the basic list is shown.
  EXPECT_FALSE(enhanced->isVisible());
  EXPECT_TRUE(basic->isVisible());
}

// Scrolling the list with the wheel commits the open key editor, as on the other pages: the
// typed key survives a later Esc.
TEST(VoiceEncryptionPage, ScrollingCommitsTheOpenEditor) {
  PageTest<PrivacyKeysPage> t;
  t.Blank(kMDUV390);
  t.Open();
  t.page->resize(700, 220);  // room for a few rows: the list scrolls
  Settle();
  QTableWidget* basic = t.page->basicList();
  DoubleClickCell(basic, 1, 1);
  auto* editor = basic->findChild<QLineEdit*>("KeyEditor");
  ASSERT_NE(editor, nullptr);
  editor->selectAll();
  QTest::keyClicks(editor, "beef");
  QPoint at = basic->viewport()->rect().center();
  // A delta of -120 is one wheel notch downward.
  QWheelEvent wheel(at, basic->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                    Qt::NoScrollPhase, false);
  QApplication::sendEvent(basic->viewport(), &wheel);
  Settle();
  ASSERT_GT(basic->verticalScrollBar()->value(), 0) << "the list scrolled";
  // "beef" for key 1 is stored low byte first at bytes 2 and 3: 0xEF, then 0xBE.
  EXPECT_EQ(t.slot().image[t.slot().basic_keys + 2], 0xEF);
  EXPECT_EQ(t.slot().image[t.slot().basic_keys + 3], 0xBE);
  // Presses Esc in any editor still shown, to check that the committed key survives it.
  for (QLineEdit* e : basic->findChildren<QLineEdit*>("KeyEditor"))
    if (e->isVisible()) QTest::keyClick(e, Qt::Key_Escape);
  Settle();
  EXPECT_EQ(basic->item(1, 1)->text(), "beef");
  EXPECT_EQ(t.slot().image[t.slot().basic_keys + 2], 0xEF);
}

}  // namespace
}  // namespace varnholt
