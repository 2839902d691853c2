#include "app/UserDatabaseSubsetDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "databases/DatabaseText.h"
#include "editors/DmrIdBrowser.h"

namespace varnholt {

UserDatabaseSubsetDialog::UserDatabaseSubsetDialog(const UserDatabaseImage& all, uint64_t flash_size,
                                                   const DmrIdDatabase& database, const QString& country,
                                                   QWidget* parent)
    : QDialog(parent), database_(database), flash_size_(flash_size), country_(country.trimmed()) {
  setWindowTitle(tr("Write User Database"));
  auto* v = new QVBoxLayout(this);
  fit_ = new QLabel(QString::fromStdString(UserDatabaseFitText(all, flash_size)), this);
  v->addWidget(fit_);
  all_ = new QRadioButton(all.complete() ? tr("Write every entry") : tr("Write the entries that fit"), this);
  const bool has_country = !country_.isEmpty() && country_.compare("All", Qt::CaseInsensitive) != 0;
  country_button_ = new QRadioButton(has_country ? tr("Only %1, the country chosen in the database list").arg(country_)
                                                 : tr("Only the country chosen in the database list (none is chosen)"),
                                     this);
  country_button_->setEnabled(has_country);
  auto* heard_row = new QHBoxLayout();
  heard_ = new QRadioButton(tr("Only the IDs heard within the last"), this);
  days_ = new QSpinBox(this);
  days_->setRange(0, 3650);
  days_->setValue(30);
  days_->setSuffix(tr(" days"));
  heard_row->addWidget(heard_);
  heard_row->addWidget(days_);
  heard_row->addStretch();
  subset_fit_ = new QLabel(this);
  v->addWidget(all_);
  v->addWidget(country_button_);
  v->addLayout(heard_row);
  v->addWidget(subset_fit_);
  auto* buttons = new QDialogButtonBox(this);
  buttons->addButton(tr("Write"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  v->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A database that does not fit is best cut by a choice of the person; preselect the country.
  (has_country && !all.complete() ? country_button_ : all_)->setChecked(true);
  for (QRadioButton* b : {all_, country_button_, heard_})
    connect(b, &QRadioButton::toggled, this, &UserDatabaseSubsetDialog::UpdateFit);
  connect(days_, &QSpinBox::valueChanged, this, &UserDatabaseSubsetDialog::UpdateFit);
  UpdateFit();
}

std::function<bool(const DmrIdEntry&)> UserDatabaseSubsetDialog::Filter() const {
  if (country_button_->isChecked()) {
    const std::string wanted = LowerUtf8(country_.toStdString());
    return [wanted](const DmrIdEntry& e) { return LowerUtf8(EntryText(e.country)) == wanted; };
  }
  if (heard_->isChecked()) {
    const int days = days_->value();
    return [days](const DmrIdEntry& e) { return e.last_heard_days >= 0 && e.last_heard_days <= days; };
  }
  return {};
}

void UserDatabaseSubsetDialog::UpdateFit() {
  days_->setEnabled(heard_->isChecked());
  const auto filter = Filter();
  if (!filter) {
    subset_fit_->clear();
    return;
  }
  const UserDatabaseImage image = BuildUserDatabaseImage(database_.entries(), flash_size_, filter);
  subset_fit_->setText(QString::fromStdString(UserDatabaseFitText(image, flash_size_)));
}

QString DatabaseListCountryFilter() {
  // The list lives on the Digi Contacts page of the main window.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* browser = top->findChild<DmrIdBrowser*>()) return browser->GetCountryFilter();
  return {};
}

}  // namespace varnholt
