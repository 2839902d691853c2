// Records between slots through the clipboard, and the Import / Export buttons, driven as a
// person would in the main window.
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <filesystem>

#include "app/TabStrip.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/ZoneBlock.h"
#include "editors/ChannelsPage.h"
#include "editors/ContactsPage.h"
#include "editors/ListPage.h"
#include "editors/MemberListPage.h"
#include "editors/RecordTransfer.h"
#include "gui/GuiFixture.h"
#include "gui/MainWindowFixture.h"

namespace varnholt {
namespace {

using test::ClickRow;
using test::Settle;

// Test codeplugs live under codeplugs/ in the test data directory.
std::string RealPlug(const char* name) {
  return test::TestDataPath(std::string("codeplugs/") + name);
}

// The slot is selected first so the Open button loads into it. The fake dialog gets the path
// before the click, and Settle lets the load finish.
void Open(test::MainWindowHarness& h, int slot, const char* name) {
  h.window->SelectSlot(slot);
  h.dialogs.open_names = {QString::fromStdString(RealPlug(name))};
  QTest::mouseClick(h.window->toolButton("OpenToolButton"), Qt::LeftButton, {}, QPoint(8, 8));
  Settle();
}

// Exact text match against the menu's own actions; returns nullptr when none matches.
QAction* MenuAction(QMenu* menu, const QString& text) {
  for (QAction* a : menu->actions())
    if (a->text() == text) return a;
  return nullptr;
}

// The first two records of slot 0 copied on a member page and pasted into slot 1.
TEST(ClipboardBetweenSlots, ZonesScanListsAndGroupLists) {
  test::TempDir dir;
  test::MainWindowHarness h(dir.file("v.ini"));
  MainWindow& w = h.Start();
  Open(h, 0, "barc_BARC_ver1.6.0.rdt");
  Open(h, 1, "yeyus_usa_codeplug.rdt");
  // Each pass copies from slot 0 and pastes into slot 1 with the same page object, which shows
  // whichever slot is selected.
  for (int index : {kPageZones, kPageScanLists, kPageRxGroups}) {
    SCOPED_TRACE(index);
    w.SelectSlot(0);
    w.pageControl()->setCurrentIndex(index);
    Settle();
    auto* page = qobject_cast<MemberListPage*>(w.page(index));
    ASSERT_NE(page, nullptr);
    // Up to two records; a page holding one record copies just that one.
    const int copied = std::min(page->recordList()->model()->rowCount(), 2);
    ASSERT_GE(copied, 1);
    ClickRow(page->recordList(), 0);
    // Shift-click extends the selection to rows 0 and 1.
    if (copied == 2) ClickRow(page->recordList(), 1, Qt::ShiftModifier);
    // Column 2 of the first copied row, used to recognise it after pasting.
    QString first = page->recordList()->model()->index(0, 2).data().toString();
    page->popup()->copy->trigger();

    w.SelectSlot(1);
    Settle();
    int before = page->recordList()->model()->rowCount();
    // The pasted records follow the existing ones. With before = 10 and two copied, rows 10 and 11
    // are new, row 10 matches first, and row 10 is selected.
    page->PasteClick();
    Settle();
    EXPECT_EQ(page->recordList()->model()->rowCount(), before + copied);
    EXPECT_EQ(page->recordList()->model()->index(before, 2).data().toString(), first);
    EXPECT_EQ(SelectedRows(page->recordList()).front(), before);
    EXPECT_TRUE(h.workspace.IsModified(1));
  }
  // A UV zone pasted into the MD-380 codeplug kept bank A members 1-16 at most, all valid.
  const Codeplug& small = h.workspace.slot_list[1];
  // Only the first pass adds zones, so the last zone is the last one pasted.
  int pasted = CountZones(small) - 1;
  // Each bank A member must name a channel number that exists in the target codeplug.
  for (int m : ZoneMembers(small, pasted, ZoneBank::A)) EXPECT_LE(m, ChannelUsedCount(small));
  // No error box appeared during any of the pastes.
  EXPECT_EQ(h.prompter.Count("error"), 0);
}

TEST(ClipboardBetweenSlots, ChannelsAndContactsAndAForeignBlock) {
  test::TempDir dir;
  test::MainWindowHarness h(dir.file("v.ini"));
  MainWindow& w = h.Start();
  Open(h, 0, "yeyus_MD2017-G0NEF-UK.rdt");
  Open(h, 1, "echicken_default1.rdt");

  w.SelectSlot(0);
  w.pageControl()->setCurrentIndex(kPageChannels);
  Settle();
  auto* channels = qobject_cast<ChannelsPage*>(w.page(kPageChannels));
  // A channel naming a contact the small codeplug does not have.
  int row = 0;
  while (ReadField(ChannelRecord(h.workspace.slot_list[0], row), channel_fields::kContact) < 2) ++row;
  ClickRow(channels->listView(), row);
  // The menu is updated before each trigger, because the enabled state of paste depends on the
  // clipboard and the selected slot.
  channels->UpdatePopupMenu();
  channels->popupMenu()->copy->trigger();
  const std::u16string name = ChannelName(h.workspace.slot_list[0], row);
  w.SelectSlot(1);
  Settle();
  channels->UpdatePopupMenu();
  ASSERT_TRUE(channels->popupMenu()->paste->isEnabled());
  channels->popupMenu()->paste->trigger();
  Settle();
  // The paste lands in channel row 1 of slot 1.
  EXPECT_EQ(ChannelName(h.workspace.slot_list[1], 1), name);
  // The contact it named is not in the small codeplug: none.
  EXPECT_EQ(ReadField(ChannelRecord(h.workspace.slot_list[1], 1), channel_fields::kContact), 0u);

  w.SelectSlot(0);
  w.pageControl()->setCurrentIndex(kPageContacts);
  Settle();
  auto* contacts = qobject_cast<ContactsPage*>(w.page(kPageContacts));
  // This time with the keyboard.
  w.activateWindow();
  ClickRow(contacts->contactList(), 5);
  contacts->contactList()->setFocus();
  QTest::keyClick(contacts->contactList(), Qt::Key_C, Qt::ControlModifier);
  // Ctrl+C put a contact block on the clipboard.
  ASSERT_TRUE(ClipboardOffers(RecordKind::Contact));
  w.SelectSlot(1);
  Settle();
  contacts->contactList()->setFocus();
  QTest::keyClick(contacts->contactList(), Qt::Key_V, Qt::ControlModifier);
  // The pasted contact at row 1 carries the ID of contact 5.
  EXPECT_EQ(ContactId(h.workspace.slot_list[1], 1), ContactId(h.workspace.slot_list[0], 5));

  // Another program's block under our type: refused with the message, the codeplug unchanged.
  auto* foreign = new QMimeData;
  // Nine bytes under the contact MIME type that are not a block this program wrote; the paste must
  // reject them.
  foreign->setData(ClipboardMimeType(RecordKind::Contact), QByteArray("\x01\x02\x03\x04\xff\xff\xff\x7f\x01", 9));
  QApplication::clipboard()->setMimeData(foreign);
  // This snapshot shows that the failed paste wrote nothing.
  const std::vector<uint8_t> before = h.workspace.slot_list[1].image;
  contacts->PasteClick();
  EXPECT_EQ(h.prompter.Last(), "Error: incorrect clipboard format. ");
  EXPECT_EQ(h.workspace.slot_list[1].image, before);
  // After the rejection, the refreshed menu offers no Paste for this clipboard.
  contacts->UpdateMenu();
  EXPECT_FALSE(MenuAction(contacts->popupMenu(), "Paste")->isEnabled());
}

TEST(TransferButtons, ChannelAndContactFilesThroughThePages) {
  test::TempDir dir;
  test::GuiFixture f;
  f.Real("yeyus_04_Oct_2017.rdt");
  ChannelsPage channels(f.ctx);
  test::Show(channels);
  channels.Reload();
  int asked = 0;
  QString answer = QString::fromStdString(dir.file("chan"));
  // Stands in for the file dialog. It counts calls and checks that two filters are offered. It
  // returns the bare name for saving but the .csv name for opening, so export must add the
  // extension itself.
  channels.chooseFile = [&](bool save, const QString&, const QString&, const QStringList& filters, int) {
    ++asked;
    EXPECT_EQ(filters.size(), 2);
    return FileChoice{save ? answer : answer + ".csv", 0};
  };
  const std::vector<uint8_t> before = f.slot().image;
  QTest::mouseClick(channels.findChild<QPushButton*>("ExportButton"), Qt::LeftButton);
  EXPECT_EQ(f.prompter.Last(), "Exported 27 channels to .. \n\n" + dir.file("chan.csv"));
  ASSERT_TRUE(std::filesystem::exists(dir.file("chan.csv")));
  QTest::mouseClick(channels.findChild<QPushButton*>("ImportButton"), Qt::LeftButton);
  EXPECT_EQ(f.prompter.Last(), "Imported 27 channels from .. \n\n" + dir.file("chan.csv") +
                                   "\n\n27 replaced, 0 appended, 0 lines skipped.");
  EXPECT_EQ(asked, 2);
  // Exporting and then importing the same file replaces each of the 27 channels with itself.
  EXPECT_TRUE(f.slot().image == before) << "exported and imported back: not a byte changed";

  // A new channel naming contact 999 of a codeplug with far fewer: appended, its contact cleared,
  // and the message says so.
  std::vector<uint8_t> file = test::ReadFileBytes(dir.file("chan.csv"));
  std::string text(file.begin(), file.end());
  // The second line: the first data row after the header.
  std::string line = text.substr(text.find('\n') + 1);
  line = line.substr(0, line.find('\n'));
  std::vector<std::string> fields;
  // Splits on every comma. The condition a <= size keeps a trailing empty field, and b is clamped
  // to the end when no comma remains.
  for (size_t a = 0, b; a <= line.size(); a = b + 1) {
    b = std::min(line.find(',', a), line.size());
    fields.push_back(line.substr(a, b - a));
  }
  ASSERT_EQ(fields.size(), 52u);
  // Field 0 is the name; a name not yet in the codeplug makes the row an append rather than a
  // replace. Field 28 is the contact.
  fields[0] = "\"Far away\"";
  fields[28] = "\"999\"";
  std::string added = text.substr(0, text.find('\n') + 1);
  for (size_t i = 0; i < fields.size(); ++i) added += (i ? "," : "") + fields[i];
  added += "\n,,,\n";
  test::WriteFileBytes(dir.file("chan.csv"), std::vector<uint8_t>(added.begin(), added.end()));
  QTest::mouseClick(channels.findChild<QPushButton*>("ImportButton"), Qt::LeftButton);
  EXPECT_EQ(f.prompter.Last(),
            "Imported 1 channels from .. \n\n" + dir.file("chan.csv") +
                "\n\n0 replaced, 1 appended, 1 lines skipped.\n1 reference was cleared: it named a "
                "contact, list or emergency system not in use in this codeplug.\n\nStored otherwise "
                "than the file gave them:\nchannel \"Far away\": contact 999 -> 0\n\nSkipped:\nline 3: 3 "
                "fields where 52 belong");
  EXPECT_EQ(ChannelName(f.slot(), 27), u"Far away");
  // Appended after the 27 existing channels at index 27, with its contact stored as 0.
  EXPECT_EQ(ReadField(ChannelRecord(f.slot(), 27), channel_fields::kContact), 0u);
  // Cancelling the dialog does nothing.
  answer.clear();
  // An empty FileChoice acts as a cancelled dialog: nothing is imported and no message is shown.
  channels.chooseFile = [](bool, const QString&, const QString&, const QStringList&, int) { return FileChoice{}; };
  size_t shown = f.prompter.shown.size();
  QTest::mouseClick(channels.findChild<QPushButton*>("ImportButton"), Qt::LeftButton);
  EXPECT_EQ(f.prompter.shown.size(), shown);

  ContactsPage contacts(f.ctx);
  test::Show(contacts);
  contacts.Reload();
  // Checks the initial filter, 0 when saving and 1 when opening, and returns filter 1; the export
  // name "c" then becomes c.csv.
  contacts.chooseFile = [&](bool save, const QString&, const QString&, const QStringList&, int initial) {
    EXPECT_EQ(initial, save ? 0 : 1);
    return FileChoice{QString::fromStdString(dir.file(save ? "c" : "c.csv")), 1};  // the CSV filter
  };
  QTest::mouseClick(contacts.exportButton(), Qt::LeftButton);
  EXPECT_EQ(f.prompter.Last(), "Exported 18 contacts to .. \n\n" + dir.file("c.csv"));
  // One valid contact line and one line of two fields, which is skipped; the message then quotes a
  // correct row as an example.
  std::string csv = "\"99\",\"New one\",\"Private call\",\"Yes\"\n1,x\n";
  test::WriteFileBytes(dir.file("c.csv"), std::vector<uint8_t>(csv.begin(), csv.end()));
  QTest::mouseClick(contacts.importButton(), Qt::LeftButton);
  EXPECT_EQ(f.prompter.Last(), "Imported 1 contacts from .. (1 lines skipped)\n\n" + dir.file("c.csv") +
                                   "\n\nSkipped:\nline 2: 2 fields where at least 4 belong (\"1\",\"TG1 WW\",\"Private "
                                   "Call\",\"No\")");
  // The 18 exported contacts plus the one imported.
  EXPECT_EQ(contacts.contactList()->model()->rowCount(), 19);
}

}  // namespace
}  // namespace varnholt
