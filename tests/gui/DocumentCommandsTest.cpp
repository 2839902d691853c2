// File > Export / Import codeplug document, Convert to model and Compare with, as a person uses
// them: answers come from scripted dialogs, results are checked in the slots and the windows.
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTest>
#include <QTreeWidget>
#include <cstdlib>
#include <deque>

#include "app/CompareDialog.h"
#include "app/DocumentCommands.h"
#include "app/TabStrip.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "document/DocumentFields.h"
#include "editors/EditorPage.h"
#include "editors/ListPage.h"
#include "gui/MainWindowFixture.h"

namespace varnholt {
namespace {

// Each dialog question is answered from its own queue, which the test fills before it triggers the
// command. An empty queue gives a neutral answer: an empty file name, model 0 or slot -1.
class ScriptedDocumentDialogs final : public DocumentDialogs {
 public:
  // Each call takes one answer from the front of its queue, so a test pushes answers in the order
  // the command asks its questions.
  std::deque<QString> open_names, save_names;
  std::deque<int> models, slot_picks;
  QString OpenDocumentName(QWidget*, const QString&) override { return Take(open_names, QString()); }
  QString SaveDocumentName(QWidget*, const QString&) override { return Take(save_names, QString()); }
  int PickModel(QWidget*, const QString&) override { return Take(models, 0); }
  int PickSlot(QWidget*, const QStringList&) override { return Take(slot_picks, -1); }

 private:
  // Returns and removes the front answer, or returns `none` when the queue is empty, so a question
  // the test did not script still gets an answer and does not block.
  template <typename T>
  static T Take(std::deque<T>& q, T none) {
    if (q.empty()) return none;
    T v = q.front();
    q.pop_front();
    return v;
  }
};

// Screenshots for a person to look at, when VARNHOLT_SHOTS names a folder.
void Shot(QWidget* w, const char* name) {
  // Saves only when the variable is set. The result of save is not checked, so a picture that
  // cannot be written never fails a test.
  if (const char* dir = std::getenv("VARNHOLT_SHOTS")) w->grab().save(QString(dir) + "/" + name);
}

// Every test gets a fresh temporary folder and a harness whose settings file lives in that folder,
// so no state carries over between tests.
class DocumentCommandsTest : public ::testing::Test {
 protected:
  test::TempDir dir;
  test::MainWindowHarness h{dir.file("varnholt.ini")};
  ScriptedDocumentDialogs dialogs;
  MainWindow* w = nullptr;
  DocumentCommands* docs = nullptr;

  void SetUp() override {
    w = &h.Start();
    docs = w->documents();
    ASSERT_NE(docs, nullptr);
    // Set before any command is triggered, so every file, model and slot question goes to the
    // scripted queues and not to real dialogs.
    docs->SetDialogs(&dialogs);
  }
  // The slot is selected first so that the file loads into it; later tests read `slot_list` at the
  // same index they opened.
  void Open(int slot, const char* name) {
    w->SelectSlot(slot);
    ASSERT_TRUE(w->OpenFileCommand(QString::fromStdString(test::TestDataPath(std::string("codeplugs/") + name))));
  }
  // Emitting aboutToShow lets the menu refresh its enabled states, as it does when a person opens
  // it. The action is looked up among the menu's children by object name, then in its action list.
  // The enabled check makes a disabled command fail the test instead of silently doing nothing.
  void Trigger(const char* action) {
    QMenu* file = docs->fileMenu();
    emit file->aboutToShow();
    QAction* a = file->findChild<QAction*>(action);
    if (!a)
      for (QAction* x : file->actions())
        if (x->objectName() == action) a = x;
    ASSERT_NE(a, nullptr) << action;
    ASSERT_TRUE(a->isEnabled()) << action;
    a->trigger();
  }
};

TEST_F(DocumentCommandsTest, FileMenuComesFirstWithTheFourCommands) {
  QList<QAction*> menus = w->menuBar()->actions();
  ASSERT_FALSE(menus.isEmpty());
  EXPECT_EQ(menus.first()->menu(), docs->fileMenu());
  // The document commands, after the window's own file commands.
  const QStringList documents = {"ExportDocumentAction", "ImportDocumentAction", "ConvertToModelAction",
                                 "CompareWithAction"};
  // Only the four document actions are collected, in menu order, so the window's other file
  // commands around them do not affect the comparison.
  QStringList texts;
  for (QAction* a : docs->fileMenu()->actions())
    if (documents.contains(a->objectName())) texts << a->text();
  EXPECT_EQ(texts, (QStringList{"Export codeplug document..", "Import codeplug document..", "Convert to model..",
                                "Compare with.."}));
  // With nothing open only the import can run.
  emit docs->fileMenu()->aboutToShow();
  // The menu is refreshed again before the enabled states are read, because the states are set
  // when the menu is about to show.
  for (QAction* a : docs->fileMenu()->actions())
    if (documents.contains(a->objectName()))
      EXPECT_EQ(a->isEnabled(), a->objectName() == "ImportDocumentAction") << a->objectName().toStdString();
}

TEST_F(DocumentCommandsTest, ExportThenImportIntoAFreeSlotGivesTheSameCodeplug) {
  Open(0, "barc_BARC_ver1.6.0.rdt");
  std::string doc = dir.file("barc.yaml");
  dialogs.save_names.push_back(QString::fromStdString(doc));
  Trigger("ExportDocumentAction");
  ASSERT_FALSE(test::ReadFileBytes(doc).empty());
  dialogs.open_names.push_back(QString::fromStdString(doc));
  Trigger("ImportDocumentAction");
  EXPECT_EQ(h.prompter.Count("error"), 0) << h.prompter.Last();
  // Into slot 2, the first free one, which is now shown.
  EXPECT_EQ(h.workspace.selected_slot, 1);
  const Codeplug& a = h.workspace.slot_list[0];
  const Codeplug& b = h.workspace.slot_list[1];
  EXPECT_EQ(b.model, kMDUV390);
  EXPECT_TRUE(h.workspace.IsModified(1));
  // The whole image is compared byte for byte.
  EXPECT_EQ(a.image, b.image);  // the UV class carries no CRC to refresh
}

TEST_F(DocumentCommandsTest, ExportOfACodeplugWithPasswordsAsksFirst) {
  Open(0, "barc_BARC_ver1.6.0.rdt");
  // A nonzero byte here makes the export ask a question first. The first answer, false, writes no
  // file and shows "Not exported"; the second answer, true, writes the file.
  h.workspace.slot_list[0].image[0x22C1] = 0x12;  // a radio programming password
  std::string doc = dir.file("barc.yaml");
  dialogs.save_names.push_back(QString::fromStdString(doc));
  // One answer is queued for each run; `Count("ask")` confirms that exactly one question was
  // asked.
  h.prompter.answers = {false};
  Trigger("ExportDocumentAction");
  EXPECT_EQ(h.prompter.Count("ask"), 1);
  EXPECT_FALSE(std::filesystem::exists(doc));
  EXPECT_EQ(w->statusBar()->currentMessage(), "Not exported");
  h.prompter.answers = {true};
  Trigger("ExportDocumentAction");
  EXPECT_TRUE(std::filesystem::exists(doc));
}

TEST_F(DocumentCommandsTest, ImportOfABrokenDocumentShowsLinesAndChangesNothing) {
  std::string doc = dir.file("broken.yaml");
  std::string text = "model: MD380\nchannels:\n  - name: A\n    rx_freq: lots\n";
  test::WriteFileBytes(doc, std::vector<uint8_t>(text.begin(), text.end()));
  dialogs.open_names.push_back(QString::fromStdString(doc));
  Trigger("ImportDocumentAction");
  EXPECT_EQ(h.prompter.Count("error"), 1);
  EXPECT_NE(h.prompter.Last().find("broken.yaml:4:14: channel \"A\": rx_freq takes a frequency"), std::string::npos)
      << h.prompter.Last();
  // A failed import leaves every slot unloaded.
  for (const Codeplug& s : h.workspace.slot_list) EXPECT_FALSE(s.loaded());
  // A document without a model asks for one.
  text = "channels:\n  - {name: A, rx_freq: 438.5, tx_freq: 438.5}\n";
  test::WriteFileBytes(doc, std::vector<uint8_t>(text.begin(), text.end()));
  dialogs.open_names.push_back(QString::fromStdString(doc));
  // This answers the model question, which is asked only because the document has no model line.
  dialogs.models.push_back(kMD390);
  Trigger("ImportDocumentAction");
  // With every slot empty, the import lands in slot index 0.
  EXPECT_EQ(h.workspace.slot_list[0].model, kMD390);
  EXPECT_EQ(ChannelName(h.workspace.slot_list[0], 0), u"A");
}

TEST_F(DocumentCommandsTest, ConvertIntoAFreeSlotShowsWhatWasNotCarried) {
  Open(0, "yeyus_MD2017-G0NEF-UK.rdt");
  dialogs.models.push_back(kMD380);
  Trigger("ConvertToModelAction");
  // The conversion goes to the first free slot, index 1, which then becomes the selected slot.
  EXPECT_EQ(h.workspace.selected_slot, 1);
  EXPECT_EQ(h.workspace.slot_list[1].model, kMD380);
  QDialog* report = docs->conversionReport();
  ASSERT_NE(report, nullptr);
  EXPECT_TRUE(report->isVisible());
  EXPECT_EQ(report->windowTitle(), "Converted to MD380");
  QString losses = docs->conversionReportText()->toPlainText();
  // Channels whose frequency lies outside the target model's bands are listed by name, with their
  // frequency.
  EXPECT_TRUE(losses.contains("channel \"V CT WORLD\": not carried: 145.03750 MHz is outside the bands of the MD380"));
  EXPECT_TRUE(report->findChild<QLabel*>("ConversionSummary")->text().contains("Not carried ("));
  // The zones left empty by channels that did not go, and long lines wrapped, not cut.
  EXPECT_TRUE(losses.contains("zone \"GB7CT Tring 2m\": left empty: its channels are not carried"));
  // WidgetWidth makes long report lines wrap at the window edge instead of being cut off.
  EXPECT_EQ(docs->conversionReportText()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
  Shot(report, "conversion-report.png");
}

TEST_F(DocumentCommandsTest, CompareListsDifferencesFiltersByBlockAndGoesToTheRecord) {
  Open(0, "yeyus_usa_codeplug.rdt");
  Open(1, "yeyus_04_Oct_2017.rdt");
  Open(2, "yeyus_usa_codeplug.rdt");
  // Slot 3 differs from slot 1 in one channel's receive frequency.
  ASSERT_TRUE(SetChannelFrequencyText(h.workspace.slot_list[2], std::vector<int>{5}, false, "438.525"));
  w->SelectSlot(0);
  // The pick is an index into the other slots offered from slot 1, here slots 2 and 3, so 1
  // selects slot 3.
  dialogs.slot_picks.push_back(1);  // the second of slots 2 and 3
  Trigger("CompareWithAction");
  CompareDialog* c = docs->compareDialog();
  ASSERT_TRUE(c->isVisible());
  // Exactly one row is expected: the channel frequency changed above.
  ASSERT_EQ(c->differencesList()->topLevelItemCount(), 1);
  QTreeWidgetItem* item = c->differencesList()->topLevelItem(0);
  EXPECT_EQ(item->text(0), "channels");
  EXPECT_EQ(item->text(2), "rx_freq");
  // Column 3 holds the current slot's value and column 4 holds the compared slot's value.
  EXPECT_EQ(item->text(3), "437.00000");
  EXPECT_EQ(item->text(4), "438.52500");
  // A double-click shows the channel on the Channels page of slot 1.
  emit c->differencesList()->itemDoubleClicked(item, 0);
  // Events are processed twice so that later steps of the jump to the record have run before the
  // page and row are checked.
  QApplication::processEvents();
  QApplication::processEvents();
  EXPECT_EQ(h.workspace.selected_slot, 0);
  EXPECT_EQ(w->pageControl()->currentIndex(), kPageChannels);
  RecordListView* list = MainRecordList(w->page(kPageChannels));
  ASSERT_NE(list, nullptr);
  // Row 5 is the channel whose frequency was changed.
  EXPECT_EQ(list->currentIndex().row(), 5);

  // The MD-390 codeplug: many differences, filtered to one block.
  dialogs.slot_picks.push_back(0);
  Trigger("CompareWithAction");
  // The full count is taken before filtering so the filtered count can be checked as a proper
  // subset.
  const int all = c->differencesList()->topLevelItemCount();
  EXPECT_GT(all, 100);
  // The block filter stores each block's key as item data. The check `> 0` also rules out the
  // entry at index 0.
  int zones = c->blockFilter()->findData("zones");
  ASSERT_GT(zones, 0);
  c->blockFilter()->setCurrentIndex(zones);
  const int only = c->differencesList()->topLevelItemCount();
  EXPECT_GT(only, 0);
  EXPECT_LT(only, all);
  // After filtering, every remaining row must belong to the zones block.
  for (int i = 0; i < only; ++i) EXPECT_EQ(c->differencesList()->topLevelItem(i)->text(0), "zones");
  EXPECT_TRUE(c->summary()->text().contains("difference(s) between Slot 1"));
  Shot(c, "compare.png");
}

// The Compare window speaks from the current slot: what it holds and the other does not is
// added; a renamed channel is one rename, whatever lists name it.
TEST_F(DocumentCommandsTest, CompareShowsTheCurrentSlotsSide) {
  Open(0, "yeyus_usa_codeplug.rdt");
  Open(1, "yeyus_usa_codeplug.rdt");
  Codeplug& current = h.workspace.slot_list[0];
  // The contact count is used as the index of the next record, so the new contact goes after the
  // existing ones.
  const int contacts = CountContacts(current);
  MakeContactRecord(ContactRecord(current, contacts), u"Only here");
  // Only the current slot's first channel is renamed; slot 2 still holds the original name "DMR
  // Call".
  WriteNameField(ChannelRecord(current, 0) + kChannelNameOffset, u"Renamed");
  w->SelectSlot(0);
  // No slot answer is queued here; the test still expects a comparison against slot 2.
  Trigger("CompareWithAction");
  CompareDialog* c = docs->compareDialog();
  QTreeWidget* list = c->differencesList();
  // Two rows are expected: the added contact and a single rename row, even though other lists also
  // name that channel.
  ASSERT_EQ(list->topLevelItemCount(), 2);
  // The header of column 3 names the current slot, the side the differences are stated from.
  EXPECT_EQ(list->headerItem()->text(3).left(6), "Slot 1");
  QTreeWidgetItem* added = list->topLevelItem(0);
  QTreeWidgetItem* renamed = list->topLevelItem(1);
  EXPECT_EQ(renamed->text(1), "channel \"DMR Call\"");
  EXPECT_EQ(renamed->text(2), "name");
  EXPECT_EQ(renamed->text(3), "\"Renamed\"");
  EXPECT_EQ(renamed->text(4), "\"DMR Call\"");
  EXPECT_EQ(added->text(1), "contact \"Only here\"");
  EXPECT_EQ(added->text(2), "(added)");
  // An added record shows "present" on the current side and nothing on the other side.
  EXPECT_EQ(added->text(3), "present");
  EXPECT_EQ(added->text(4), "");
  // A double-click shows the contact where it is: in the current slot.
  emit list->itemDoubleClicked(added, 0);
  QApplication::processEvents();
  QApplication::processEvents();
  // The contact exists only in the current slot, so the jump stays in slot index 0.
  EXPECT_EQ(h.workspace.selected_slot, 0);
  EXPECT_EQ(w->pageControl()->currentIndex(), kPageContacts);
  Shot(c, "compare-current-side.png");
}

}  // namespace
}  // namespace varnholt
