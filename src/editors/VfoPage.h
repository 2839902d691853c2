// The "VFO" page: the two VFO records of the UV-class radios, one at a time, chosen with the
// A/B switch. Every control writes its field of the shown record at once; showing a record
// never writes.
#pragma once

#include <vector>

#include "editors/ChannelRecordEditor.h"
#include "editors/EditorPage.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

namespace varnholt {

struct FieldDef;
class ToggleSwitch;

class VfoPage : public EditorPage {
  Q_OBJECT
 public:
  explicit VfoPage(PageContext& ctx, QWidget* parent = nullptr);
  ~VfoPage() override;

  void Reload() override;
  void RefreshPage() override { ShowVfo(true); }
  void RedisplayFrequencies() override { ShowVfo(true); }

  // Fills the model-dependent and reference selectors, then shows the record (queued).
  void ReloadVfoPage();
  // Shows the record the A/B switch chooses.
  void ShowVfo(bool repaint);
  // 0 for VFO A, 1 for VFO B.
  int shownRecord() const;

 private:
  using Editor = ChannelRecordEditor;

  void RebuildVfoAdmitCriteria();
  void UpdateVfoOffsetLabel();
  uint8_t* Record() const;  // the shown record when the page edits, else nullptr

  void OnToggle(const Editor::ToggleBinding& b, bool on);
  void OnCombo(const Editor::ComboBinding& b, int index);
  void OnSlider(const Editor::SliderBinding& b, int position);
  void OnFrequencyEdited(bool transmit, const QString& text);
  void OnFrequencyButton(int which);  // 0 copy rx to tx, 1 copy tx to rx, 2 swap

  ChannelRecordEditor* editors_ = nullptr;
  ToggleSwitch* vfo_switch_ = nullptr;
  bool showing_ = false;
};

}  // namespace varnholt
