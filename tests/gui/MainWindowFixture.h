// A main window on the offscreen platform with scripted people behind it.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <deque>
#include <memory>

#include "app/MainWindow.h"
#include "editors/ListPage.h"
#include "gui/GuiFixture.h"
#include "harness/TestSupport.h"

namespace varnholt::test {

class ScriptedDialogs final : public MainDialogs {
 public:
  std::deque<QString> open_names;
  std::deque<QString> save_names;
  std::deque<int> models;
  std::deque<int> bands;  // the band picked with each model (-1 when empty: the template's)
  int picker_calls = 0;
  QString OpenFileName(QWidget*, const QString&) override { return Take(open_names); }
  QString SaveFileName(QWidget*, const QString&) override { return Take(save_names); }
  NewModelChoice PickModel(QWidget*, const QPoint&) override {
    ++picker_calls;
    if (models.empty()) return {};
    NewModelChoice c;
    c.model = models.front();
    models.pop_front();
    if (!bands.empty()) {
      c.band = bands.front();
      bands.pop_front();
    }
    return c;
  }

 private:
  static QString Take(std::deque<QString>& q) {
    if (q.empty()) return QString();
    QString s = q.front();
    q.pop_front();
    return s;
  }
};

// Owns everything a main window needs; `ini` is the settings file the window reads and writes.
struct MainWindowHarness {
  explicit MainWindowHarness(const std::string& ini_path) : ini(ini_path) {}
  std::string ini;
  Workspace workspace;
  ScriptedPrompter prompter;
  CountingBeeper beeper;
  FakeKeyboard keyboard;
  FakeClock clock;
  ScriptedDialogs dialogs;
  std::unique_ptr<MainWindow> window;

  MainWindow& Start() {
    window = std::make_unique<MainWindow>(workspace, prompter, beeper, keyboard, clock, dialogs,
                                          MainWindowOptions{QString::fromStdString(ini), "/tmp"});
    window->show();
    bool ok = QTest::qWaitFor([&] { return window->StartupDone(); }, 5000);
    EXPECT_TRUE(ok) << "deferred start-up did not run";
    return *window;
  }
  // Closes as the user would; returns whether the window accepted to close.
  bool Close() {
    bool closed = window->close();
    return closed;
  }
};

// Shows a page with its first record selected, so that member lists and editors are filled.
inline void ShowPage(MainWindow& w, int index) {
  w.pageControl()->setCurrentIndex(index);
  Settle();
  if (RecordListView* list = MainRecordList(w.page(index)); list && list->model() && list->model()->rowCount() > 0)
    ClickRow(list, 0);
  Settle();
}

}  // namespace varnholt::test
