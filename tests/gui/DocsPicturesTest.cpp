// The pictures of docs/, made from the main window as it is today: each test opens a real
// codeplug at the window's first size, goes to a page as a person would and takes the picture.
// With VARNHOLT_DOCS_PICTURES naming the docs folder they are written there (scripts/pictures);
// without it the window is still built and checked, so a picture cannot stop being makeable.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>
#include <QSignalSpy>
#include <QTimer>
#include <QToolButton>

#include "app/MainWindow.h"
#include "app/QtServices.h"
#include "app/TabStrip.h"
#include "editors/BasicPage.h"
#include "editors/ChannelsPage.h"
#include "editors/ContactsPage.h"
#include "editors/DmrIdBrowser.h"
#include "editors/EditorPage.h"
#include "editors/ListPage.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"

namespace varnholt {
namespace {

// A main window whose questions are real message boxes, so that a picture can show one.
struct PictureWindow {
  test::TempDir dir;
  Workspace workspace;
  QtPrompter prompter{"Varnholt"};
  test::CountingBeeper beeper;
  test::FakeKeyboard keyboard;
  test::FakeClock clock;
  test::ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> window;

  MainWindow& Open(const std::string& codeplug, int page) {
    workspace.data_directory = dir.file("data");
    window = std::make_unique<MainWindow>(workspace, prompter, beeper, keyboard, clock, dialogs,
                                          MainWindowOptions{QString::fromStdString(dir.file("v.ini")), "/tmp"});
    prompter.SetParent(window.get());
    window->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return window->StartupDone(); }, 5000));
    // The offscreen screen is smaller than a desktop's: the window's first size.
    window->resize(MainWindow::kDefaultWidth, MainWindow::kDefaultHeight);
    EXPECT_TRUE(window->OpenFileCommand(QString::fromStdString(test::TestDataPath("codeplugs/" + codeplug))));
    window->pageControl()->setCurrentIndex(page);
    test::Settle();
    return *window;
  }
};

void Save(const QPixmap& picture, const char* name) {
  const QString docs = qEnvironmentVariable("VARNHOLT_DOCS_PICTURES");
  ASSERT_FALSE(picture.isNull()) << name;
  if (docs.isEmpty()) return;
  const QString path = QDir(docs).filePath(QString::fromLatin1(name));
  QDir().mkpath(QFileInfo(path).absolutePath());
  EXPECT_TRUE(picture.save(path)) << path.toStdString();
}

// What every picture shows of the window: the menu bar, the whole toolbar, the page asked for.
void ExpectWholeWindow(MainWindow& w, int page, bool radio) {
  EXPECT_TRUE(w.menuBar()->isVisible());
  for (const char* name : {"UndoToolButton", "RedoToolButton", "CheckToolButton", "RadioToolButton"})
    EXPECT_TRUE(w.toolButton(name) && w.toolButton(name)->isVisible()) << name;
  EXPECT_EQ(w.toolButton("RadioToolButton")->isEnabled(), radio);
  EXPECT_EQ(w.pageControl()->currentIndex(), page);
  EXPECT_TRUE(w.pagesVisible());
}

struct PagePicture {
  const char* file;
  const char* codeplug;
  int page;
};

TEST(DocsPictures, Pages) {
  for (const PagePicture& p : {PagePicture{"screenshot.png", "barc_BARC_ver1.6.0.rdt", kPageBasic},
                               PagePicture{"pages/general.png", "barc_BARC_ver1.6.0.rdt", kPageGeneral},
                               PagePicture{"pages/menus.png", "barc_BARC_ver1.6.0.rdt", kPageMenus},
                               PagePicture{"pages/privacy-keys.png", "barc_BARC_ver1.6.0.rdt", kPageVoiceEncryption},
                               PagePicture{"pages/buttons.png", "yeyus_MD2017-G0NEF-UK.rdt", kPageButtons}}) {
    SCOPED_TRACE(p.file);
    PictureWindow pw;
    MainWindow& w = pw.Open(p.codeplug, p.page);
    ExpectWholeWindow(w, p.page, true);
    Save(w.grab(), p.file);
  }
}

TEST(DocsPictures, ChannelsSortedByReceiveFrequency) {
  PictureWindow pw;
  MainWindow& w = pw.Open("yeyus_MD2017-G0NEF-UK.rdt", kPageChannels);
  auto* page = static_cast<ChannelsPage*>(w.page(kPageChannels));
  page->SortBy(ChannelsPage::kRxColumn, false);
  page->refresher()->flush();
  test::Settle();
  ExpectWholeWindow(w, kPageChannels, true);
  Save(w.grab(), "pages/channels.png");
}

TEST(DocsPictures, DigiContactsWithTheDmrIdDatabase) {
  PictureWindow pw;
  MainWindow& w = pw.Open("yeyus_usa_codeplug.rdt", kPageContacts);
  auto* browser = qobject_cast<DmrIdBrowser*>(static_cast<ContactsPage*>(w.page(kPageContacts))->databasePanel());
  ASSERT_NE(browser, nullptr);
  // The page reads its (empty) cache first, as it does at the start.
  EXPECT_TRUE(QTest::qWaitFor([&] { return browser->titleLabel()->text() != "Loading .."; }, 5000));
  // The import's summary is a message box: OK, as a person reads it.
  QTimer answer;
  QObject::connect(&answer, &QTimer::timeout, [] {
    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) box->accept();
  });
  answer.start(50);
  QSignalSpy finished(browser, &DmrIdBrowser::updateFinished);
  browser->ImportFile(QString::fromStdString(test::TestDataPath("databases/sample_radioid_user_200.csv")));
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_TRUE(QTest::qWaitFor([&] { return browser->listView()->model()->rowCount() > 0; }, 5000));
  ExpectWholeWindow(w, kPageContacts, true);
  Save(w.grab(), "pages/digi-contacts.png");
}

// The question the Basic page asks before it stores another band, over the window that asks it.
TEST(DocsPictures, BasicPageBandQuestion) {
  PictureWindow pw;
  MainWindow& w = pw.Open("yeyus_usa_codeplug.rdt", kPageBasic);
  ExpectWholeWindow(w, kPageBasic, true);
  auto* page = static_cast<BasicPage*>(w.page(kPageBasic));
  QComboBox* band = page->FrequencyRangeAComboBox();
  const int target = band->findText("136MHz .. 174MHz ");
  ASSERT_GE(target, 0);
  QPixmap shot;
  QString question;
  QTimer::singleShot(300, [&] {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) return;
    question = box->text();
    shot = w.grab();
    QPainter painter(&shot);
    const QPixmap inner = box->grab();
    // The offscreen platform draws no window frame: a title strip and a border stand in for it.
    const int title = 24;
    const QRect frame((shot.width() - inner.width()) / 2, (shot.height() - inner.height() - title) / 2, inner.width(),
                      inner.height() + title);
    painter.fillRect(frame.adjusted(0, 0, 0, -inner.height()), box->palette().color(QPalette::Mid));
    painter.drawText(frame.adjusted(8, 0, 0, -inner.height()), Qt::AlignVCenter | Qt::AlignLeft, box->windowTitle());
    painter.drawPixmap(frame.left(), frame.top() + title, inner);
    painter.setPen(box->palette().color(QPalette::Dark));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    painter.end();
    box->button(QMessageBox::No)->click();
  });
  // Chosen from the open list with the keyboard; No then leaves the band as it was.
  band->setFocus();
  QTest::keyClick(band, Qt::Key_F4);
  QAbstractItemView* view = band->view();
  ASSERT_TRUE(view->isVisible());
  while (view->currentIndex().row() != target)
    QTest::keyClick(view, view->currentIndex().row() < target ? Qt::Key_Down : Qt::Key_Up);
  QTest::keyClick(view, Qt::Key_Return);
  test::Settle();
  EXPECT_TRUE(question.startsWith("Change frequency range A to 136MHz .. 174MHz?")) << question.toStdString();
  Save(shot, "pages/basic-band-question.png");
}

}  // namespace
}  // namespace varnholt
