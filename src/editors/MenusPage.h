// The "Menus" page: which entries of the radio's menu the user may reach, and the menu hang time.
#pragma once

#include <QList>
#include <QPair>

#include "editors/EditorPage.h"

class QLabel;
class QSlider;

namespace varnholt {

struct SettingDef;

class MenusPage : public EditorPage {
  Q_OBJECT
 public:
  explicit MenusPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

 private:
  void UpdateHangLabel();

  QSlider* hangTime_ = nullptr;
  QLabel* hangLabel_ = nullptr;
  QList<QPair<const SettingDef*, QWidget*>> switches_;
};

}  // namespace varnholt
