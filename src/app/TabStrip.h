// A tab bar in two rows, so that all sixteen page captions stay readable at the window's
// minimum width, over a stack of pages.
#pragma once

#include <QWidget>
#include <vector>

class QButtonGroup;
class QHBoxLayout;
class QStackedWidget;
class QToolButton;

namespace varnholt {

class TabStrip : public QWidget {
  Q_OBJECT
 public:
  // Captions of the first row are given by `first_row_count`; the rest form the second row.
  TabStrip(const QStringList& captions, int first_row_count, QWidget* parent = nullptr);

  int count() const { return static_cast<int>(buttons_.size()); }
  int currentIndex() const { return current_; }
  void setCurrentIndex(int index);
  void setTabVisible(int index, bool visible);
  bool isTabVisible(int index) const;
  // The page shown for a tab; the strip takes ownership.
  void setPage(int index, QWidget* page);
  QWidget* page(int index) const;
  QString tabText(int index) const;
  QToolButton* tabButton(int index) const { return buttons_.at(index); }

  // Next or previous visible tab (Ctrl+Tab, Ctrl+Shift+Tab).
  void stepTab(int direction);

 signals:
  void currentChanged(int index);

 private:
  std::vector<QToolButton*> buttons_;
  std::vector<QWidget*> placeholders_;
  QButtonGroup* group_;
  QStackedWidget* stack_;
  int current_ = -1;
};

}  // namespace varnholt
