#include "editors/ToggleSwitch.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyleOption>

namespace varnholt {

namespace {
constexpr int kTrackWidth = 36;
constexpr int kTrackHeight = 18;
constexpr int kGap = 6;
}  // namespace

ToggleSwitch::ToggleSwitch(QWidget* parent) : ToggleSwitch(parent, tr("Yes"), tr("No")) {}

ToggleSwitch::ToggleSwitch(QWidget* parent, QString on_caption, QString off_caption)
    : QAbstractButton(parent), on_(std::move(on_caption)), off_(std::move(off_caption)) {
  setCheckable(true);
  setFocusPolicy(Qt::StrongFocus);
  setCursor(Qt::PointingHandCursor);
  setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
  connect(this, &QAbstractButton::toggled, this, [this] { update(); });
}

void ToggleSwitch::setCaptions(const QString& on_caption, const QString& off_caption) {
  on_ = on_caption;
  off_ = off_caption;
  updateGeometry();
  update();
}

void ToggleSwitch::setCaptionVisible(bool visible) {
  if (caption_visible_ == visible) return;
  caption_visible_ = visible;
  update();
}

QString ToggleSwitch::shownCaption() const {
  if (!caption_visible_) return {};
  return isChecked() ? on_ : off_;
}

QSize ToggleSwitch::sizeHint() const {
  QFontMetrics fm(font());
  int text = std::max(fm.horizontalAdvance(on_), fm.horizontalAdvance(off_));
  return QSize(kTrackWidth + kGap + text + 4, std::max(kTrackHeight + 4, fm.height() + 4));
}

void ToggleSwitch::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  const QPalette& pal = palette();
  int y = (height() - kTrackHeight) / 2;
  QRectF track(1, y, kTrackWidth, kTrackHeight);
  bool on = isChecked();
  QColor fill = !isEnabled() ? pal.color(QPalette::Disabled, QPalette::Button)
                : on         ? pal.color(QPalette::Highlight)
                             : pal.color(QPalette::Mid);
  if (!caption_visible_) fill = pal.color(QPalette::Midlight);
  p.setPen(QPen(pal.color(QPalette::Dark), 1));
  p.setBrush(fill);
  p.drawRoundedRect(track, kTrackHeight / 2.0, kTrackHeight / 2.0);
  qreal d = kTrackHeight - 4;
  qreal x = !caption_visible_ ? track.center().x() - d / 2 : on ? track.right() - d - 2 : track.left() + 2;
  p.setBrush(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::Base));
  p.drawEllipse(QRectF(x, y + 2, d, d));
  p.setPen(pal.color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::WindowText));
  p.drawText(QRect(kTrackWidth + kGap, 0, width() - kTrackWidth - kGap, height()), Qt::AlignVCenter | Qt::AlignLeft,
             shownCaption());
  if (hasFocus()) {
    QStyleOptionFocusRect opt;
    opt.initFrom(this);
    opt.rect = track.toAlignedRect().adjusted(-1, -1, 1, 1);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
  }
}

void ToggleSwitch::keyPressEvent(QKeyEvent* event) {
  // Left means off, Right on, as the knob moves.
  if ((event->key() == Qt::Key_Left && isChecked()) || (event->key() == Qt::Key_Right && !isChecked())) {
    click();
    return;
  }
  QAbstractButton::keyPressEvent(event);
}

}  // namespace varnholt
