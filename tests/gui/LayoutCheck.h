// Whether a window shows all of every control at its present size: walks the visible widgets
// and names each one that is narrower or lower than it needs (its minimum size hint, for a
// list's column its caption and its widest shown cell), that reaches past what holds it, or
// that has a sideways scroll bar. Language-neutral, so the same check runs in every translation.
#pragma once

#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QWidget>
#include <string>
#include <vector>

namespace varnholt::test {

inline std::string Describe(const QWidget* w) {
  std::string path;
  for (const QWidget* p = w; p; p = p->parentWidget()) {
    std::string name = p->objectName().isEmpty() ? p->metaObject()->className() : p->objectName().toStdString();
    path = path.empty() ? name : name + "/" + path;
    if (p->objectName().startsWith("Page_")) break;
  }
  if (auto* label = qobject_cast<const QLabel*>(w)) path += " \"" + label->text().toStdString() + "\"";
  return path;
}

// The scroll area whose viewport `w` is, else nullptr: what lies in a viewport may reach past it.
inline const QAbstractScrollArea* ViewportOf(const QWidget* w) {
  auto* area = w->parentWidget() ? qobject_cast<const QAbstractScrollArea*>(w->parentWidget()) : nullptr;
  return area && area->viewport() == w ? area : nullptr;
}

inline void CheckColumns(const QTableView* view, std::vector<std::string>& problems) {
  const QHeaderView* header = view->horizontalHeader();
  if (!view->model() || header->isHidden()) return;
  const int width = view->viewport()->width();
  for (int c = 0; c < header->count(); ++c) {
    if (header->isSectionHidden(c) || header->sectionSize(c) <= 1) continue;
    const int left = header->sectionViewportPosition(c);
    const int size = header->sectionSize(c);
    const QString caption = view->model()->headerData(c, Qt::Horizontal).toString();
    const std::string what = Describe(view) + " column \"" + caption.toStdString() + "\"";
    if (left + size > width + 1) problems.push_back(what + ": reaches past the list's right edge");
    const int caption_width = header->fontMetrics().horizontalAdvance(caption) + 4;
    // The widest cell of the rows in view (what the view measures for its columns).
    const int cells =
        view->model()->rowCount() > 0 ? static_cast<const QAbstractItemView*>(view)->sizeHintForColumn(c) : 0;
    // Stretching columns take what is left, and a long name may be cut there.
    if (c == header->count() - 1 && header->stretchLastSection()) continue;
    if (header->sectionResizeMode(c) == QHeaderView::Stretch) continue;
    if (size < caption_width)
      problems.push_back(what + ": " + std::to_string(size) + " px for a caption of " + std::to_string(caption_width));
    else if (size + 2 < cells)
      problems.push_back(what + ": " + std::to_string(size) + " px for cells of " + std::to_string(cells));
  }
}

// Problems of `root` and the widgets it shows, one line each; empty when everything fits.
inline std::vector<std::string> LayoutProblems(const QWidget* root) {
  std::vector<std::string> problems;
  std::vector<const QWidget*> widgets{root};
  for (const QWidget* w : root->findChildren<QWidget*>()) widgets.push_back(w);
  for (const QWidget* w : widgets) {
    if (!w->isVisible() || (w != root && w->isWindow())) continue;
    // A toolbar that cannot show every button puts the last ones behind an arrow.
    if (w->objectName() == QLatin1String("qt_toolbar_ext_button")) {
      problems.push_back(Describe(w) + ": the toolbar hides buttons behind its arrow");
      continue;
    }
    if (auto* area = qobject_cast<const QAbstractScrollArea*>(w)) {
      if (area->horizontalScrollBar()->isVisible()) problems.push_back(Describe(w) + ": sideways scroll bar");
      if (auto* table = qobject_cast<const QTableView*>(w)) CheckColumns(table, problems);
    }
    // Inside a list the view places its own editors, a text box its own buttons; scroll bars
    // belong to their area.
    const QAbstractScrollArea* in = w->parentWidget() ? ViewportOf(w->parentWidget()) : nullptr;
    if (w != root && (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QAbstractItemView*>(in) ||
                      qobject_cast<const QLineEdit*>(w->parentWidget())))
      continue;
    QSize need = w->minimumSizeHint();
    // A push button may be narrower than the style's usual button as long as its text shows.
    if (auto* button = qobject_cast<const QPushButton*>(w))
      need.setWidth(std::min(need.width(), button->fontMetrics().horizontalAdvance(button->text()) +
                                               (button->icon().isNull() ? 0 : button->iconSize().width() + 4) + 12));
    // Item views and scroll areas scroll what they cannot show; a label that wraps needs no width.
    const bool scrolls = qobject_cast<const QAbstractScrollArea*>(w) != nullptr;
    const auto* label = qobject_cast<const QLabel*>(w);
    const bool wraps = label && label->wordWrap();
    if (need.isValid() && !scrolls && w->layout() == nullptr) {
      if (!wraps && w->width() + 1 < need.width())
        problems.push_back(Describe(w) + ": " + std::to_string(w->width()) + " px wide, needs " +
                           std::to_string(need.width()));
      if (w->height() + 1 < need.height())
        problems.push_back(Describe(w) + ": " + std::to_string(w->height()) + " px high, needs " +
                           std::to_string(need.height()));
    }
    if (auto* combo = qobject_cast<const QComboBox*>(w);
        combo && combo->sizeAdjustPolicy() == QComboBox::AdjustToContents && w->width() + 1 < w->sizeHint().width())
      problems.push_back(Describe(w) + ": " + std::to_string(w->width()) + " px wide, shows items of " +
                         std::to_string(w->sizeHint().width()));
    // Cut off by what holds it, up to the first list or scroll area (whose content may scroll).
    if (w == root) continue;
    QRect rect(w->mapTo(root->window(), QPoint(0, 0)), w->size());
    for (const QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
      if (ViewportOf(p)) break;
      QRect holder(p->mapTo(root->window(), QPoint(0, 0)), p->size());
      if (!holder.adjusted(-1, -1, 1, 1).contains(rect)) {
        problems.push_back(Describe(w) + ": reaches past " + Describe(p));
        break;
      }
      if (p == root) break;
    }
  }
  return problems;
}

// Problems one a line, for a test's failure message ("" when there is none).
inline std::string Joined(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& l : lines) out += "\n  " + l;
  return out;
}

}  // namespace varnholt::test
