// The Basic page's band lists: a band chosen with the mouse is stored after a question, with its
// limits, and undone like any other change.
#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QPainter>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>

#include "app/QtServices.h"
#include "app/TabStrip.h"
#include "app/UndoController.h"
#include "codeplug/ChannelBlock.h"
#include "editors/BasicPage.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"
#include "gui/SettingsPagesShots.h"

namespace varnholt {
namespace {

using namespace test;

// Opens the list (F4), moves to the item and takes it with Enter, as a person picks a band: one
// choice, one question.
void PickFromList(QComboBox* combo, const QString& text) {
  int index = combo->findText(text);
  ASSERT_GE(index, 0) << text.toStdString();
  combo->setFocus();
  QTest::keyClick(combo, Qt::Key_F4);
  QAbstractItemView* view = combo->view();
  ASSERT_TRUE(view->isVisible());
  while (view->currentIndex().row() != index)
    QTest::keyClick(view, view->currentIndex().row() < index ? Qt::Key_Down : Qt::Key_Up);
  QTest::keyClick(view, Qt::Key_Return);
  Settle();
}

std::vector<uint8_t> Bytes(const Codeplug& s, size_t offset, size_t n) {
  return {s.image.begin() + static_cast<ptrdiff_t>(offset), s.image.begin() + static_cast<ptrdiff_t>(offset + n)};
}

TEST(BasicPageBands, AChosenBandIsStoredAfterTheQuestionAndUndone) {
  TempDir dir;
  MainWindowHarness h(dir.file("varnholt.ini"));
  MainWindow& w = h.Start();
  w.NewCommand(kMD380);  // 400-480 MHz
  Codeplug& s = h.workspace.slot_list[0];
  InitChannelRecord(s, 0, u"UHF 1");
  InitChannelRecord(s, 1, u"UHF 2");
  w.undo()->CommitNow();
  const std::vector<uint8_t> before = s.image;
  auto* basic = static_cast<BasicPage*>(w.page(kPageBasic));
  QComboBox* band_a = basic->FrequencyRangeAComboBox();
  EXPECT_FALSE(basic->FrequencyRangeBComboBox()->isEnabled()) << "one band on an MD-380";

  // No (the default) keeps the band and the list shows it again.
  h.prompter.answers = {false};
  PickFromList(band_a, "136MHz .. 174MHz ");
  ASSERT_EQ(h.prompter.Count("ask"), 1);
  EXPECT_EQ(h.prompter.shown.back().text,
            "Change frequency range A to 136MHz .. 174MHz?\n\nChannels outside the new band will not move: 2 "
            "channels will lie outside the radio's bands and keep their frequencies until you change them.");
  EXPECT_EQ(s.image, before);
  EXPECT_EQ(band_a->currentText(), "400MHz .. 480MHz ");

  // Yes stores the code and its limits; the channels stay where they are.
  h.prompter.answers = {true};
  PickFromList(band_a, "136MHz .. 174MHz ");
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(s.image[0x136], 0);
  EXPECT_EQ(Bytes(s, 0x139, 4), (std::vector<uint8_t>{0x60, 0x13, 0x40, 0x17}));
  EXPECT_EQ(ChannelFrequencyText(s, 0, false, '.'), "430.00000");
  EXPECT_EQ(band_a->currentText(), "136MHz .. 174MHz ");
  for (size_t o = 0; o < s.image.size(); ++o)
    if (o != 0x136 && (o < 0x139 || o > 0x13C)) ASSERT_EQ(s.image[o], before[o]) << o;
  // Choosing the stored band again asks nothing.
  PickFromList(band_a, "136MHz .. 174MHz ");
  EXPECT_EQ(h.prompter.Count("ask"), 2);

  // One step, undone from another page: the Basic page comes back and shows the old band.
  w.pageControl()->setCurrentIndex(kPageZones);
  EXPECT_EQ(w.undoAction()->text(), "Undo change basic information");
  w.undoAction()->trigger();
  EXPECT_EQ(s.image, before);
  EXPECT_EQ(w.pageControl()->currentIndex(), kPageBasic);
  EXPECT_EQ(band_a->currentText(), "400MHz .. 480MHz ");
  EXPECT_EQ(w.statusBar()->currentMessage(), "Undone: change basic information");
}

TEST(BasicPageBands, BandBOfADualBandRadio) {
  GuiFixture f;
  f.Blank(kMDUV390);
  BasicPage page(f.ctx);
  Show(page);
  page.Reload();
  ASSERT_TRUE(page.FrequencyRangeBComboBox()->isEnabled());
  f.prompter.answers = {true};
  PickFromList(page.FrequencyRangeBComboBox(), "350MHz .. 400MHz ");
  ASSERT_EQ(f.prompter.Count("ask"), 1);
  EXPECT_EQ(f.prompter.shown.back().text,
            "Change frequency range B to 350MHz .. 400MHz?\n\nChannels outside the new band will not move: none of "
            "them lies outside the radio's bands then.");
  EXPECT_EQ(f.slot().image[0x137], 1);
  EXPECT_EQ(Bytes(f.slot(), 0x13D, 4), (std::vector<uint8_t>{0x00, 0x35, 0x00, 0x40}));
  EXPECT_EQ(f.slot().image[0x136], 2) << "band A untouched";
}

// The question as the window shows it, for a look at it (with VARNHOLT_SHOTS_DIR set).
TEST(BasicPageBands, QuestionShot) {
  if (qEnvironmentVariableIsEmpty("VARNHOLT_SHOTS_DIR")) GTEST_SKIP() << "no VARNHOLT_SHOTS_DIR";
  GuiFixture f;
  f.Real("yeyus_usa_codeplug.rdt");
  QtPrompter prompter("Varnholt");
  PageContext ctx{f.workspace, prompter, f.progress, f.beeper, f.keyboard, f.clock};
  BasicPage page(ctx);
  page.resize(900, 560);
  page.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&page));
  page.Reload();
  prompter.SetParent(&page);
  QPixmap shot;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    shot = page.grab();
    QPainter p(&shot);
    QPixmap question = box->grab();
    // The offscreen platform draws no window frame: a title strip and a border stand in for it.
    const int title = 24;
    QRect frame((shot.width() - question.width()) / 2, (shot.height() - question.height() - title) / 2,
                question.width(), question.height() + title);
    p.fillRect(frame.adjusted(0, 0, 0, -question.height()), box->palette().color(QPalette::Mid));
    p.drawText(frame.adjusted(8, 0, 0, -question.height()), Qt::AlignVCenter | Qt::AlignLeft, box->windowTitle());
    p.drawPixmap(frame.left(), frame.top() + title, question);
    p.setPen(box->palette().color(QPalette::Dark));
    p.drawRect(frame.adjusted(0, 0, -1, -1));
    p.end();
    box->button(QMessageBox::No)->click();
  });
  PickFromList(page.FrequencyRangeAComboBox(), "136MHz .. 174MHz ");
  ASSERT_FALSE(shot.isNull());
  SaveShotPixmap(shot, "basic-band-question.png");
}

}  // namespace
}  // namespace varnholt
