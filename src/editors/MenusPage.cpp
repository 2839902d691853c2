#include "editors/MenusPage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QVBoxLayout>

#include "codeplug/MenusBlock.h"
#include "editors/PageHelpers.h"
#include "editors/SettingControls.h"

namespace varnholt {

namespace {
// Object names of the switches, in the order of kMenuSwitches.
const char* const kSwitchNames[] = {
    "TextMessageToggleSwitch",           "ContactsCallAlertToggleSwitch",
    "ContactsEditToggleSwitch",          "ContactsManualDialToggleSwitch",
    "ContactsRadioCheckToggleSwitch",    "ContactsRemoteMonitorToggleSwitch",
    "ContactsRadioEnableToggleSwitch",   "ContactsRadioDisableToggleSwitch",
    "ContactsProgramKeyToggleSwitch",    "ScanScanToggleSwitch",
    "ScanEditListToggleSwitch",          "CallLogMissedToggleSwitch",
    "CallLogAnsweredToggleSwitch",       "CallLogOutgoingRadioToggleSwitch",
    "UtilitiesTalkAroundToggleSwitch",   "UtilitiesToneOrAlertToggleSwitch",
    "UtilitiesPowerToggleSwitch",        "UtilitiesBackLightToggleSwitch",
    "UtilitiesIntroScreenToggleSwitch",  "UtilitiesKeyPadLockToggleSwitch",
    "UtilitiesLEDIndicatorToggleSwitch", "UtilitiesSquelchToggleSwitch",
    "UtilitiesVOXToggleSwitch",          "UtilitiesPasswordAndLockToggleSwitch",
    "UtilitiesDisplayModeToggleSwitch",  "UtilitiesProgramRadioToggleSwitch",
    "UtilitiesGPSToggleSwitch",
};
static_assert(std::size(kSwitchNames) == std::size(kMenuSwitches));

// Labels and group titles come from the core's table, in English: shown translated.
QString Text(std::string_view s) {
  return Caption(s);
}
}  // namespace

MenusPage::MenusPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setWindowTitle(tr("Menus"));
  SlotGetter getter = [this] { return slot(); };

  auto* hangBox = new QGroupBox(this);
  auto* hangRow = new QHBoxLayout(hangBox);
  hangRow->addWidget(new QLabel(Text(menu_settings::kHangTime.label), hangBox));
  hangTime_ = static_cast<QSlider*>(MakeSettingControl(menu_settings::kHangTime, "MenuHangTimeTrackBar", hangBox));
  hangTime_->setMinimumWidth(300);
  ConnectSettingControl(hangTime_, menu_settings::kHangTime, getter, [this] { UpdateHangLabel(); });
  hangLabel_ = new QLabel(hangBox);
  hangLabel_->setObjectName("MenuHangTimeLabel");
  hangLabel_->setMinimumWidth(70);
  hangRow->addWidget(hangTime_);
  hangRow->addWidget(hangLabel_);
  hangRow->addStretch(1);

  QGroupBox* groups[std::size(kMenuGroups)];
  QFormLayout* forms[std::size(kMenuGroups)];
  for (size_t g = 0; g < std::size(kMenuGroups); ++g) {
    groups[g] = new QGroupBox(Text(kMenuGroups[g]), this);
    forms[g] = new QFormLayout(groups[g]);
    forms[g]->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
  }
  for (size_t i = 0; i < std::size(kMenuSwitches); ++i) {
    const MenuSwitchRow& r = kMenuSwitches[i];
    QWidget* w = MakeSettingControl(r.def, kSwitchNames[i], groups[r.group]);
    ConnectSettingControl(w, r.def, getter);
    forms[r.group]->addRow(Text(r.def.label), w);
    switches_.append({&r.def, w});
  }

  auto* columns = new QHBoxLayout;
  auto* first = new QVBoxLayout;
  first->addWidget(groups[0]);
  first->addWidget(groups[1]);
  first->addStretch(1);
  auto* second = new QVBoxLayout;
  second->addWidget(groups[2]);
  second->addWidget(groups[3]);
  second->addStretch(1);
  auto* third = new QVBoxLayout;
  third->addWidget(groups[4]);
  third->addStretch(1);
  columns->addLayout(first);
  columns->addLayout(second);
  columns->addLayout(third);
  columns->addStretch(1);

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(hangBox);
  outer->addLayout(columns);
  outer->addStretch(1);
}

void MenusPage::UpdateHangLabel() {
  hangLabel_->setText(Caption(MenuHangTimeLabel(hangTime_->value())));
}

void MenusPage::Reload() {
  Codeplug* s = slot();
  setEnabled(s != nullptr);
  LoadSettingControl(hangTime_, menu_settings::kHangTime, s);
  UpdateHangLabel();
  for (auto& [def, w] : switches_) LoadSettingControl(w, *def, s);
}

}  // namespace varnholt
