// The DMR ID database on the Digi Contacts page and in the Program Radio window, driven as a
// person would, against a local HTTPS server.
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QSplitter>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTest>
#include <algorithm>
#include <filesystem>

#include "app/ProgramRadioDialog.h"
#include "app/TabStrip.h"
#include "app/UserDatabaseSubsetDialog.h"
#include "codeplug/ContactBlock.h"
#include "databases/LocalServer.h"
#include "editors/ContactsPage.h"
#include "editors/DmrIdBrowser.h"
#include "gui/FakeCatalogue.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"
#include "gui/SettingsPagesShots.h"
#include "radio/SimulatedRadio.h"

namespace varnholt {
namespace {

using test::GuiFixture;
using test::LocalServer;
using test::Settle;

std::string Sample(const std::string& name) {
  auto bytes = test::ReadFileBytes(test::TestDataPath("databases/" + name));
  return std::string(bytes.begin(), bytes.end());
}

// Builds a Contacts page for a blank MD380 codeplug whose DMR ID URLs all point at a local server,
// with its data directory in a temporary directory. The constructor returns only after the first
// cache load has ended, so each test starts from a database that has finished loading.
struct BrowserPage : GuiFixture {
  test::TempDir dir;
  LocalServer server{true};
  std::unique_ptr<ContactsPage> page;
  DmrIdBrowser* browser = nullptr;

  BrowserPage() {
    Blank(kMD380);
    // The cache file dmr_database.dat is written under this directory, which is where the tests
    // look for it and reread it.
    workspace.data_directory = dir.file("data");
    // The HTTPS route serves the 200-row sample, so the first download fills the list with 200
    // IDs. The last-heard route answers with one row, for 2600001 with age 0, which the sort by
    // "Days LH" then puts first.
    server.Route("/static/users.csv", {200, {{"Content-Type", "text/csv"}}, Sample("sample_radioid_user_200.csv")});
    server.Route("/user_by_lh.php", {200, {}, "num;callsign;dmrid;name;age\n1;SQ7LRX;2600001;Adam;0\n"});
    workspace.urls[kUrlHttpsDmrId] = server.Url("/static/users.csv");
    // No route is set for "/gone", so the HTTP button gets a 404 from the server; the first test
    // relies on that failure.
    workspace.urls[kUrlHttpDmrId] = server.Url("/gone");
    workspace.urls[kUrlHttpsLastHeard] = server.Url("/user_by_lh.php");
    page = std::make_unique<ContactsPage>(ctx);
    browser = qobject_cast<DmrIdBrowser*>(page->databasePanel());
    // Downloads check the local server's certificate against this CA file, so the HTTPS route can
    // be fetched.
    browser->download_ca_file = server.ca_file();
    // Zeroed because a single test runs several downloads one after another.
    browser->cooldown_ms = 0;
    test::Show(*page);
    page->Reload();
    Settle();
    // The cache is read on a worker thread.
    if (!browser->DatabaseLoaded()) {
      QSignalSpy loaded(browser, &DmrIdBrowser::updateFinished);
      loaded.wait(20000);
    }
    Settle();
  }
  // Clicks a button that starts a download or import and waits for its end.
  bool Run(QPushButton* button) {
    // The spy is made before the click so that an updateFinished emitted during the click itself
    // is still recorded.
    QSignalSpy finished(browser, &DmrIdBrowser::updateFinished);
    QTest::mouseClick(button, Qt::LeftButton);
    // A timeout counts as a failure, the same as a failed run.
    if (!finished.wait(20000)) return false;
    Settle();
    // The first argument of the first emission is the run's success flag.
    return finished.front().front().toBool();
  }
  QTableView* list() { return browser->listView(); }
  // Reads the display text through the view's model, so it reflects the current search, country
  // filter and sort.
  QString Cell(int row, int column) { return list()->model()->index(row, column).data().toString(); }
};

TEST(DmrIdBrowserPage, DownloadBrowseAndAddToContacts) {
  BrowserPage p;
  ASSERT_NE(p.browser, nullptr);
  // With nothing loaded yet, the count in the title is 0.
  EXPECT_EQ(p.browser->titleLabel()->text(), "DMR Ham Database   0 ");
  // The saved country waits until a database that has it arrives.
  p.browser->SetCountryFilter("Poland ");
  EXPECT_EQ(p.browser->GetCountryFilter(), "All ");
  ASSERT_TRUE(p.Run(p.browser->httpsButton())) << p.prompter.Last();
  EXPECT_EQ(p.browser->GetCountryFilter(), "Poland ");
  EXPECT_EQ(p.browser->titleLabel()->text(), "DMR Ham Database   200 ");
  EXPECT_EQ(p.list()->model()->rowCount(), 200);
  EXPECT_TRUE(std::filesystem::exists(p.dir.file("data/dmr_database.dat")));
  // "All " plus a single country: every entry in the 200-row sample is Polish.
  EXPECT_EQ(p.browser->countryBox()->count(), 2);
  EXPECT_EQ(p.browser->countryBox()->itemText(1), "Poland ");
  EXPECT_EQ(p.prompter.Last(), "Imported 200, skipped 0; added 200 new IDs");

  ASSERT_TRUE(p.Run(p.browser->lastHeardButton()));
  // Clicks five pixels inside the "Days LH" header section to sort by that column. The one
  // last-heard row, with age 0, is expected to come first.
  QTest::mouseClick(p.list()->horizontalHeader()->viewport(), Qt::LeftButton, {},
                    QPoint(p.list()->horizontalHeader()->sectionViewportPosition(4) + 5, 5));  // "Days LH"
  Settle();
  EXPECT_EQ(p.Cell(0, 1), "2600001");
  EXPECT_EQ(p.Cell(0, 4), "0");

  // A failed download says why and changes nothing.
  const auto cache = test::ReadFileBytes(p.dir.file("data/dmr_database.dat"));
  // The HTTP URL answers 404. The run must report failure, name the code, and leave the cache
  // bytes and the 200 rows as they were.
  EXPECT_FALSE(p.Run(p.browser->httpButton()));
  EXPECT_NE(p.prompter.Last().find("HTTP response code 404"), std::string::npos) << p.prompter.Last();
  EXPECT_EQ(test::ReadFileBytes(p.dir.file("data/dmr_database.dat")), cache);
  EXPECT_EQ(p.list()->model()->rowCount(), 200);

  // Search: type, Enter.
  QTest::keyClicks(p.browser->searchBox(), "2600002");
  QTest::keyClick(p.browser->searchBox(), Qt::Key_Return);
  ASSERT_EQ(p.list()->model()->rowCount(), 1);
  EXPECT_EQ(p.Cell(0, 2), "SQ7SCC");
  // Selecting the one hit turns the title into "1 of 1 selected" and enables the Add button.
  test::ClickRow(p.list(), 0);
  EXPECT_EQ(p.browser->titleLabel()->text(), "DMR Ham Database  1 of 1 selected ");
  ASSERT_TRUE(p.browser->addButton()->isEnabled());
  const int before = CountContacts(p.slot());
  QTest::mouseClick(p.browser->addButton(), Qt::LeftButton);
  Settle();
  // The contact list is flushed so the new contact is in the codeplug before it is counted.
  p.page->refresher()->flush();
  ASSERT_EQ(CountContacts(p.slot()), before + 1);
  // The contact name is made from the callsign followed by the name.
  EXPECT_EQ(ContactName(p.slot(), before, false), u"SQ7SCC Arek");
  EXPECT_EQ(ContactId(p.slot(), before), 2600002u);

  // Delete key in the list removes the selection from the database and its cache.
  p.browser->searchBox()->clear();
  QTest::keyClick(p.browser->searchBox(), Qt::Key_Return);
  test::ClickRow(p.list(), 0);
  test::ClickRow(p.list(), 2, Qt::ShiftModifier);
  {
    QSignalSpy deleted(p.browser, &DmrIdBrowser::updateFinished);
    QTest::keyClick(p.list(), Qt::Key_Delete);
    ASSERT_TRUE(deleted.wait(20000));
  }
  // 200 minus the 3 deleted rows gives 197.
  EXPECT_EQ(p.list()->model()->rowCount(), 197);
  // A separate store reads the cache back from disk, which shows the deletion was saved and not
  // only shown.
  DmrIdStore reread(p.dir.file("data"));
  EXPECT_EQ(reread.Load(p.clock).entries, 197u);

  test::SaveShot(*p.page, "dmr-id-browser.png");
}

// "All" shows in the window's language; the browser still reads it as every country.
TEST(DmrIdBrowserPage, AllCountriesShownTranslatedAndReadAsAll) {
  // The fake catalogue translates "All " to "Alle " in the DmrIdBrowser context only for as long
  // as it exists.
  test::FakeCatalogue catalogue({{"varnholt::DmrIdBrowser", "All ", "Alle "}});
  BrowserPage p;
  const std::string file = test::TestDataPath("databases/sample_md380tools_users_200.csv");
  p.browser->choose_import_file = [&] { return QString::fromStdString(file); };
  ASSERT_TRUE(p.Run(p.browser->importButton())) << p.prompter.Last();
  EXPECT_EQ(p.browser->countryBox()->itemText(0), "Alle ");
  EXPECT_EQ(p.browser->GetCountryFilter(), "All ");
  // The md380tools sample gives 201 entries; 54 of them are Greek.
  EXPECT_EQ(p.list()->model()->rowCount(), 201);
  p.browser->SetCountryFilter("Greece ");
  Settle();
  EXPECT_EQ(p.list()->model()->rowCount(), 54);
  p.browser->SetCountryFilter("All ");
  Settle();
  // Choosing "All " from code shows the translated item, and the list goes back to all 201 rows.
  EXPECT_EQ(p.browser->countryBox()->currentText(), "Alle ");
  EXPECT_EQ(p.list()->model()->rowCount(), 201);
}

TEST(DmrIdBrowserPage, ImportSortAndCountryFilter) {
  BrowserPage p;
  const std::string file = test::TestDataPath("databases/sample_md380tools_users_200.csv");
  p.browser->choose_import_file = [&] { return QString::fromStdString(file); };
  ASSERT_TRUE(p.Run(p.browser->importButton())) << p.prompter.Last();
  // The import message reports 201 rows imported and 201 new IDs.
  EXPECT_EQ(p.prompter.Last(), "Imported 201, skipped 0; added 201 new IDs");
  // Setting the combo box text, as a person would, drives the filter. The title then counts only
  // the 54 Greek rows.
  p.browser->countryBox()->setCurrentText("Greece ");
  Settle();
  EXPECT_EQ(p.list()->model()->rowCount(), 54);
  EXPECT_EQ(p.browser->titleLabel()->text(), "DMR Ham Database   54 ");
  // "Callsign" twice: descending.
  auto* header = p.list()->horizontalHeader();
  // The first click sorts callsigns ascending and the second descending. The descending order is
  // checked by comparing the first and last of the 54 rows.
  for (int i = 0; i < 2; ++i) {
    QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, QPoint(header->sectionViewportPosition(2) + 5, 5));
    Settle();
  }
  EXPECT_GT(p.Cell(0, 2).compare(p.Cell(53, 2), Qt::CaseInsensitive), 0);
  // Sorting leaves the country filter as it was.
  EXPECT_EQ(p.browser->GetCountryFilter(), "Greece ");

  p.browser->choose_import_file = [&] {
    return QString::fromStdString(test::TestDataPath("databases/sample_rptrs_200.csv"));
  };
  // The repeater sample is refused as the wrong kind of database, and the Greek view keeps its 54
  // rows.
  EXPECT_FALSE(p.Run(p.browser->importButton()));
  EXPECT_NE(p.prompter.Last().find("Repeater database rather than DMR database"), std::string::npos);
  EXPECT_EQ(p.list()->model()->rowCount(), 54);
}

// The cache is read away from the window: the list says "Loading .." and nothing can change the
// database until it has arrived; a damaged cache is set aside and said once.
TEST(DmrIdBrowserPage, TheCacheArrivesFromAWorkerThread) {
  GuiFixture f;
  test::TempDir dir;
  f.workspace.data_directory = dir.path().string();
  DmrIdDatabase db;
  // The cache is built directly from the 200-row sample before any page exists, so the page's
  // first load has something to read.
  ASSERT_EQ(db.ImportDatabaseText(kImportDetect, Sample("sample_radioid_user_200.csv")).result, 0);
  ASSERT_EQ(db.SaveDmrDatabaseFile(DmrDatabasePath(dir.path().string())), 200);
  // Two passes: first with the cache intact, then with one bit flipped at byte 500 so that an
  // entry checksum fails.
  for (bool damaged : {false, true}) {
    if (damaged) {
      auto bytes = test::ReadFileBytes(DmrDatabasePath(dir.path().string()));
      bytes[500] ^= 1;
      test::WriteFileBytes(DmrDatabasePath(dir.path().string()), bytes);
    }
    // The shared store is dropped so that each new page starts its own load from disk, and earlier
    // prompts are cleared so each pass counts only its own.
    f.workspace.dmr_id_store.reset();
    f.prompter.shown.clear();
    ContactsPage page(f.ctx);
    auto* browser = qobject_cast<DmrIdBrowser*>(page.databasePanel());
    // Right after construction the load is still running, so the title reads "Loading .." and the
    // import and download buttons stay disabled.
    EXPECT_EQ(browser->titleLabel()->text(), "Loading ..");
    if (!damaged) {
      page.resize(1400, 600);
      test::SaveShot(page, "dmr-id-loading.png");
    }
    EXPECT_FALSE(browser->importButton()->isEnabled());
    EXPECT_FALSE(browser->httpsButton()->isEnabled());
    QSignalSpy arrived(browser, &DmrIdBrowser::updateFinished);
    ASSERT_TRUE(arrived.wait(20000));
    EXPECT_TRUE(browser->DatabaseLoaded());
    if (!damaged) {
      EXPECT_EQ(browser->titleLabel()->text(), "DMR Ham Database   200 ");
      EXPECT_TRUE(f.prompter.shown.empty()) << f.prompter.Last();
    } else {
      // A damaged cache yields an empty database, a single warning, and the file kept aside with a
      // ".damaged" suffix.
      EXPECT_EQ(browser->titleLabel()->text(), "DMR Ham Database   0 ");
      EXPECT_EQ(f.prompter.Count("warning"), 1);
      EXPECT_NE(f.prompter.Last().find("The DMR ID database cache is damaged (entry checksum)"), std::string::npos)
          << f.prompter.Last();
      EXPECT_TRUE(std::filesystem::exists(DmrDatabasePath(dir.path().string()) + ".damaged"));
    }
    // Once the load has ended, by either path, the database can change again.
    EXPECT_TRUE(browser->importButton()->isEnabled());
  }
}

// Another copy of the program is saving the cache: the import waits (saying so), then adds to
// what that copy saved instead of writing over it.
TEST(DmrIdBrowserPage, AnImportWaitsForAnotherCopyAndKeepsItsResult) {
  BrowserPage p;
  const std::string cache = DmrDatabasePath(p.dir.file("data"));
  std::filesystem::create_directories(p.dir.file("data"));
  // Holding an exclusive flock on the cache's ".lock" file plays the part of another copy of the
  // program that is saving.
  const int lock = ::open((cache + ".lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  ASSERT_EQ(::flock(lock, LOCK_EX), 0);
  const std::string file = test::TestDataPath("databases/sample_md380tools_users_200.csv");
  p.browser->choose_import_file = [&] { return QString::fromStdString(file); };
  QSignalSpy finished(p.browser, &DmrIdBrowser::updateFinished);
  QTest::mouseClick(p.browser->importButton(), Qt::LeftButton);
  const std::string waiting = "Waiting while another copy of Varnholt updates the DMR ID database ..";
  // Polls in 5 ms steps until the waiting status appears. If the import finishes first, it did not
  // wait for the lock, and the test fails.
  while (std::find(p.progress.statuses.begin(), p.progress.statuses.end(), waiting) == p.progress.statuses.end())
    ASSERT_FALSE(finished.wait(5)) << "the import ended without waiting: " << p.prompter.Last();
  // While the lock is held, the "other copy" writes its own 200 entries to the cache. Closing the
  // descriptor then releases the lock.
  DmrIdDatabase other;
  ASSERT_EQ(other.ImportDatabaseText(kImportDetect, Sample("sample_radioid_user_200.csv")).result, 0);
  ASSERT_EQ(other.SaveDmrDatabaseFile(cache), 200);
  ::close(lock);
  // The signal may already have been recorded between the close and this line; checking the spy
  // first avoids waiting for it a second time.
  if (finished.isEmpty()) ASSERT_TRUE(finished.wait(20000));
  EXPECT_TRUE(finished.front().front().toBool()) << p.prompter.Last();
  // 200 entries from the other copy plus 201 imported gives 401, both in memory and in the file
  // read back.
  EXPECT_EQ(p.browser->store().database().size(), 401u);
  DmrIdDatabase saved;
  EXPECT_EQ(saved.LoadDmrDatabaseFile(cache), 401);
}

TEST(DmrIdBrowserPage, ProgramRadioWritesTheUserDatabase) {
  GuiFixture f;
  test::TempDir dir;
  f.workspace.data_directory = dir.path().string();
  DmrIdDatabase db;
  db.ImportDatabaseText(kImportDetect, Sample("sample_md380tools_users_200.csv"));
  // Apply hands the store's database to the lambda. Moving the imported entries in and returning
  // true makes the store save them, and the test requires that to happen.
  ASSERT_TRUE(DmrIdStoreOf(f.workspace)
                  .Apply(
                      [&db](DmrIdDatabase& cached) {
                        cached = std::move(db);
                        return true;
                      },
                      f.clock)
                  .saved);

  auto bus = std::make_unique<SimulatedBus>(5000);
  // The simulated radio has 0x1000000 bytes (16 MiB) of flash. The image is compared from offset
  // 0x100000 (1 MiB), so the fit text counts the 15 MiB above it.
  auto radio = bus->Add(std::make_shared<SimulatedRadio>(SimulatedRadio::Mode::Normal, 0x1000000));
  ProgramRadioDialog form(f.ctx, std::move(bus));
  int asked = 0;
  // Replaces the subset question with a hook that counts its calls, checks the fit text, and keeps
  // only the Greek entries.
  form.choose_user_database = [&](const UserDatabaseImage& all, const UserDatabaseTarget& target) {
    ++asked;
    EXPECT_EQ(UserDatabaseFitText(all, target), "201 of 201 entries fit in the radio's 15 MiB");
    return std::optional<std::function<bool(const DmrIdEntry&)>>(
        [](const DmrIdEntry& e) { return std::string(EntryText(e.country)) == "Greece"; });
  };
  form.SetSlot(0);
  form.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));
  form.ScanUsbDevices();
  QSignalSpy finished(&form, &ProgramRadioDialog::JobFinished);
  QTest::mouseClick(form.findChild<QPushButton*>("WriteDatabaseRadioBitBtn"), Qt::LeftButton);
  ASSERT_TRUE(finished.wait(20000));
  EXPECT_EQ(asked, 1);
  // The expected image is built separately with the same Greek filter, giving 54 written entries.
  // Its bytes must match the flash starting at 0x100000.
  const UserDatabaseImage expected =
      BuildUserDatabaseImage(DmrIdStoreOf(f.workspace).database().entries(), 0x1000000,
                             [](const DmrIdEntry& e) { return std::string(EntryText(e.country)) == "Greece"; });
  EXPECT_EQ(expected.written, 54u);
  const auto& flash = radio->flash();
  EXPECT_TRUE(std::equal(expected.bytes.begin(), expected.bytes.end(), flash.begin() + 0x100000));
  EXPECT_TRUE(f.prompter.shown.empty()) << f.prompter.Last();
}

TEST(DmrIdBrowserPage, SubsetQuestionOffersCountryAndLastHeard) {
  DmrIdDatabase db;
  db.ImportDatabaseText(kImportDetect, Sample("sample_md380tools_users_200.csv"));
  // Adds last-heard ages of 3 and 40 days for two IDs.
  db.ImportDatabaseText(kImportLastHeard, "1;X;1112001;A;3\n2;Y;1137001;B;40\n");
  // An 8 KiB region past the start of the user database is too small for all 201 lines, so the
  // image is incomplete and the dialog is asked.
  const uint64_t flash = kUserDatabaseStart + 8192;  // room for a few dozen lines only
  const UserDatabaseImage all = BuildUserDatabaseImage(db.entries(), flash);
  ASSERT_FALSE(all.complete());
  UserDatabaseSubsetDialog dialog(all, {UserDatabaseFormat::SpiFlashText, flash}, db, "Greece ");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  EXPECT_TRUE(dialog.fitLabel()->text().endsWith("of 201 entries fit in the radio's 8 KiB"));
  // The current country, Greece, is chosen first, which keeps 54 entries.
  EXPECT_TRUE(dialog.countryButton()->isChecked());  // a database that does not fit: the country first
  // An empty filter means every entry is kept; otherwise the count is the number of entries the
  // filter accepts.
  auto count = [&] {
    auto keep = dialog.Filter();
    return std::count_if(db.entries().begin(), db.entries().end(),
                         [&](const DmrIdEntry& e) { return !keep || keep(e); });
  };
  EXPECT_EQ(count(), 54);
  auto choose = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); };
  choose(dialog.heardButton());
  // 7 days keeps only the age-3 entry. 40 days also keeps the age-40 one, so the limit includes
  // the day itself.
  dialog.daysBox()->setValue(7);
  EXPECT_EQ(count(), 1);
  dialog.daysBox()->setValue(40);
  EXPECT_EQ(count(), 2);
  test::SaveShot(dialog, "user-database-subset.png");
  choose(dialog.allButton());
  EXPECT_EQ(count(), 201);

  // With "All " as the browser's filter, no country is preselected and "all" is the starting
  // choice.
  UserDatabaseSubsetDialog without(all, {UserDatabaseFormat::SpiFlashText, flash}, db, "All ");
  EXPECT_TRUE(without.ChosenCountries().isEmpty());
  EXPECT_TRUE(without.allButton()->isChecked());
}

// The country counts carry no group separator, which the comma decimal sign would turn into
// a decimal: "Canada (1051)", wherever the desktop groups digits.
TEST(DmrIdBrowserPage, SubsetQuestionCountsWithoutGroupSeparators) {
  std::string text;
  for (int i = 0; i < 1051; ++i)
    text += std::to_string(3020000 + i) + ",VE3X" + std::to_string(i) + ",A,,B,ON,Canada,DMR\n";
  DmrIdDatabase db;
  db.ImportDatabaseText(kImportDetect, text);
  const uint64_t flash = kUserDatabaseStart + 8192;
  const QLocale before;
  // The German locale groups 1051 as "1.051". It is the default only while the dialog is built,
  // then restored before the checks.
  QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
  UserDatabaseSubsetDialog dialog(BuildUserDatabaseImage(db.entries(), flash),
                                  {UserDatabaseFormat::SpiFlashText, flash}, db, "Canada ");
  QLocale::setDefault(before);
  ASSERT_EQ(dialog.countryList()->count(), 1);
  EXPECT_EQ(dialog.countryList()->item(0)->text(), "Canada (1051)");
}

// Several countries at once, ticked with the mouse and with the keyboard.
TEST(DmrIdBrowserPage, SubsetQuestionTakesSeveralCountries) {
  DmrIdDatabase db;
  db.ImportDatabaseText(kImportDetect, Sample("sample_md380tools_users_200.csv"));
  const uint64_t flash = kUserDatabaseStart + 8192;
  const UserDatabaseImage all = BuildUserDatabaseImage(db.entries(), flash);
  UserDatabaseSubsetDialog dialog(all, {UserDatabaseFormat::SpiFlashText, flash}, db, "Greece ");
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  QListWidget* list = dialog.countryList();
  // The countries are listed alphabetically with their counts: 54 + 107 + 40 = 201.
  ASSERT_EQ(list->count(), 3);
  EXPECT_EQ(list->item(0)->text(), "Greece (54)");
  EXPECT_EQ(list->item(1)->text(), "Netherlands (107)");
  EXPECT_EQ(list->item(2)->text(), "United States (40)");
  EXPECT_EQ(dialog.ChosenCountries(), QStringList{"Greece"});
  auto count = [&] {
    auto keep = dialog.Filter();
    return std::count_if(db.entries().begin(), db.entries().end(),
                         [&](const DmrIdEntry& e) { return !keep || keep(e); });
  };
  EXPECT_EQ(count(), 54);

  // A click in the check box of the United States.
  QStyleOptionViewItem option;
  option.initFrom(list->viewport());
  option.rect = list->visualItemRect(list->item(2));
  option.features |= QStyleOptionViewItem::HasCheckIndicator;
  const QRect check = list->style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, list);
  QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, check.center());
  EXPECT_EQ(dialog.ChosenCountries(), (QStringList{"Greece", "United States"}));
  // Greece plus the United States gives 54 + 40 = 94.
  EXPECT_EQ(count(), 94);
  EXPECT_TRUE(dialog.fitLabel()->text().endsWith("of 201 entries fit in the radio's 8 KiB"));

  // From the keyboard: type to find the Netherlands, Space ticks it; Space on Greece unticks it.
  list->setFocus();
  // Typing "Neth" moves the current row to the Netherlands, and Space then ticks it; all three
  // countries together give 201.
  QTest::keyClicks(list, "Neth");
  EXPECT_EQ(list->currentRow(), 1);
  QTest::keyClick(list, Qt::Key_Space);
  EXPECT_EQ(dialog.ChosenCountries(), (QStringList{"Greece", "Netherlands", "United States"}));
  EXPECT_EQ(count(), 201);
  // The screenshot is saved only when VARNHOLT_SHOT_DIR is set.
  if (QString dir = qEnvironmentVariable("VARNHOLT_SHOT_DIR"); !dir.isEmpty())
    dialog.grab().save(QDir(dir).filePath("subset-countries.png"));

  // Ticking a country while another choice is made switches to the countries.
  auto choose = [](QRadioButton* b) { QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(8, b->height() / 2)); };
  choose(dialog.allButton());
  EXPECT_EQ(count(), 201);
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Space);  // Greece off
  // Unticking a country leaves "all" chosen; only ticking one, below, switches to the country
  // choice.
  EXPECT_TRUE(dialog.allButton()->isChecked());
  list->setCurrentRow(0);
  QTest::keyClick(list, Qt::Key_Space);  // Greece on again
  EXPECT_TRUE(dialog.countryButton()->isChecked());

  // With none ticked there is nothing to write.
  for (int row : {0, 1, 2}) {
    list->setCurrentRow(row);
    QTest::keyClick(list, Qt::Key_Space);
  }
  EXPECT_TRUE(dialog.ChosenCountries().isEmpty());
  EXPECT_FALSE(dialog.writeButton()->isEnabled());
  choose(dialog.allButton());
  EXPECT_TRUE(dialog.writeButton()->isEnabled());
}

// Whether every button of a pane shows whole: inside the pane, at least its smallest width and
// as wide as its caption.
void ExpectButtonsWhole(QWidget* pane, const char* which) {
  for (QPushButton* b : pane->findChildren<QPushButton*>()) {
    if (!b->isVisibleTo(pane)) continue;
    const QRect at(b->mapTo(pane, QPoint(0, 0)), b->size());
    EXPECT_TRUE(pane->rect().contains(at)) << which << ": " << b->text().toStdString() << " is cut off";
    // A button's own minimum width is used when it is set; otherwise its minimum size hint. The
    // button must also fit its caption.
    const int least = b->minimumWidth() > 0 ? b->minimumWidth() : b->minimumSizeHint().width();
    EXPECT_GE(b->width(), std::max(least, b->fontMetrics().horizontalAdvance(b->text())))
        << which << ": " << b->text().toStdString();
  }
}

// Drags a splitter's handle by the mouse to a point of the splitter.
void DragHandle(QSplitter* split, int to_x) {
  // Handle 1 lies between the splitter's first and second widgets.
  QSplitterHandle* handle = split->handle(1);
  const QPoint grip(handle->width() / 2, handle->height() / 2);
  QTest::mousePress(handle, Qt::LeftButton, {}, grip);
  // The target is given in splitter coordinates and mapped through global coordinates into the
  // handle's own.
  const QPoint target = handle->mapFromGlobal(split->mapToGlobal(QPoint(to_x, split->height() / 2)));
  // The move is sent straight to the handle with the left button held, between the press and the
  // release, so the handle is dragged.
  QMouseEvent move(QEvent::MouseMove, QPointF(target), handle->mapToGlobal(QPointF(target)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(handle, &move);
  QTest::mouseRelease(handle, Qt::LeftButton, {}, target);
  Settle();
}

// At the window's first size the database shows names, towns and countries beside a contact
// list that needs no sideways scrolling; the splitter between them keeps both lists and their
// buttons whole; the buttons say which list they act on.
TEST(DmrIdBrowserPage, BothListsHaveRoomAtTheDefaultWindowSize) {
  test::TempDir dir;
  test::MainWindowHarness h(dir.file("v.ini"));
  h.workspace.data_directory = dir.file("data");
  MainWindow& w = h.Start();
  // The offscreen screen is smaller than a desktop's: give the window its first size.
  w.resize(MainWindow::kDefaultWidth, MainWindow::kDefaultHeight);
  ASSERT_TRUE(w.OpenFileCommand(QString::fromStdString(test::TestDataPath("codeplugs/yeyus_usa_codeplug.rdt"))));
  w.pageControl()->setCurrentIndex(kPageContacts);
  auto* page = static_cast<ContactsPage*>(w.page(kPageContacts));
  auto* browser = qobject_cast<DmrIdBrowser*>(page->databasePanel());
  QSignalSpy finished(browser, &DmrIdBrowser::updateFinished);
  // ImportFile is called directly, without the file dialog, while the page's own first load of the
  // cache may still be running.
  browser->ImportFile(QString::fromStdString(test::TestDataPath("databases/sample_radioid_user_200.csv")));
  ASSERT_TRUE(finished.wait(20000));
  Settle();
  // The import came before the page's first load of the cache, and took its place.
  EXPECT_NE(browser->titleLabel()->text(), "Loading ..");
  EXPECT_TRUE(browser->importButton()->isEnabled());

  QTableView* database = browser->listView();
  // Each column is found by its header caption and must lie wholly within the viewport.
  for (const char* caption : {"Name", "Town/City", "Country"}) {
    int column = -1;
    for (int c = 0; c < database->model()->columnCount(); ++c)
      if (database->model()->headerData(c, Qt::Horizontal).toString() == caption) column = c;
    ASSERT_GE(column, 0) << caption;
    const int left = database->horizontalHeader()->sectionViewportPosition(column);
    EXPECT_GE(left, 0) << caption;
    EXPECT_LE(left + database->columnWidth(column), database->viewport()->width()) << caption << " is cut off";
  }
  EXPECT_EQ(database->horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(page->contactList()->horizontalScrollBar()->maximum(), 0);
  test::SaveShot(w, "digi-contacts.png");

  auto* split = page->findChild<QSplitter*>("ContactsSplitter");
  ASSERT_NE(split, nullptr);
  QWidget* contacts_pane = split->widget(0);
  // Drags the handle to both ends of the splitter. At each end both panes must keep at least their
  // minimum size, a list wider than 100 pixels, and whole buttons.
  for (int to : {0, split->width()}) {
    DragHandle(split, to);
    EXPECT_GE(contacts_pane->width(), contacts_pane->minimumSizeHint().width());
    EXPECT_GE(browser->width(), browser->minimumSizeHint().width());
    EXPECT_GT(page->contactList()->viewport()->width(), 100);
    EXPECT_GT(database->viewport()->width(), 100);
    ExpectButtonsWhole(contacts_pane, "contacts");
    ExpectButtonsWhole(browser, "database");
  }

  EXPECT_EQ(page->importButton()->text(), "Import contacts..");
  EXPECT_EQ(page->exportButton()->text(), "Export contacts..");
  EXPECT_EQ(page->deleteButton()->text(), "Delete contacts");
  EXPECT_EQ(browser->importButton()->text(), "Import database..");
  // The object names are checked alongside the captions, since other code finds these buttons by
  // name.
  EXPECT_EQ(browser->importButton()->objectName(), "ImportDatabaseButton");
  EXPECT_EQ(browser->deleteButton()->text(), "Delete from database");
  EXPECT_EQ(browser->deleteButton()->objectName(), "Delete2BitBtn");
}

}  // namespace
}  // namespace varnholt
