// The window in German and in Spanish: every page of every kind of radio and the main dialogs,
// at the first window size and on a small screen, show no English text that the catalogue
// has a translation slot for, and no control is cut (the same check as for English).
#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QFile>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QSet>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTranslator>
#include <QXmlStreamReader>

#include "app/CheckDialog.h"
#include "app/Language.h"
#include "app/SettingsDialog.h"
#include "app/TabStrip.h"
#include "editors/EditorPage.h"
#include "editors/ListPage.h"
#include "gui/GuiFixture.h"
#include "gui/LayoutCheck.h"
#include "gui/MainWindowFixture.h"
#include "gui/SettingsPagesShots.h"
#include "support/Translate.h"

namespace varnholt {
namespace {

using namespace test;

// What a catalogue holds: its English texts and the translations that are finished.
struct Catalogue {
  QSet<QString> english;
  QSet<QString> translated;
};

QString Normal(QString text) {
  text.remove(QLatin1Char('&'));
  return text.simplified();
}

Catalogue ReadCatalogue(const QString& code) {
  Catalogue c;
  QFile file(QString::fromLatin1(VARNHOLT_SOURCE_DIR) + "/translations/varnholt_" + code + ".ts");
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  QXmlStreamReader xml(&file);
  QString source;
  while (!xml.atEnd()) {
    if (!xml.readNextStartElement()) continue;
    if (xml.name() == QLatin1String("source")) {
      source = xml.readElementText();
    } else if (xml.name() == QLatin1String("translation")) {
      const bool finished = xml.attributes().value("type").isEmpty();
      const QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
      if (!finished) continue;
      c.english.insert(Normal(source));
      c.translated.insert(Normal(text));
    }
  }
  // Sources whose translation is not finished count as English too.
  file.seek(0);
  QXmlStreamReader again(&file);
  while (!again.atEnd())
    if (again.readNextStartElement() && again.name() == QLatin1String("source"))
      c.english.insert(Normal(again.readElementText()));
  return c;
}

// The window's language for the life of the object: Varnholt's catalogue, Qt's, and the core's texts.
class LanguageScope {
 public:
  explicit LanguageScope(const QString& code) {
    loaded_ = LoadCatalogues(code, own_, qt_);
    QApplication::installTranslator(&own_);
    if (!qt_.isEmpty()) QApplication::installTranslator(&qt_);
    TranslateCoreTexts();
  }
  ~LanguageScope() {
    SetTranslator(nullptr);
    QApplication::removeTranslator(&qt_);
    QApplication::removeTranslator(&own_);
  }
  bool loaded() const { return loaded_; }

 private:
  QTranslator own_;
  QTranslator qt_;
  bool loaded_ = false;
};

// Every text a person reads in a window: captions, buttons, titles, tabs, column captions,
// placeholders, tooltips and the menus' actions.
QStringList VisibleTexts(QWidget* root) {
  QStringList texts;
  auto add = [&texts](const QString& t) {
    if (!t.trimmed().isEmpty()) texts << t;
  };
  QList<QWidget*> widgets = root->findChildren<QWidget*>();
  widgets.prepend(root);
  for (QWidget* w : widgets) {
    if (!w->isVisible()) continue;
    add(w->toolTip());
    if (w->isWindow()) add(w->windowTitle());
    if (auto* l = qobject_cast<QLabel*>(w)) add(l->textFormat() == Qt::RichText ? QString() : l->text());
    if (auto* b = qobject_cast<QAbstractButton*>(w)) add(b->text());
    if (auto* g = qobject_cast<QGroupBox*>(w)) add(g->title());
    if (auto* e = qobject_cast<QLineEdit*>(w)) add(e->placeholderText());
    if (auto* box = qobject_cast<QComboBox*>(w)) add(box->currentText());
    if (auto* t = qobject_cast<QTabBar*>(w))
      for (int i = 0; i < t->count(); ++i) add(t->tabText(i));
    if (auto* v = qobject_cast<QTableView*>(w); v && v->model())
      for (int c = 0; c < v->model()->columnCount(); ++c)
        if (!v->horizontalHeader()->isSectionHidden(c)) add(v->model()->headerData(c, Qt::Horizontal).toString());
    for (QAction* a : w->actions()) {
      add(a->text());
      if (a->menu())
        for (QAction* m : a->menu()->actions()) add(m->text());
    }
  }
  return texts;
}

// The texts that are still in English: an English text of the catalogue that is not also the
// finished translation of one.
std::vector<std::string> EnglishLeft(QWidget* root, const Catalogue& c) {
  std::vector<std::string> left;
  for (const QString& t : VisibleTexts(root)) {
    const QString n = Normal(t);
    if (c.english.contains(n) && !c.translated.contains(n)) left.push_back("\"" + t.toStdString() + "\"");
  }
  std::sort(left.begin(), left.end());
  left.erase(std::unique(left.begin(), left.end()), left.end());
  return left;
}

class WindowLanguage : public ::testing::TestWithParam<const char*> {};

TEST_P(WindowLanguage, EveryPageAndDialogIsTranslatedAndUncut) {
  const QString code = QString::fromLatin1(GetParam());
  LanguageScope language(code);
  ASSERT_TRUE(language.loaded()) << "no catalogue for " << GetParam();
  const Catalogue catalogue = ReadCatalogue(code);

  TempDir dir;
  MainWindowHarness h(dir.file("varnholt.ini"));
  MainWindow& w = h.Start();
  struct Plug {
    const char* file;  // a real codeplug, or nullptr for a new one of `model`
    int model;
  };
  const Plug plugs[] = {
      {"barc_BARC_ver1.6.0.rdt", 0}, {"yeyus_usa_codeplug.rdt", 0}, {nullptr, kMD2017}, {nullptr, kMD9600}};
  for (const QSize size : {QSize(MainWindow::kDefaultWidth, MainWindow::kDefaultHeight), QSize(1024, 700)}) {
    w.resize(size);
    Settle();
    for (const Plug& plug : plugs) {
      SCOPED_TRACE(std::string(plug.file ? plug.file : NewModelName(plug.model)) + " at " +
                   std::to_string(size.width()) + " x " + std::to_string(size.height()));
      h.prompter.answers = {true, true};
      if (plug.file)
        ASSERT_TRUE(w.OpenFileCommand(QString::fromStdString(TestDataPath(std::string("codeplugs/") + plug.file))));
      else
        w.NewCommand(plug.model);
      for (int i = 0; i < kPageCount; ++i) {
        if (!w.pageControl()->isTabVisible(i)) continue;
        ShowPage(w, i);
        const std::string page = w.pageControl()->tabText(i).toStdString();
        EXPECT_EQ(Joined(EnglishLeft(&w, catalogue)), "") << page;
        EXPECT_EQ(Joined(LayoutProblems(&w)), "") << page;
        if (page.empty()) continue;
        if (i == kPageChannels && plug.file && std::string(plug.file) == "barc_BARC_ver1.6.0.rdt")
          SaveShot(w, ("language-" + code.toStdString() + "-channels" +
                       (size.width() == MainWindow::kDefaultWidth ? "" : "-small") + ".png")
                          .c_str());
      }
    }
  }

  // The main dialogs.
  w.ShowSettingsWindow();
  Settle();
  EXPECT_EQ(Joined(EnglishLeft(w.settingsDialog(), catalogue)), "") << "Settings";
  EXPECT_EQ(Joined(LayoutProblems(w.settingsDialog())), "") << "Settings";
  w.settingsDialog()->hide();
  w.ShowKeyboardShortcuts();
  Settle();
  for (QWidget* top : QApplication::topLevelWidgets()) {
    if (!top->isVisible() || top == &w) continue;
    EXPECT_EQ(Joined(EnglishLeft(top, catalogue)), "") << top->objectName().toStdString();
    EXPECT_EQ(Joined(LayoutProblems(top)), "") << top->objectName().toStdString();
    top->hide();
  }
  w.CheckCommand();
  Settle();
  if (w.checkDialog()) {
    EXPECT_EQ(Joined(EnglishLeft(w.checkDialog(), catalogue)), "") << "Check";
    w.checkDialog()->hide();
  }
  h.prompter.answers = {false, false, false};
}

INSTANTIATE_TEST_SUITE_P(GermanAndSpanish, WindowLanguage, ::testing::Values("de", "es"));

}  // namespace
}  // namespace varnholt
