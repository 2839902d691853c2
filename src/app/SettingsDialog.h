// The "Settings" window: visual style, warning beep, decimal sign, language and the download
// locations.
#pragma once

#include <QDialog>
#include <array>

#include "workspace/Workspace.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace varnholt {

class ToggleSwitch;

class SettingsDialog : public QDialog {
  Q_OBJECT
 public:
  explicit SettingsDialog(Workspace& workspace, QWidget* parent = nullptr);
  ~SettingsDialog() override;

  // Refreshes every control from the current settings, and shows the window when asked.
  void ShowSettings(QWidget* owner, bool show);

  QListWidget* GUIStyleListBox() const { return styles_; }
  ToggleSwitch* WarningBeepToggleSwitch() const { return beep_; }
  ToggleSwitch* DPToggleSwitch() const { return decimal_; }
  QLineEdit* UrlEdit(int index) const { return edits_[index]; }
  QPushButton* DefaultButton(int index) const { return defaults_[index]; }
  QLineEdit* PositionEdit() const { return position_; }
  QLabel* PositionHint() const { return position_hint_; }
  QComboBox* LanguageComboBox() const { return language_; }
  QLabel* LanguageHint() const { return language_hint_; }

 signals:
  // A setting changed or the window closed: the owner redisplays and saves.
  void SettingsChanged();
  // Switching the beep on sounds it once.
  void BeepRequested();

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  void Refresh();

  Workspace& workspace_;
  QListWidget* styles_;
  ToggleSwitch* beep_;
  ToggleSwitch* decimal_;
  std::array<QLineEdit*, kUrlCount> edits_{};
  std::array<QPushButton*, kUrlCount> defaults_{};
  bool refreshing_ = false;
  QLineEdit* position_ = nullptr;
  QLabel* position_hint_ = nullptr;
  QComboBox* language_ = nullptr;
  QLabel* language_hint_ = nullptr;
  void ShowPositionHint();
};

}  // namespace varnholt
