/*
 * Builds the dialog that reports how much of the DMR ID database fits the target and offers three
 * choices: all entries, ticked countries, or IDs heard within a number of days. The constructor
 * counts entries per country once, keyed by lowercased name, and preselects the country passed in.
 * Every radio toggle, day change or tick runs UpdateFit, which enables the controls, requires a
 * ticked country when writing by country, and rebuilds the image with Filter to show its fit.
 * Filter turns the choice into a predicate for the caller; an empty function means no filtering.
 */
#include "app/UserDatabaseSubsetDialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <map>
#include <set>

#include "databases/DatabaseText.h"
#include "editors/DmrIdBrowser.h"

namespace varnholt {

UserDatabaseSubsetDialog::UserDatabaseSubsetDialog(const UserDatabaseImage& all, const UserDatabaseTarget& target,
                                                   const DmrIdDatabase& database, const QString& country,
                                                   QWidget* parent)
    : QDialog(parent), database_(database), target_(target) {
  setWindowTitle(tr("Write User Database"));
  auto* v = new QVBoxLayout(this);
  fit_ = new QLabel(QString::fromStdString(UserDatabaseFitText(all, target)), this);
  v->addWidget(fit_);
  // The caption depends on whether the complete database already fits the target.
  all_ = new QRadioButton(all.complete() ? tr("Write every entry") : tr("Write the entries that fit"), this);
  country_button_ = new QRadioButton(tr("Only the &countries ticked below:"), this);

  // One row per country with its number of entries; the database list's country ticked.
  std::map<std::string, int> per_country;
  // Counts are keyed by lowercased country text, so spellings that differ only in case share one
  // count and match the lowercased names from Countries().
  for (const DmrIdEntry& e : database.entries()) ++per_country[LowerUtf8(EntryText(e.country))];
  // A country that matches no database country leaves every row unticked; first_ticked then stays
  // null and the all-entries choice is preselected.
  const std::string chosen = LowerUtf8(country.trimmed().toStdString());
  countries_ = new QListWidget(this);
  countries_->setObjectName("CountryList");
  QListWidgetItem* first_ticked = nullptr;
  for (const std::string& name : database.Countries()) {
    const std::string key = LowerUtf8(name);
    const QString text = QString::fromStdString(name);
    // A count without a group separator: with the comma as decimal sign "1,051" reads as a
    // number below two.
    auto* item = new QListWidgetItem(tr("%1 (%2)").arg(text, QString::number(per_country[key])), countries_);
    // The bare name is kept in UserRole, so ChosenCountries returns names without the count
    // suffix.
    item->setData(Qt::UserRole, text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    const bool ticked = key == chosen;
    item->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
    if (ticked && !first_ticked) first_ticked = item;
  }
  countries_->setMinimumHeight(160);
  countries_->setToolTip(tr("Tick one or more countries (Space ticks the current one; type to find one)"));
  if (first_ticked) countries_->setCurrentItem(first_ticked);
  // With an empty database the country choice and its list are disabled.
  country_button_->setEnabled(countries_->count() > 0);
  countries_->setEnabled(countries_->count() > 0);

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
  v->addWidget(countries_, 1);
  v->addLayout(heard_row);
  v->addWidget(subset_fit_);
  auto* buttons = new QDialogButtonBox(this);
  write_ = buttons->addButton(tr("Write"), QDialogButtonBox::AcceptRole);
  buttons->addButton(QDialogButtonBox::Cancel);
  v->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // A database that does not fit is best cut by a choice of the person; preselect the country.
  (first_ticked && !all.complete() ? country_button_ : all_)->setChecked(true);
  for (QRadioButton* b : {all_, country_button_, heard_})
    connect(b, &QRadioButton::toggled, this, &UserDatabaseSubsetDialog::UpdateFit);
  connect(days_, &QSpinBox::valueChanged, this, &UserDatabaseSubsetDialog::UpdateFit);
  // Returning after setChecked avoids a second UpdateFit, since the toggled signal already runs
  // one. Unticking a country only refreshes the fit.
  connect(countries_, &QListWidget::itemChanged, this, [this](QListWidgetItem* item) {
    // Ticking a country means writing by country.
    if (item->checkState() == Qt::Checked && !country_button_->isChecked()) {
      country_button_->setChecked(true);  // updates the fit
      return;
    }
    UpdateFit();
  });
  UpdateFit();
}

QStringList UserDatabaseSubsetDialog::ChosenCountries() const {
  QStringList chosen;
  for (int i = 0; i < countries_->count(); ++i)
    if (countries_->item(i)->checkState() == Qt::Checked) chosen << countries_->item(i)->data(Qt::UserRole).toString();
  return chosen;
}

// Country names are lowercased the same way as entry countries in the constructor, so matching
// ignores case.
std::function<bool(const DmrIdEntry&)> UserDatabaseSubsetDialog::Filter() const {
  if (country_button_->isChecked()) {
    std::set<std::string> wanted;
    for (const QString& c : ChosenCountries()) wanted.insert(LowerUtf8(c.toStdString()));
    return
        [wanted = std::move(wanted)](const DmrIdEntry& e) { return wanted.count(LowerUtf8(EntryText(e.country))) > 0; };
  }
  if (heard_->isChecked()) {
    const int days = days_->value();
    // An entry whose last_heard_days is negative never passes; with days 0 only entries at exactly
    // 0 pass.
    return [days](const DmrIdEntry& e) { return e.last_heard_days >= 0 && e.last_heard_days <= days; };
  }
  return {};
}

void UserDatabaseSubsetDialog::UpdateFit() {
  days_->setEnabled(heard_->isChecked());
  const bool by_country = country_button_->isChecked();
  // Writing by country with nothing ticked disables Write and shows a hint instead of a count.
  const bool none_ticked = by_country && ChosenCountries().isEmpty();
  write_->setEnabled(!none_ticked);
  const auto filter = Filter();
  if (!filter) {
    subset_fit_->clear();
    return;
  }
  if (none_ticked) {
    subset_fit_->setText(tr("Tick at least one country."));
    return;
  }
  // The fit is measured by building the image for target_ with the chosen filter, on every change.
  const UserDatabaseImage image = BuildUserDatabaseImage(target_, database_.entries(), filter);
  subset_fit_->setText(QString::fromStdString(UserDatabaseFitText(image, target_)));
}

// The first top-level window holding a DmrIdBrowser supplies the filter; with none, the result is
// empty.
QString DatabaseListCountryFilter() {
  // The list lives on the Digi Contacts page of the main window.
  for (QWidget* top : QApplication::topLevelWidgets())
    if (auto* browser = top->findChild<DmrIdBrowser*>()) return browser->GetCountryFilter();
  return {};
}

}  // namespace varnholt
