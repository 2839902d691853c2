/*
 * Opens a real codeplug in the main window, imports a sample user database into the contacts
 * page's browser and a repeater file into the repeaters page, then gives the window its default
 * size. It saves grabs of several tabs as PNG files under /tmp/shots21. Between the grabs it
 * prints the widths of the channels page's editor panel, list and surrounding scroll area, and of
 * the contacts list with its visible column total, to be read by eye. Only the opening of the
 * codeplug is asserted.
 */
#include <QSignalSpy>
#include <QTest>
#include "editors/ContactsPage.h"
#include "editors/DmrIdBrowser.h"
#include "editors/RepeatersPage.h"
#include "gui/MainWindowFixture.h"
#include "app/TabStrip.h"
#include <QTableView>
#include <QScrollBar>
#include <QHeaderView>
#include "editors/ListPage.h"
namespace varnholt {
namespace {
TEST(ScratchShots, Pages) {
  test::TempDir dir;
  test::MainWindowHarness h(dir.file("v.ini"));
  h.workspace.data_directory = dir.file("data");
  MainWindow& w = h.Start();
  ASSERT_TRUE(w.OpenFileCommand(QString::fromStdString(test::TestDataPath("codeplugs/yeyus_usa_codeplug.rdt"))));
  QApplication::processEvents();
  auto shot = [&](int tab, const char* name) {
    w.pageControl()->setCurrentIndex(tab);
    // Events are processed five times, so that work posted while earlier events were handled also
    // runs before the grab.
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    w.grab().save(QString("/tmp/shots21/") + name);
  };
  auto* contacts = static_cast<ContactsPage*>(w.page(7));
  auto* browser = qobject_cast<DmrIdBrowser*>(contacts->databasePanel());
  QSignalSpy done(browser, &DmrIdBrowser::updateFinished);
  browser->ImportFile(QString::fromStdString(test::TestDataPath("databases/sample_radioid_user_200.csv")));
  // Waits up to 20 seconds for updateFinished; the result is not checked, so the shots go ahead
  // either way.
  done.wait(20000);
  auto* rep = static_cast<RepeatersPage*>(w.page(8));
  rep->ImportFile(QString::fromStdString(test::TestDataPath("databases/md380tools_repeaters.csv")), false);
  w.resize(MainWindow::kDefaultWidth, MainWindow::kDefaultHeight);
  shot(12, "channels.png");
  { auto* e = w.page(12)->findChild<QWidget*>("Editors"); printf("editors min %d hint %d width %d\n", e->minimumSizeHint().width(), e->sizeHint().width(), e->width()); auto* l = w.page(12)->findChild<QTableView*>("ListView"); int sum=0; for (int c=0;c<l->model()->columnCount();++c) sum+=l->columnWidth(c); printf("list w %d hint %d viewport %d sum %d\n", l->width(), l->sizeHint().width(), l->viewport()->width(), sum); auto* sc = e->parentWidget()->parentWidget(); printf("scroll %d\n", sc->width()); }
  shot(7, "contacts.png");
  { auto* l = contacts->contactList(); int sum=0; for (int c=0;c<l->model()->columnCount();++c) if(!l->isColumnHidden(c)) sum+=l->columnWidth(c); printf("contacts w %d hint %d viewport %d sum %d vsb %d/%d minsec %d\n", l->width(), l->sizeHint().width(), l->viewport()->width(), sum, l->verticalScrollBar()->sizeHint().width(), l->verticalScrollBar()->width(), l->horizontalHeader()->minimumSectionSize()); }
  shot(3, "buttons.png");
  shot(8, "repeaters.png");
  shot(4, "textmsg.png");
}
}  // namespace
}  // namespace varnholt
