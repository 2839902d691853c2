// The VFO page driven with mouse and keyboard.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/VfoBlock.h"
#include "editors/ToggleSwitch.h"
#include "editors/VfoPage.h"
#include "gui/GuiFixture.h"
#include "gui/SettingsPagesShots.h"

namespace varnholt {
namespace {

using namespace test;
namespace cf = channel_fields;

// Builds a VfoPage on the fixture's context; tests call Blank or Real first, then Open, and read
// the stored bytes through r to check what each control wrote.
struct VfoPageFixture : GuiFixture {
  std::unique_ptr<VfoPage> page;
  void Open() {
    page = std::make_unique<VfoPage>(ctx);
    test::Show(*page);
    page->Reload();
    Settle();  // the record is shown from a queued call
  }
  // Raw bytes of VFO record i in the selected slot; the tests treat each record as 64 bytes.
  uint8_t* r(int i) { return VfoRecord(slot(), i); }
  template <typename T>
  T* W(const char* name) {
    return Find<T>(page.get(), name);
  }
  // findText matches exactly, so the names passed must keep the items' trailing space, as in
  // "50kHz ".
  void Choose(const char* combo, const QString& text) {
    auto* c = W<QComboBox>(combo);
    int i = c->findText(text);
    ASSERT_GE(i, 0) << combo << " has no " << text.toStdString();
    c->setCurrentIndex(i);
    // setCurrentIndex alone does not emit activated, which Qt sends only on user interaction, so
    // the helper emits it to run the page's handler as a person's choice would.
    emit c->activated(i);
  }
  void TypeFrequency(const char* box, const char* text) {
    auto* e = W<QLineEdit>(box);
    // Focus and select-all come first so the typed keys replace the whole text instead of being
    // appended to it.
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
  }
};

TEST(VfoPage, SwitchBChoosesTheRecordThatIsEdited) {
  VfoPageFixture t;
  t.Blank(kMDUV390);
  t.Open();
  ASSERT_TRUE(t.page->isEnabled());
  EXPECT_EQ(t.W<QLineEdit>("RxFrequencyEdit")->text(), "400.00000");
  EXPECT_EQ(t.W<QComboBox>("FrequencyStepComboBox")->currentText(), "2.5kHz ");
  EXPECT_EQ(t.W<QLabel>("TxPowerLabel")->text(), "High");
  EXPECT_EQ(t.W<QComboBox>("TxTimeoutComboBox")->currentText(), "60 secs");
  // A copy of record A, compared after the edits on B to show that switching the VFO redirected
  // every write.
  std::vector<uint8_t> a(t.r(0), t.r(0) + 64);
  QTest::mouseClick(t.W<ToggleSwitch>("VFOToggleSwitch"), Qt::LeftButton);
  EXPECT_EQ(t.page->shownRecord(), 1);
  QTest::mouseClick(t.W<ToggleSwitch>("BandwidthToggleSwitch"), Qt::LeftButton);
  // Bits 2 and 3 of byte 0 hold the bandwidth; one click sets them to 2.
  EXPECT_EQ((t.r(1)[0] >> 2) & 3, 2);
  EXPECT_EQ(std::vector<uint8_t>(t.r(0), t.r(0) + 64), a) << "VFO A is untouched";

  // The upper nibble is preset so the expected 0xF9 shows the step write changed only the low
  // nibble and kept the upper bits of 0xF0.
  t.r(1)[32] = 0xF0;
  t.Choose("FrequencyStepComboBox", "50kHz ");
  EXPECT_EQ(t.r(1)[32], 0xF9);
  t.Choose("VoiceEncryptionComboBox", "Basic 3 ");
  // Only the low six bits of byte 2 are checked; choosing "None " clears them again.
  EXPECT_EQ(t.r(1)[2] & 0x3F, 0x12);
  t.Choose("VoiceEncryptionComboBox", "None ");
  EXPECT_EQ(t.r(1)[2] & 0x3F, 0);
  t.Choose("DCDMSwitchComboBox", "MS ");
  EXPECT_EQ((t.r(1)[31] >> 3) & 3, 2);
  t.Choose("CTCSS_DCS_DecodeComboBox", "None");
  // Choosing "None" writes 0xFFFF to the two bytes at offset 24.
  EXPECT_EQ(ReadU16(t.r(1) + 24), 0xFFFF);
  t.W<QSlider>("SquelchLevelTrackBar")->setValue(7);
  EXPECT_EQ(t.r(1)[15], 7);
  EXPECT_EQ(t.W<QLabel>("SquelchLevelLabel")->text(), "7 ");
  t.W<QSlider>("TxPowerTrackBar")->setValue(1);
  // Slider position 1 is not stored as it stands: the low two bits of byte 30 read 2.
  EXPECT_EQ(t.r(1)[30] & 3, 2);
}

TEST(VfoPage, ModeRebuildsTheAdmitCriteria) {
  VfoPageFixture t;
  t.Blank(kMDUV390);
  // Written before Open so the page builds its admit list from mode 2 on the first display.
  WriteField(VfoRecord(t.slot(), 0), cf::kMode, 2);
  t.Open();
  auto items = [&] {
    QStringList l;
    auto* c = t.W<QComboBox>("AdmitCriteriaComboBox");
    for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
    return l;
  };
  EXPECT_EQ(items(), (QStringList{"Always ", "Channel Free ", "Colour Code "}));
  QTest::mouseClick(t.W<ToggleSwitch>("ModeToggleSwitch"), Qt::LeftButton);
  EXPECT_EQ(ReadField(t.r(0), cf::kMode), 1u);
  EXPECT_EQ(items(), (QStringList{"Always ", "Channel Free ", "Correct CTCSS / CDCSS "}));
}

TEST(VfoPage, FrequenciesAreClampedSwappedAndNeverWrittenByShowing) {
  VfoPageFixture t;
  t.Blank(kMDUV390);
  // These two bytes bound the clamp tested below: a typed 300 lies between 174 and 400 and is
  // stored as 174.00000.
  t.slot().image[0x136] = 0;  // 136-174 MHz
  t.slot().image[0x137] = 2;  // 400-480 MHz
  // Out of band, erased and "01 00 00 00" frequencies: shown, not stored.
  const uint8_t out_of_band[4] = {0x00, 0x00, 0x00, 0x90};
  // Record B gets an out-of-band receive frequency and an erased transmit frequency, record A the
  // value 1; each is displayed (A as empty text, B as 900.00000) but none may be rewritten.
  std::memcpy(t.r(1) + 16, out_of_band, 4);
  std::memset(t.r(1) + 20, 0xFF, 4);
  WriteU32(t.r(0) + 16, 1);
  const std::vector<uint8_t> before = t.slot().image;
  t.Open();
  EXPECT_EQ(t.W<QLineEdit>("RxFrequencyEdit")->text(), "");
  QTest::mouseClick(t.W<ToggleSwitch>("VFOToggleSwitch"), Qt::LeftButton);
  EXPECT_EQ(t.W<QLineEdit>("RxFrequencyEdit")->text(), "900.00000");
  QTest::mouseClick(t.W<ToggleSwitch>("VFOToggleSwitch"), Qt::LeftButton);
  // Redisplaying the frequencies must also leave the image as it was.
  t.page->RedisplayFrequencies();
  EXPECT_EQ(t.slot().image, before) << "showing a record never writes";

  t.TypeFrequency("RxFrequencyEdit", "300");
  // Typing alone stores the clamped value, before Return is pressed, and only into record A.
  EXPECT_EQ(VfoFrequencyText(t.r(0), false, '.'), "174.00000");
  EXPECT_EQ(std::vector<uint8_t>(t.r(1), t.r(1) + 64),
            std::vector<uint8_t>(before.begin() + t.slot().vfos + 64, before.begin() + t.slot().vfos + 128));
  QTest::keyClick(t.W<QLineEdit>("RxFrequencyEdit"), Qt::Key_Return);
  // Return replaces the typed text with the stored, clamped value.
  EXPECT_EQ(t.W<QLineEdit>("RxFrequencyEdit")->text(), "174.00000");

  t.TypeFrequency("RxFrequencyEdit", "145.5");
  t.TypeFrequency("TxFrequencyEdit", "145");
  t.W<QPushButton>("SwapRxTxFreqsBitBtn")->click();
  // After the swap receive holds 145 and transmit 145.5, and both edits show those stored values.
  EXPECT_EQ(t.W<QLineEdit>("RxFrequencyEdit")->text(), "145.00000") << "the buttons show what they stored";
  EXPECT_EQ(VfoFrequencyText(t.r(0), false, '.'), "145.00000");
  EXPECT_EQ(VfoFrequencyText(t.r(0), true, '.'), "145.50000");
  QTest::keyClick(t.W<QLineEdit>("TxFrequencyEdit"), Qt::Key_Return);
  QTest::keyClick(t.W<QLineEdit>("RxFrequencyEdit"), Qt::Key_Return);
  // The offset is transmit minus receive: 145.5 - 145 gives +0.50000.
  EXPECT_EQ(t.W<QLabel>("OffsetFrequencyLabel")->text(), "+0.50000");
}

TEST(VfoPage, ContactSelectorSkipsUnusedRecordsAndOtherModelsAreDisabled) {
  VfoPageFixture t;
  t.Blank(kMDUV390);
  for (int i : {0, 1, 3}) MakeContactRecord(ContactRecord(t.slot(), i), Utf8ToUtf16("K" + std::to_string(i + 1)));
  // The contact field holds the record index plus one: record 3 (K4) is stored as 4, and choosing
  // K2 (record 1) stores 2.
  WriteField(t.r(0), cf::kContact, 4);
  t.Open();
  auto* c = t.W<QComboBox>("ContactNameComboBox");
  // Four items even though contact record 2 is unused and skipped.
  ASSERT_EQ(c->count(), 4);
  EXPECT_EQ(c->itemText(3), "K4");
  EXPECT_EQ(c->currentText(), "K4");
  t.Choose("ContactNameComboBox", "K2");
  EXPECT_EQ(ReadField(t.r(0), cf::kContact), 2u);

  t.Blank(kMD390);
  t.page->Reload();
  Settle();
  // On a blank MD390 codeplug the page turns disabled and empties its editors instead of keeping
  // the previous values.
  EXPECT_FALSE(t.page->isEnabled());
  EXPECT_EQ(t.W<QLineEdit>("RxFrequencyEdit")->text(), "");
  EXPECT_EQ(t.W<QComboBox>("ContactNameComboBox")->currentIndex(), -1);
}

TEST(VfoPage, RealCodeplug) {
  VfoPageFixture t;
  t.Real("yeyus_MD2017-G0NEF-UK.rdt");
  const std::vector<uint8_t> before = t.slot().image;
  t.Open();
  EXPECT_TRUE(t.page->isEnabled());
  // Opening and showing a real codeplug must leave its bytes unchanged.
  EXPECT_EQ(t.slot().image, before);
  SaveShot(*t.page, "10-vfo.png");
}

}  // namespace
}  // namespace varnholt
