// The controls of one channel record, bound to the channel field table: the General, Digital and
// Analogue boxes of the Channels page and of the VFO page. The editor builds and lays out the
// controls and fills their fixed lists; the page decides which records they show and edit (the
// selected channels, or the VFO the A/B switch chooses) through the callbacks below.
#pragma once

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QSlider;

namespace varnholt {

struct FieldDef;
class ToggleSwitch;

class ChannelRecordEditor : public QWidget {
  Q_OBJECT
 public:
  // A channel has a scan list, GPS fields and references by record number; a VFO has a
  // frequency step instead, and references carried as item data.
  enum class Variant { Channel, Vfo };
  enum class ToggleKind { Normal, Inverted, Mode, Bandwidth, Slot };
  enum class ComboKind { Value, Tone, Privacy, Dcdm, Reference, TailReversal, InCall, Admit };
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

  explicit ChannelRecordEditor(Variant variant, QWidget* parent = nullptr);

  // What the page does when the user changes a control.
  std::function<void(const ToggleBinding&, bool on)> onToggle;
  std::function<void(const ComboBinding&, int index)> onCombo;
  std::function<void(const SliderBinding&, int position)> onSlider;
  std::function<void(bool transmit, const QString& text)> onFrequencyEdited;
  // The stored frequency of the records being edited as a box shows it ("" when they differ);
  // nullopt when no record is edited. A box shows it as soon as its entry commits (Enter, Tab,
  // leaving the box) and after the copy and swap buttons.
  std::function<std::optional<QString>(bool transmit)> storedFrequencyText;
  // 0 copy Rx to Tx, 1 copy Tx to Rx, 2 swap.
  std::function<void(int which)> onFrequencyButton;

  // Called from the owning page's destructor: a box that still has the focus commits when the
  // window closes, and by then the page's callbacks must no longer run.
  void Detach();

  const std::vector<ToggleBinding>& toggles() const { return toggles_; }
  const std::vector<ComboBinding>& combos() const { return combos_; }
  const std::vector<SliderBinding>& sliders() const { return sliders_; }
  QComboBox* combo(const char* object_name) const;

  QLineEdit* rxFrequency() const { return rx_freq_; }
  QLineEdit* txFrequency() const { return tx_freq_; }
  QLineEdit* frequency(bool transmit) const { return transmit ? tx_freq_ : rx_freq_; }
  QComboBox* admit() const { return admit_; }
  QComboBox* tailReversal() const { return tail_; }
  QComboBox* emergency() const { return emergency_; }
  QComboBox* scanList() const { return scan_list_; }  // nullptr on a VFO
  QComboBox* contact() const { return contact_; }
  QComboBox* groupList() const { return group_; }

  // Scales and lists that differ between the MD-380 class and the UV class.
  void ApplyModelClass(bool uv);
  // The admit criteria the record's mode offers, rebuilt only when they change, then the value.
  void ShowAdmitChoices(const std::vector<int>& values, std::optional<uint32_t> current);
  // The offset between the two frequency boxes as they read now.
  void UpdateOffsetLabel(char decimal_sign);
  // A box's entry is done: it shows what was stored, and a value the radio's bands changed is
  // named in the status bar with what was typed.
  void CommitFrequency(bool transmit);
  // Every control blank.
  void Clear();

  // What a slider's label says: a power or relative frequency level (0 low, 1 mid, 2 high), the
  // MD-380 class's two squelch levels.
  static QString LevelText(int level);
  static QString SquelchText(bool hard);
  // The tail reversal's items: 180, 120, and on the UV class 240 degrees and silent.
  static void FillTailReversal(QComboBox* box, bool uv);

  // The stored value of a switch position and back.
  static uint32_t ToggleValue(ToggleKind kind, bool on);
  static bool ToggleOn(ToggleKind kind, uint32_t value);

  // Lays the fields out two pairs a row while `viewport` (what shows the editor) is wide enough
  // for that, else one pair a row, so that a narrow window scrolls only up and down.
  void FollowWidthOf(QWidget* viewport);
  int columns() const { return columns_; }

  // Label and control pairs of one box, in order.
  struct FieldGrid {
    QGridLayout* grid = nullptr;
    std::vector<std::pair<QLabel*, QWidget*>> pairs;
  };

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void PlaceFields(int columns);
  // Without captions the switch says "Yes" and "No".
  ToggleSwitch* AddToggle(const char* name, const FieldDef& field, ToggleKind kind, const QString& on = {},
                          const QString& off = {});
  QComboBox* AddCombo(const char* name, const FieldDef* field, ComboKind kind);
  std::pair<QSlider*, QLabel*> AddSlider(const char* name, const char* label_name, SliderKind kind);
  void FillFixedLists();

  Variant variant_;
  QLineEdit* rx_freq_ = nullptr;
  QLineEdit* tx_freq_ = nullptr;
  QLabel* offset_ = nullptr;
  QComboBox* admit_ = nullptr;
  QComboBox* tail_ = nullptr;
  QComboBox* in_call_ = nullptr;
  QComboBox* dcdm_ = nullptr;
  QComboBox* non_qt_ = nullptr;
  QComboBox* emergency_ = nullptr;
  QComboBox* scan_list_ = nullptr;
  QComboBox* contact_ = nullptr;
  QComboBox* group_ = nullptr;
  std::vector<ToggleBinding> toggles_;
  std::vector<ComboBinding> combos_;
  std::vector<SliderBinding> sliders_;
  std::vector<int> admit_values_;  // what the admit criteria list holds now
  char decimal_sign_ = '.';        // the last one the page showed frequencies with
  std::vector<std::unique_ptr<FieldGrid>> grids_;
  QWidget* viewport_ = nullptr;
  int columns_ = 0;
  int two_column_width_ = 0;  // what two pairs a row need (0: not measured yet)
};

}  // namespace varnholt
