// Controls for the rows of a setting table: a drop-down list, a toggle switch, a track bar or
// an edit box, made from the setting's kind. Loading a control sets it with its signals
// blocked, so showing a page never writes; only the user's own edits reach the image.
#pragma once

#include <QWidget>
#include <functional>

class QComboBox;

#include "codeplug/SettingTable.h"

namespace varnholt {

using SlotGetter = std::function<Codeplug*()>;

// Makes the control (not for the three passwords, which their page builds itself).
QWidget* MakeSettingControl(const SettingDef& def, const char* object_name, QWidget* parent);
// Shows the stored value; without a slot the control shows nothing (no selection, off, empty).
void LoadSettingControl(QWidget* control, const SettingDef& def, const Codeplug* slot);
// Writes the user's edits of the control into the selected slot's image. `edited` runs after
// each write (a label to update, for instance).
void ConnectSettingControl(QWidget* control, const SettingDef& def, SlotGetter slot, std::function<void()> edited = {});
// Lists show up to 30 items and open as wide as their widest item.
void FitComboPopup(QComboBox* combo);

}  // namespace varnholt
