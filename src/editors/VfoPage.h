// The "VFO" page: the two VFO records of the UV-class radios, one at a time, chosen with the
// A/B switch. Every control writes its field of the shown record at once; showing a record
// never writes.
#pragma once

#include <vector>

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
  enum class ToggleKind { Normal, Inverted, Mode, Bandwidth, Slot };
  enum class ComboKind { Value, Tone, Privacy, Dcdm, Admit };
  enum class SliderKind { Power, RxRel, TxRel, Squelch };
  struct ToggleBinding {
    ToggleSwitch* sw;
    const FieldDef* field;
    ToggleKind kind;
  };
  struct ComboBinding {
    QComboBox* box;
    const FieldDef* field;
    ComboKind kind;
  };
  struct SliderBinding {
    QSlider* slider;
    QLabel* label;
    SliderKind kind;
  };

  ToggleSwitch* AddToggle(QWidget* parent, const char* name, const FieldDef& field, ToggleKind kind,
                          const QString& on = "Yes", const QString& off = "No");
  QComboBox* AddCombo(QWidget* parent, const char* name, const FieldDef* field, ComboKind kind);
  void FillFixedLists();
  void ClearControls();
  void RebuildVfoAdmitCriteria();
  void UpdateVfoOffsetLabel();
  uint8_t* Record() const;  // the shown record when the page edits, else nullptr

  void OnToggle(const ToggleBinding& b, bool on);
  void OnCombo(const ComboBinding& b, int index);
  void OnSlider(const SliderBinding& b, int position);
  void OnFrequencyEdited(bool transmit, const QString& text);
  void OnFrequencyReturn(bool transmit);
  void OnFrequencyButton(int which);  // 0 copy rx to tx, 1 copy tx to rx, 2 swap

  QWidget* editors_ = nullptr;
  ToggleSwitch* vfo_switch_ = nullptr;
  QLineEdit* rx_freq_ = nullptr;
  QLineEdit* tx_freq_ = nullptr;
  QLabel* offset_ = nullptr;
  QComboBox* admit_ = nullptr;
  QComboBox* tail_ = nullptr;
  QComboBox* emergency_ = nullptr;
  QComboBox* contact_ = nullptr;
  QComboBox* group_ = nullptr;
  std::vector<ToggleBinding> toggles_;
  std::vector<ComboBinding> combos_;
  std::vector<SliderBinding> sliders_;
  std::vector<int> admit_values_;
  bool showing_ = false;
};

}  // namespace varnholt
