// A two-state switch that shows the caption of its state beside a sliding knob
// ("Yes" / "No", "Digital" / "Analogue" ...). Clicking, Space and the arrow keys flip it; the
// user's flips come as clicked(bool), programmatic setChecked() does not emit clicked, so a page
// can show a record without writing it back.
#pragma once

#include <QAbstractButton>
#include <QString>

namespace varnholt {

class ToggleSwitch : public QAbstractButton {
  Q_OBJECT
 public:
  // "Yes" and "No" in the window's language.
  explicit ToggleSwitch(QWidget* parent = nullptr);
  ToggleSwitch(QWidget* parent, QString on_caption, QString off_caption);

  void setCaptions(const QString& on_caption, const QString& off_caption);
  QString onCaption() const { return on_; }
  QString offCaption() const { return off_; }
  // A mixed or unset value shows the knob without a caption.
  void setCaptionVisible(bool visible);
  bool captionVisible() const { return caption_visible_; }
  // The caption shown now (empty when hidden).
  QString shownCaption() const;

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override { return sizeHint(); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  QString on_;
  QString off_;
  bool caption_visible_ = true;
};

}  // namespace varnholt
