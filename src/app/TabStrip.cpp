#include "app/TabStrip.h"

#include <QButtonGroup>
#include <QHBoxLayout>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace varnholt {

TabStrip::TabStrip(const QStringList& captions, int first_row_count, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)), stack_(new QStackedWidget(this)) {
  auto* outer = new QVBoxLayout(this);
  outer->setContentsMargins(0, 0, 0, 0);
  outer->setSpacing(0);
  QHBoxLayout* rows[2] = {new QHBoxLayout, new QHBoxLayout};
  for (auto* row : rows) {
    row->setSpacing(1);
    row->setContentsMargins(2, 1, 2, 0);
    outer->addLayout(row);
  }
  group_->setExclusive(true);
  for (int i = 0; i < captions.size(); ++i) {
    auto* b = new QToolButton(this);
    b->setText(captions[i]);
    b->setCheckable(true);
    b->setAutoRaise(false);
    b->setFocusPolicy(Qt::TabFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    b->setObjectName(QStringLiteral("Tab_%1").arg(i));
    // The chosen tab's caption is bold: every tab keeps room for that, so that choosing one
    // moves none of the others.
    const QFont normal = b->font();
    QFont bold = normal;
    bold.setBold(true);
    b->setFont(bold);
    b->setMinimumWidth(b->sizeHint().width());
    b->setFont(normal);
    rows[i < first_row_count ? 0 : 1]->addWidget(b);
    group_->addButton(b, i);
    buttons_.push_back(b);
    auto* placeholder = new QWidget(stack_);
    placeholders_.push_back(placeholder);
    stack_->addWidget(placeholder);
  }
  auto* line = new QFrame(this);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  outer->addWidget(line);
  outer->addWidget(stack_, 1);
  connect(group_, &QButtonGroup::idClicked, this, [this](int id) { setCurrentIndex(id); });
}

void TabStrip::setCurrentIndex(int index) {
  if (index < 0 || index >= count()) return;
  if (index == current_) {
    buttons_[index]->setChecked(true);
    return;
  }
  // The active tab stands out by weight as well as by its pressed look.
  if (current_ >= 0) {
    QFont f = buttons_[current_]->font();
    f.setBold(false);
    buttons_[current_]->setFont(f);
  }
  current_ = index;
  buttons_[index]->setChecked(true);
  QFont f = buttons_[index]->font();
  f.setBold(true);
  buttons_[index]->setFont(f);
  stack_->setCurrentIndex(index);
  emit currentChanged(index);
}

void TabStrip::setTabVisible(int index, bool visible) {
  if (index < 0 || index >= count()) return;
  buttons_[index]->setVisible(visible);
  if (!visible && index == current_) {
    // Leave a hidden tab for its nearest visible neighbour.
    for (int i = index - 1; i >= 0; --i)
      if (!buttons_[i]->isHidden()) {
        setCurrentIndex(i);
        return;
      }
    for (int i = index + 1; i < count(); ++i)
      if (!buttons_[i]->isHidden()) {
        setCurrentIndex(i);
        return;
      }
  }
}

bool TabStrip::isTabVisible(int index) const {
  return index >= 0 && index < count() && !buttons_[index]->isHidden();
}

void TabStrip::setPage(int index, QWidget* page) {
  if (index < 0 || index >= count()) return;
  QWidget* old = stack_->widget(index);
  stack_->insertWidget(index, page);
  stack_->removeWidget(old);
  if (old != page) old->deleteLater();
  if (index == current_) stack_->setCurrentIndex(index);
}

QWidget* TabStrip::page(int index) const {
  return index >= 0 && index < count() ? stack_->widget(index) : nullptr;
}

QString TabStrip::tabText(int index) const {
  return index >= 0 && index < count() ? buttons_[index]->text() : QString();
}

void TabStrip::stepTab(int direction) {
  if (count() == 0) return;
  int i = current_;
  for (int n = 0; n < count(); ++n) {
    i = (i + direction + count()) % count();
    if (!buttons_[i]->isHidden()) {
      setCurrentIndex(i);
      return;
    }
  }
}

}  // namespace varnholt
