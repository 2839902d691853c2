// The "General" page: radio name and IDs, boot-up text, tones, timers, passwords and, for the
// UV class, the dual-band panel. Every control is made from the general setting table.
#pragma once

#include <QHash>
#include <QString>

#include "editors/EditorPage.h"

class QGroupBox;
class QLineEdit;

namespace varnholt {

struct SettingDef;

class GeneralPage : public EditorPage {
  Q_OBJECT
 public:
  explicit GeneralPage(PageContext& ctx, QWidget* parent = nullptr);
  ~GeneralPage() override;
  void Reload() override;
  void RefreshPage() override { Load(); }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Load();
  QLineEdit* MakePasswordEdit(const SettingDef& def, const char* name, QWidget* parent);
  // The length check of a BCD password, once per edit: on leaving it, or on Enter or Esc.
  void CheckPassword(QLineEdit* edit, bool on_key);

  QWidget* uvPanel_ = nullptr;
  QList<QPair<const SettingDef*, QWidget*>> controls_;
  QLineEdit* powerOnPassword_ = nullptr;
  QLineEdit* radioPassword_ = nullptr;
  QLineEdit* pcPassword_ = nullptr;
  QHash<QLineEdit*, bool> passwordEdited_;  // typed into since its last check
};

}  // namespace varnholt
