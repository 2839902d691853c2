// A page under test: a Workspace with scripted fakes behind an PageContext, and the mouse and
// keyboard actions a person uses on list pages. Construct the page with ctx, show it with
// Show(page), then click and type.
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QHeaderView>
#include <QTableView>
#include <QTest>
#include <memory>

#include "editors/PageContext.h"
#include "harness/TestSupport.h"

// Readable QStrings in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) {
  *os << '"' << s.toStdString() << '"';
}

namespace varnholt::test {

struct GuiFixture {
  Workspace workspace;
  ScriptedPrompter prompter;
  RecordingProgress progress;
  CountingBeeper beeper;
  FakeKeyboard keyboard;
  FakeClock clock;
  PageContext ctx{workspace, prompter, progress, beeper, keyboard, clock};

  Codeplug& slot() { return *workspace.Slot(workspace.selected_slot); }
  void Blank(int model) { LoadBlank(workspace, model, workspace.selected_slot); }
  void Real(const std::string& name) { LoadReal(workspace, name, workspace.selected_slot); }
};

inline void Settle() {
  QApplication::processEvents();
}

// Shows a page at a size where lists have room, as the main window's tab would.
template <typename Page>
void Show(Page& page) {
  page.resize(1400, 900);
  page.show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&page));
  Settle();
}

inline QPoint CellCenter(QTableView* view, int row, int column) {
  view->scrollTo(view->model()->index(row, column));
  return view->visualRect(view->model()->index(row, column)).center();
}

// Left click on a row (in its given column), with modifiers as a person holds them.
inline void ClickRow(QTableView* view, int row, Qt::KeyboardModifiers mods = {}, int column = 1) {
  QTest::mouseClick(view->viewport(), Qt::LeftButton, mods, CellCenter(view, row, column));
  Settle();
}

inline void DoubleClickCell(QTableView* view, int row, int column) {
  QPoint p = CellCenter(view, row, column);
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, p);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, p);
  Settle();
}

// Presses on one row, drags over to another and releases.
inline void DragSelect(QTableView* view, int from, int to, int column = 1) {
  QPoint a = CellCenter(view, from, column);
  QPoint b = view->visualRect(view->model()->index(to, column)).center();
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, a);
  QMouseEvent move(QEvent::MouseMove, QPointF(b), view->viewport()->mapToGlobal(QPointF(b)), Qt::NoButton,
                   Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(view->viewport(), &move);
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, b);
  Settle();
}

template <typename T>
T* Find(QWidget* root, const char* name) {
  T* w = root->findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

}  // namespace varnholt::test
