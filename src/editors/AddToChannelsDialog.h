// The question before repeaters become channels: how many, and what the new channels get
// besides the repeaters' own values: a new zone, a transmit contact and a receive group list
// (none by default).
#pragma once

#include <QDialog>

#include "codeplug/Codeplug.h"
#include "databases/RepeaterChannels.h"

class QComboBox;
class QLineEdit;

namespace varnholt {

class AddToChannelsDialog : public QDialog {
  Q_OBJECT
 public:
  AddToChannelsDialog(const Codeplug& slot, int repeaters, QWidget* parent = nullptr);

  // What was chosen (read after the dialog was accepted).
  NewChannelOptions options() const;

  QLineEdit* zoneEdit() const { return zone_; }
  QComboBox* contactBox() const { return contact_; }
  QComboBox* groupListBox() const { return group_list_; }

 private:
  QLineEdit* zone_ = nullptr;
  QComboBox* contact_ = nullptr;
  QComboBox* group_list_ = nullptr;
};

}  // namespace varnholt
