// The Digi Repeaters page driven as a person would: import, filter, search, sort, add to
// channels with a new zone, delete, a damaged cache at start and the download of both lists.
#include <QComboBox>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <filesystem>

#include "app/SettingsDialog.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ZoneBlock.h"
#include "databases/LocalServer.h"
#include "editors/AddToChannelsDialog.h"
#include "editors/RepeatersPage.h"
#include "gui/FakeCatalogue.h"
#include "gui/GuiFixture.h"
#include "gui/SettingsPagesShots.h"

namespace varnholt {
namespace {

using test::TempDir;

// GUI tests that drive RepeatersPage through its own widgets: file import, country filter, delayed
// search, header sort, adding selected repeaters as channels in a new zone, deletion, a damaged
// cache at start and a download from a local server. Each test builds a fixture, sets up the
// codeplug and workspace, then calls Open, which builds the page on a temporary data directory, so
// cache files land there. After any step that starts background work (opening, importing,
// deleting), Finish waits for it and flushes the page's refresher so the list model shows the
// result. ImportRows and ImportSample feed lists in through the page, and RowOf and Cell read the
// list model's display text.
struct RepeatersPageFixture : test::GuiFixture {
  TempDir dir;
  std::unique_ptr<RepeatersPage> page;

  void Open() {
    // Set before the page is built, because the page reads its cache from this directory when it
    // is constructed.
    workspace.data_directory = dir.path().string();
    page = std::make_unique<RepeatersPage>(ctx);
    test::Show(*page);
    // The cache read starts with the page, so the tests only check the model after it has been
    // applied.
    Finish();
  }
  // The page's worker thread (reading the cache, an import, a deletion) done and applied.
  void Finish() {
    test::Settle();
    page->WaitForDownload();
    // Flushes the refresher last, after the worker is done, so the model reflects everything the
    // worker produced.
    page->refresher()->flush();
  }
  // A list in the registry's layout, rows after its header, imported through the page.
  bool ImportRows(const std::string& rows) {
    const std::string list = dir.file("list.csv");
    // The header line gives the column layout the importer expects; the caller passes only data
    // rows, each ending in a newline.
    const std::string text =
        "num;dmrid;callsign;qrg;shift;cc;mix;ctcss;net;city;cnty;country;ctry;lat;lon;longcall\n" + rows;
    test::WriteFileBytes(list, std::vector<uint8_t>(text.begin(), text.end()));
    // A failed import returns false at once, without waiting on a worker.
    if (!page->ImportFile(QString::fromStdString(list), false)) return false;
    Finish();
    return true;
  }
  void ImportSample(const std::string& name) {
    std::string path = test::TestDataPath("databases/" + name);
    // Replaces the file dialog, so clicking Import takes this sample path without asking.
    page->setFileChooser([path] { return QString::fromStdString(path); });
    QTest::mouseClick(page->importButton(), Qt::LeftButton);
    Finish();
  }
  // Finds a repeater by the text in column 1 and returns -1 when it isn't shown, for example after
  // a filter or a deletion.
  int RowOf(int32_t id) {
    for (int r = 0; r < page->listModel()->rowCount(); ++r)
      if (page->listModel()->data(page->listModel()->index(r, 1), Qt::DisplayRole).toString() == QString::number(id))
        return r;
    return -1;
  }
  QString Cell(int row, int column) {
    return page->listModel()->data(page->listModel()->index(row, column), Qt::DisplayRole).toString();
  }
};

// "All" shows in the window's language; the browser still reads it as every country.
TEST(RepeatersPageTest, AllCountriesShownTranslatedAndReadAsAll) {
  // The translation includes the trailing space, matching the page's text for this item exactly.
  test::FakeCatalogue catalogue({{"varnholt::RepeatersPage", "All ", "Alle "}});
  RepeatersPageFixture f;
  f.Blank(kMD390);
  f.Open();
  f.ImportSample("md380tools_repeaters.csv");
  EXPECT_EQ(f.page->countryFilter()->itemText(0), "Alle ");
  // 2098 rows means the translated "All" entry at index 0 filters nothing.
  EXPECT_EQ(f.page->listModel()->rowCount(), 2098);
  f.page->countryFilter()->setCurrentText("Greece ");
  f.page->refresher()->flush();
  EXPECT_EQ(f.page->listModel()->rowCount(), 4);
  f.page->countryFilter()->setCurrentIndex(0);
  f.page->refresher()->flush();
  EXPECT_EQ(f.page->listModel()->rowCount(), 2098);
}

TEST(RepeatersPageTest, ImportBrowseAddAndDelete) {
  RepeatersPageFixture f;
  f.Blank(kMD390);
  f.slot().image[0x136] = 2;  // 400-480 MHz
  f.Open();
  // The temporary directory starts with no cache, so the count is 0.
  EXPECT_EQ(f.page->titleLabel()->text(), "DMR amateur repeater list 0 ");
  f.ImportSample("md380tools_repeaters.csv");
  EXPECT_EQ(f.prompter.Last(), "Added 2098 new repeaters \nimported 2098, skipped 44");
  EXPECT_EQ(f.page->titleLabel()->text(), "DMR amateur repeater list 2098 ");
  // A successful import writes the cache file into the data directory.
  EXPECT_TRUE(std::filesystem::exists(f.dir.file("dmr_repeater_database.dat")));

  // Greece only: "No." keeps the place in the whole database.
  f.page->countryFilter()->setCurrentText("Greece ");
  f.page->refresher()->flush();
  EXPECT_EQ(f.page->listModel()->rowCount(), 4);
  // Type a search; it runs after the delay.
  QTest::keyClicks(f.page->searchBox(), "sv1u");
  // Typing only arms the delay; firing it runs the search now instead of waiting on a real timer.
  EXPECT_TRUE(f.page->searchDelay()->pending());
  f.page->searchDelay()->fire();
  f.page->refresher()->flush();
  ASSERT_GE(f.page->listModel()->rowCount(), 1);
  int row = f.RowOf(202100);
  ASSERT_GE(row, 0);
  // Frequencies show with a leading space and five decimals, the shift with three.
  EXPECT_EQ(f.Cell(row, 3), " 439.00000");
  EXPECT_EQ(f.Cell(row, 4), " -7.600");

  // Sort by call sign, then the other way round.
  auto* header = f.page->listView()->horizontalHeader();
  // Clicks the middle of the call sign column's header; a single click sorts ascending.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(2) + 5, header->height() / 2));
  f.page->refresher()->flush();
  EXPECT_EQ(header->sortIndicatorSection(), 2);
  EXPECT_EQ(header->sortIndicatorOrder(), Qt::AscendingOrder);

  // Select SV1U and add it with a new zone.
  row = f.RowOf(202100);
  test::ClickRow(f.page->listView(), row);
  EXPECT_TRUE(f.page->addButton()->isEnabled());
  EXPECT_EQ(f.page->titleLabel()->text(),
            QString("DMR amateur repeater list  1 of %1 selected ").arg(f.page->listModel()->rowCount()));
  int asked = 0;
  // Records how many repeaters the question was asked for and answers with a zone name.
  f.page->setZoneQuestion([&asked](int n) -> std::optional<QString> {
    asked = n;
    return QString("Athens");
  });
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  EXPECT_EQ(asked, 1);
  // One repeater gives two channels, one per time slot, and the new zone is the last one counted.
  EXPECT_EQ(f.prompter.Last(), "Added 2 new channels .. 2 slots per repeater\nZone " +
                                   std::to_string(CountZones(f.slot())) + " holds 2 of them.");
  int used = ChannelUsedCount(f.slot());
  EXPECT_EQ(Utf16ToUtf8(ChannelName(f.slot(), used - 2)), "SV1U S1");
  EXPECT_EQ(Utf16ToUtf8(ChannelName(f.slot(), used - 1)), "SV1U S2");
  // The channels sit at zero-based indices used-2 and used-1, yet the zone lists used-1 and used,
  // so zone members are one-based channel numbers.
  EXPECT_EQ(ZoneMembers(f.slot(), CountZones(f.slot()) - 1, ZoneBank::A), (std::vector<int>{used - 1, used}));

  // A cancelled question adds nothing.
  f.page->setZoneQuestion([](int) { return std::nullopt; });
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  EXPECT_EQ(ChannelUsedCount(f.slot()), used);

  test::SaveShot(*f.page, "repeaters.png");

  // Delete with the key: gone from the list, the database and the cache.
  test::ClickRow(f.page->listView(), f.RowOf(202100));
  // The Delete key is pressed in the list view; the deletion runs on the worker, hence Finish.
  QTest::keyClick(f.page->listView(), Qt::Key_Delete);
  f.Finish();
  EXPECT_EQ(f.RowOf(202100), -1);
  EXPECT_EQ(f.page->database().size(), 2097u);
  // Reloading the file independently shows the deletion was written to the cache, not just to
  // memory.
  RepeaterDatabase cached;
  cached.LoadRepeaterDatabaseFile(f.dir.file("dmr_repeater_database.dat"));
  EXPECT_EQ(cached.size(), 2097u);
}

TEST(RepeatersPageTest, DamagedCacheIsSetAsideAndSaidOnce) {
  RepeatersPageFixture f;
  // 100 bytes that are not a readable cache, written before Open so the page meets them at start.
  test::WriteFileBytes(f.dir.file("dmr_repeater_database.dat"), std::vector<uint8_t>(100, 0xAB));
  f.Open();
  // Exactly one warning, even though the cache is read only once here.
  EXPECT_EQ(f.prompter.Count("warning"), 1);
  EXPECT_NE(f.prompter.Last().find("set aside as"), std::string::npos) << f.prompter.Last();
  // The bad file is renamed with a .damaged suffix rather than deleted.
  EXPECT_TRUE(std::filesystem::exists(f.dir.file("dmr_repeater_database.dat.damaged")));
  EXPECT_TRUE(f.page->database().empty());
  // Without a codeplug the selection cannot become channels.
  f.ImportSample("sample_rptrs_200.csv");
  test::ClickRow(f.page->listView(), 0);
  // No Blank call was made in this test, so even an answered question cannot add channels.
  f.page->setZoneQuestion([](int) { return QString(); });
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  EXPECT_EQ(f.prompter.Last(), "No codeplug to add channels to.");
}

TEST(RepeatersPageTest, DownloadFetchesBothLists) {
  test::LocalServer server(false);
  auto sample = [](const char* name) {
    auto b = test::ReadFileBytes(test::TestDataPath(std::string("databases/") + name));
    return std::string(b.begin(), b.end());
  };
  server.Route("/status/rptrs.csv", {200, {{"Content-Type", "text/csv"}}, sample("sample_rptrs_200.csv")});
  server.Route("/rptr-by-id.php", {200, {{"Content-Type", "text/csv"}}, sample("md380tools_repeaters.csv")});
  RepeatersPageFixture f;
  // The workspace URLs must point at the local server before Open builds the page.
  f.workspace.urls[kUrlHttpRepeater1] = server.Url("/status/rptrs.csv");
  f.workspace.urls[kUrlHttpRepeater2] = server.Url("/rptr-by-id.php");
  f.Open();
  QTest::mouseClick(f.page->downloadHttpButton(), Qt::LeftButton);
  EXPECT_TRUE(f.page->downloading());
  // While a download runs, the other download button is disabled; it comes back at the end.
  EXPECT_FALSE(f.page->downloadHttpsButton()->isEnabled());
  f.page->WaitForDownload();
  f.page->refresher()->flush();
  EXPECT_FALSE(f.page->downloading());
  // 2294 is the combined count of new repeaters from both routes' lists.
  EXPECT_EQ(f.page->database().size(), 2294u);
  EXPECT_EQ(f.page->titleLabel()->text(), "DMR amateur repeater list 2294 ");
  EXPECT_NE(f.prompter.Last().find("Added 2294 new repeaters"), std::string::npos) << f.prompter.Last();
  // Each fetched list is kept as a file in the data directory.
  EXPECT_TRUE(std::filesystem::exists(f.dir.file("repeater1_database.csv")));
  EXPECT_TRUE(std::filesystem::exists(f.dir.file("repeater2_database.csv")));
  EXPECT_TRUE(f.page->downloadHttpsButton()->isEnabled());
}

TEST(RepeatersPageTest, PositionFromTheSettingsWindowGivesDistances) {
  RepeatersPageFixture f;
  f.Open();
  ASSERT_TRUE(
      f.ImportRows("1;262100;DB0BER;438.5;-7.6;1;;;BM;Berlin;BE;Germany;DE;52.52;13.40;\n"
                   "2;262200;DB0MUC;439.1;-7.6;1;;;BM;Munich;BY;Germany;DE;48.14;11.58;\n"
                   "3;262300;DB0XX;439.2;-7.6;1;;;BM;Nowhere;BY;Germany;DE;;;\n"));
  // Without the user's own position no distance can be given: the column says which is missing.
  EXPECT_EQ(f.Cell(0, 10), "no own position");
  // The third row has empty latitude and longitude, so it reports missing coordinates instead of a
  // missing own position.
  EXPECT_EQ(f.Cell(2, 10), "no coordinates");
  SettingsDialog settings(f.workspace);
  settings.ShowSettings(nullptr, false);
  // The page only recomputes distances when told; this connection and the emit below stand in for
  // the main window's wiring.
  QObject::connect(&settings, &SettingsDialog::SettingsChanged, f.page.get(), [&f] { f.page->RedisplayFrequencies(); });
  QTest::keyClicks(settings.PositionEdit(), "48.14, 11.58");
  // Typing into the edit updates the workspace at once, before any OK.
  EXPECT_EQ(f.workspace.user_position, "48.14, 11.58");
  EXPECT_EQ(settings.PositionHint()->text(), "48.1400, 11.5800 (JN58SD)");
  emit settings.SettingsChanged();
  // Sort by km: Munich, Berlin, then the repeater without coordinates, which says so.
  int km = 10;
  auto* header = f.page->listView()->horizontalHeader();
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(km) + 5, header->height() / 2));
  f.page->refresher()->flush();
  EXPECT_EQ(f.Cell(0, 2), "DB0MUC");
  // Munich's own coordinates equal the typed position, so its distance is 0.0 km.
  EXPECT_EQ(f.Cell(0, km), "0.0");
  EXPECT_EQ(f.Cell(1, 2), "DB0BER");
  // Only the first three characters are checked, so rounding of the Berlin distance does not
  // matter.
  EXPECT_EQ(f.Cell(1, km).left(3), "503");
  EXPECT_EQ(f.Cell(2, km), "no coordinates");
  // Appending a character makes the text unparseable and the hint says so.
  QTest::keyClicks(settings.PositionEdit(), "x");
  EXPECT_EQ(settings.PositionHint()->text(), "not a position");
}

// The add question as a person answers it: a zone name typed, a contact and a group list
// chosen with the keyboard, OK clicked. Two repeaters with one call sign get distinct names; the
// one the radio cannot hold is named in the status bar, which stays after the boxes closed.
TEST(RepeatersPageTest, AddQuestionOffersContactAndGroupListAndNamesWhatWasSkipped) {
  RepeatersPageFixture f;
  f.Blank(kMD390);
  Codeplug& s = f.slot();
  s.image[0x136] = 2;  // 400-480 MHz
  MakeContactRecord(ContactRecord(s, 0), u"TG 91");
  MakeContactRecord(ContactRecord(s, 1), u"Local 9");
  InitGroupRecord(s, 0, u"Home group");
  const int channels_before = ChannelUsedCount(s);
  // Set by hand because this test builds the page itself inside a main window instead of calling
  // Open.
  f.workspace.data_directory = f.dir.path().string();
  QMainWindow main;
  f.page = std::make_unique<RepeatersPage>(f.ctx);
  main.setCentralWidget(f.page.get());
  main.resize(1300, 700);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  // The page was created directly, so its cache read is waited for here.
  f.Finish();
  ASSERT_TRUE(
      f.ImportRows("1;262100;DB0ABC;438.5;-7.6;1;;;BM;Berlin;BE;Germany;DE;52.52;13.40;\n"
                   "2;262101;DB0ABC;439.1;-7.6;2;;;BM;Potsdam;BB;Germany;DE;52.39;13.06;\n"
                   "3;262102;DB0VHF;145.6;-0.6;1;;;BM;Munich;BY;Germany;DE;48.14;11.58;\n"));
  ASSERT_EQ(f.page->listModel()->rowCount(), 3);
  test::ClickRow(f.page->listView(), 0);
  // Shift-clicking row 2 after row 0 selects all three repeaters.
  test::ClickRow(f.page->listView(), 2, Qt::ShiftModifier);

  bool answered = false;
  // The Add click blocks in the modal dialog, so this zero-delay timer runs inside the dialog's
  // event loop and answers it.
  QTimer::singleShot(0, [&] {
    auto* question = qobject_cast<AddToChannelsDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->contactBox()->currentText(), "None");  // the default
    EXPECT_EQ(question->groupListBox()->currentText(), "None");
    // "None" plus the two contacts created above.
    EXPECT_EQ(question->contactBox()->count(), 3);
    QTest::keyClicks(question->zoneEdit(), "Berlin area");
    question->contactBox()->setFocus();
    // Two Down presses move from "None" past "TG 91" to "Local 9".
    QTest::keyClick(question->contactBox(), Qt::Key_Down);
    QTest::keyClick(question->contactBox(), Qt::Key_Down);
    question->groupListBox()->setFocus();
    QTest::keyClick(question->groupListBox(), Qt::Key_Down);
    EXPECT_EQ(question->contactBox()->currentText(), "Local 9");
    test::SaveShot(*question, "add-to-channels.png");
    // The OK button is found by its object name.
    QTest::mouseClick(question->findChild<QPushButton*>("OKButton"), Qt::LeftButton);
    answered = true;
  });
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  ASSERT_TRUE(answered);

  ASSERT_EQ(ChannelUsedCount(s), channels_before + 4);
  // The second DB0ABC gets "#2" to keep names distinct; DB0VHF at 145.6 MHz gives no channels, so
  // there are four channels from two repeaters.
  const char* names[] = {"DB0ABC S1", "DB0ABC S2", "DB0ABC #2 S1", "DB0ABC #2 S2"};
  for (int i = 0; i < 4; ++i) {
    const int at = channels_before + i;
    EXPECT_EQ(Utf16ToUtf8(ChannelName(s, at)), names[i]);
    // "Local 9" is contact record 1 and is stored as 2, and group list 0 as 1, so 0 is left for
    // None.
    EXPECT_EQ(ReadField(ChannelRecord(s, at), channel_fields::kContact), 2u) << names[i];
    EXPECT_EQ(ReadField(ChannelRecord(s, at), channel_fields::kRxGroup), 1u) << names[i];
  }
  const int zone = CountZones(s) - 1;
  EXPECT_EQ(Utf16ToUtf8(ReadNameField(ZoneRecord(s, zone))), "Berlin area");
  const std::string skipped = "Skipped: DB0VHF 145.60000 MHz / 145.00000 MHz (outside the radio's bands)";
  EXPECT_NE(f.prompter.Last().find(skipped), std::string::npos) << f.prompter.Last();
  // A timeout of zero marks a message that stays until dismissed.
  EXPECT_EQ(f.prompter.shown.back().seconds, 0) << "a result that names what was skipped waits for OK";
  // The same result also goes to the main window's status bar.
  EXPECT_EQ(main.statusBar()->currentMessage().toStdString(), "Added 4 new channels. " + skipped);

  // Cancel adds nothing.
  QTimer::singleShot(0, [] {
    // Escape closes the dialog as a cancel; the cast guards the case where no dialog is up.
    if (auto* question = qobject_cast<AddToChannelsDialog*>(QApplication::activeModalWidget()))
      QTest::keyClick(question, Qt::Key_Escape);
  });
  QTest::mouseClick(f.page->addButton(), Qt::LeftButton);
  EXPECT_EQ(ChannelUsedCount(s), channels_before + 4);
  test::SaveShot(main, "repeaters-added.png");
  // setCentralWidget gave the window ownership of the page, so taking it back stops the window
  // from deleting the page that the unique_ptr also deletes.
  main.takeCentralWidget();  // the fixture owns the page
}

}  // namespace
}  // namespace varnholt
