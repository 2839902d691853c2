// The question "Write User Database" asks before it erases anything: how many entries fit, and
// whether to write all of them, only those of the countries ticked in a list (the country chosen
// in the database list ticked to begin with), or only the IDs heard lately.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>

#include "databases/DmrIdDatabase.h"
#include "radio/UserDatabaseJob.h"

class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSpinBox;

namespace varnholt {

class UserDatabaseSubsetDialog : public QDialog {
  Q_OBJECT
 public:
  // country: the database list's country filter ("All " or empty for none).
  // target: the radio's form of the list (and its chip), which decides how many entries fit.
  UserDatabaseSubsetDialog(const UserDatabaseImage& all, const UserDatabaseTarget& target,
                           const DmrIdDatabase& database, const QString& country, QWidget* parent = nullptr);
  // The filter chosen (empty function: every entry).
  std::function<bool(const DmrIdEntry&)> Filter() const;
  // The countries ticked, in list order.
  QStringList ChosenCountries() const;

  QRadioButton* allButton() const { return all_; }
  QRadioButton* countryButton() const { return country_button_; }
  QListWidget* countryList() const { return countries_; }
  QRadioButton* heardButton() const { return heard_; }
  QSpinBox* daysBox() const { return days_; }
  QLabel* fitLabel() const { return fit_; }
  QPushButton* writeButton() const { return write_; }

 private:
  void UpdateFit();
  const DmrIdDatabase& database_;
  UserDatabaseTarget target_;
  QLabel* fit_ = nullptr;
  QLabel* subset_fit_ = nullptr;
  QRadioButton* all_ = nullptr;
  QRadioButton* country_button_ = nullptr;
  QListWidget* countries_ = nullptr;
  QRadioButton* heard_ = nullptr;
  QSpinBox* days_ = nullptr;
  QPushButton* write_ = nullptr;
};

// The country filter of the DMR ID database list, when one is shown.
QString DatabaseListCountryFilter();

}  // namespace varnholt
