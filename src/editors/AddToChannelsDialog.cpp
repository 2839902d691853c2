/*
 * Asks whether the selected repeaters should become channels, and collects what the new channels
 * get: an optional new zone name, a transmit contact and a receive group list. Both drop-down
 * lists start with "None" as item data 0, and each record in use is offered with its number plus
 * one as item data. options() reads the three choices back after the dialog is accepted.
 */
#include "editors/AddToChannelsDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "codeplug/ContactBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"

namespace varnholt {

namespace {
// "None", then the records in use with their numbers as item data.
template <typename RecordFn>
void FillRecords(QComboBox* box, int capacity, RecordFn name_field) {
  // Item data 0 means no record, so record index i is stored as i + 1.
  box->addItem(QCoreApplication::translate("varnholt::AddToChannelsDialog", "None"), 0);
  for (int i = 0; i < capacity; ++i) {
    const uint8_t* field = name_field(i);
    // Listing stops at the first missing or unused record, so records after a gap are not offered.
    // For example, with capacity 5 and only records 0, 1 and 3 in use, the items are None (0), 1
    // and 2.
    if (!field || !IsRecordUsed(field)) break;
    box->addItem(Q(ReadNameField(field)), i + 1);
  }
  box->setCurrentIndex(0);
}
}  // namespace

AddToChannelsDialog::AddToChannelsDialog(const Codeplug& slot, int repeaters, QWidget* parent) : QDialog(parent) {
  setObjectName("AddToChannelsDialog");
  setWindowTitle(tr("Add to channels"));
  auto* v = new QVBoxLayout(this);
  v->addWidget(new QLabel(
      repeaters == 1 ? tr("Add the selected repeater to the channels list (time slots 1 and 2) ?")
                     : tr("Add the %1 selected repeaters to the channels list (time slots 1 and 2) ?").arg(repeaters),
      this));
  auto* form = new QFormLayout;
  zone_ = new QLineEdit(this);
  zone_->setObjectName("ZoneNameEdit");
  zone_->setPlaceholderText(tr("none"));
  zone_->setMaxLength(kNameUnits);
  zone_->setToolTip(tr("Also put the new channels into a new zone of this name (leave empty for none)"));
  form->addRow(tr("New zone"), zone_);
  contact_ = new FittingComboBox(this);
  contact_->setObjectName("ContactComboBox");
  contact_->setToolTip(tr("The transmit contact of every new channel"));
  // The lambda points into each contact record at its name offset. A missing record gives nullptr,
  // which ends the list.
  FillRecords(contact_, ContactCapacity(slot), [&slot](int i) {
    const uint8_t* r = ContactRecord(slot, i);
    return r ? r + kContactNameOffset : nullptr;
  });
  form->addRow(tr("Tx contact"), contact_);
  group_list_ = new FittingComboBox(this);
  group_list_->setObjectName("GroupListComboBox");
  group_list_->setToolTip(tr("The receive group list of every new channel"));
  // A group list record is passed as it is, so its name field is read from the start of the
  // record.
  FillRecords(group_list_, RxGroupCapacity(slot), [&slot](int i) { return RxGroupRecord(slot, i); });
  form->addRow(tr("Rx group list"), group_list_);
  v->addLayout(form);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
  buttons->button(QDialogButtonBox::Cancel)->setObjectName("CancelButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  v->addWidget(buttons);
  zone_->setFocus();
}

NewChannelOptions AddToChannelsDialog::options() const {
  NewChannelOptions o;
  // Trimming makes a name of only spaces count as empty, which means no zone, as the tooltip says.
  o.zone_name = zone_->text().trimmed().toStdU16String();
  // 0 for "None", otherwise the record's index plus one, as stored by FillRecords.
  o.contact = contact_->currentData().toInt();
  o.group_list = group_list_->currentData().toInt();
  return o;
}

}  // namespace varnholt
