// The DMR ID database on the right half of the Digi Contacts page: download (HTTPS or HTTP),
// import from a file, last-heard update, the browsable list with country filter, search and
// sorting, deletion, and adding the selection to the contacts.
//
// The cache is read on a worker thread (the list says "Loading .." until it arrives). Downloads,
// imports and deletions run on a worker thread as one read-modify-write of the cache under its
// lock, so another copy of the program is waited for rather than overwritten; the result
// replaces the database on this thread only when everything succeeded.
#pragma once

#include <QAbstractTableModel>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <thread>

#include "databases/DmrIdBrowserModel.h"
#include "databases/DmrIdStore.h"
#include "editors/PageContext.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableView;
class QTimer;

namespace varnholt {

class DmrIdTableModel : public QAbstractTableModel {
  Q_OBJECT
 public:
  DmrIdTableModel(const DmrIdBrowserModel& browser, std::function<const DmrIdDatabase&()> database,
                  QObject* parent = nullptr);
  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const DmrIdBrowserModel& browser_;
  std::function<const DmrIdDatabase&()> database_;
};

class DmrIdBrowser : public QWidget {
  Q_OBJECT
 public:
  explicit DmrIdBrowser(PageContext& ctx, QWidget* parent = nullptr);
  ~DmrIdBrowser() override;
  // Room for every column up to the country.
  QSize sizeHint() const override;

  // Reads the cache on a worker thread (also done shortly after the page is made).
  void LoadDatabase();
  bool DatabaseLoaded() const { return loaded_; }
  void StartDownload(DmrDownloadKind kind, bool https = true);
  void ImportFile(const QString& path);
  void CancelDownload() { cancel_ = true; }
  bool IsBusy() const { return busy_; }
  // Runs a pending search now (Enter in the search box does the same).
  void RunSearch();
  void RefreshDatabaseList(bool recount);
  void BuildCountryList();
  void ApplyCountryList(const std::vector<std::string>& items);
  QString GetCountryFilter() const;
  void SetCountryFilter(const QString& text);
  void AddSelectedToContacts();
  void DeleteSelectedDatabaseEntries();
  void DeleteAll();
  void UpdateMenu();

  // Hooks for tests and special setups.
  std::function<QString()> choose_import_file;
  std::string download_ca_file;  // trusts one more certificate (a private server)
  int cooldown_ms = 6000;        // the download buttons rest this long after a download

  QPushButton* httpsButton() const { return https_; }
  QPushButton* httpButton() const { return http_; }
  QPushButton* lastHeardButton() const { return last_heard_; }
  QPushButton* importButton() const { return import_; }
  QPushButton* cancelButton() const { return cancel_button_; }
  QPushButton* deleteButton() const { return delete_; }
  QPushButton* addButton() const { return add_; }
  QLabel* titleLabel() const { return title_; }
  QComboBox* countryBox() const { return country_; }
  QLineEdit* searchBox() const { return search_; }
  QTableView* listView() const { return list_; }
  QMenu* popupMenu() const { return menu_; }
  const DmrIdBrowserModel& browserModel() const { return browser_; }
  DmrIdStore& store() const { return DmrIdStoreOf(ctx_.workspace); }

 signals:
  // Entries were added to the selected slot's contacts.
  void contactsAdded();
  // A download or import ended (tests wait for it).
  void updateFinished(bool ok);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  struct Job;
  void StartWork(std::function<void(Job&, DownloadObserver*, ProgressSink*)> work);
  void FinishWork(std::shared_ptr<Job> job);
  // Runs a change of the database as one locked update (on the worker thread).
  void Update(Job& job, const DmrIdCache::Change& change, ProgressSink* progress);
  void UpdateButtons();
  void UpdateTitle(bool on_refresh);
  std::vector<int> SelectedRows() const;

  PageContext& ctx_;
  DmrIdBrowserModel browser_;
  DmrIdTableModel* model_ = nullptr;
  QPushButton* https_ = nullptr;
  QPushButton* http_ = nullptr;
  QPushButton* last_heard_ = nullptr;
  QPushButton* import_ = nullptr;
  QPushButton* cancel_button_ = nullptr;
  QPushButton* delete_ = nullptr;
  QPushButton* add_ = nullptr;
  QLabel* title_ = nullptr;
  QComboBox* country_ = nullptr;
  QLineEdit* search_ = nullptr;
  QTableView* list_ = nullptr;
  QMenu* menu_ = nullptr;
  QTimer* search_timer_ = nullptr;
  QString wanted_country_;
  bool busy_ = false;
  bool resting_ = false;
  bool loaded_ = false;
  std::atomic<bool> cancel_{false};
  std::thread worker_;
};

}  // namespace varnholt
