// The "Digi Repeaters" page: the repeater database with its cache in the data folder, download of
// both public lists, import of a list file, the browser (country, search, sort by any column,
// distance from the user's position), deletion, and adding the selection as channel pairs.
//
// The cache is read on a worker thread (the list says "Loading .." until it arrives); imports,
// downloads and deletions run there too, each as one read-modify-write of the cache under its
// lock, and their result replaces the database on the page's thread.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <thread>

#include "databases/RepeaterBrowser.h"
#include "databases/RepeaterChannels.h"
#include "databases/RepeaterDatabase.h"
#include "databases/RepeaterDownload.h"
#include "editors/EditorPage.h"
#include "editors/ListPage.h"

namespace varnholt {

class RepeatersPage : public EditorPage {
  Q_OBJECT
 public:
  explicit RepeatersPage(PageContext& ctx, QWidget* parent = nullptr);
  ~RepeatersPage() override;
  void Reload() override;
  void RefreshPage() override;
  void RedisplayFrequencies() override;

  // What the add question returns: nullopt when cancelled, else the new channels' zone, contact
  // and group list. Without one set, the page asks with its own dialog.
  using ChannelsQuestion = std::function<std::optional<NewChannelOptions>(int repeaters)>;
  // The zone name alone (empty: none); contact and group list stay none.
  using ZoneQuestion = std::function<std::optional<QString>(int repeaters)>;
  using FileChooser = std::function<QString()>;

  // The page's operations. Each runs on a worker thread; false when one is running already.
  bool LoadRepeaterDatabase();
  bool DatabaseLoaded() const { return loaded_; }
  // Reads and imports a list file; debug writes the parse notes to the data folder.
  bool ImportFile(const QString& path, bool debug);
  // Starts the download of both lists (HTTPS or HTTP locations).
  bool StartDownload(bool https);
  bool downloading() const { return worker_ != nullptr; }
  // Waits for the running work and applies it (tests).
  void WaitForDownload();
  void AddSelectedToChannels();
  void DeleteSelectedRepeaters();
  void DeleteAllRepeaters();
  void RefreshRepeaterList(bool recount, int top);

  // For tests.
  const RepeaterDatabase& database() const { return cache_.database(); }
  RecordListView* listView() const { return list_; }
  RecordTableModel* listModel() const { return model_; }
  QLabel* titleLabel() const { return title_; }
  QComboBox* countryFilter() const { return country_; }
  QLineEdit* searchBox() const { return search_; }
  QPushButton* downloadHttpsButton() const { return download_https_; }
  QPushButton* downloadHttpButton() const { return download_http_; }
  QPushButton* importButton() const { return import_; }
  QPushButton* addButton() const { return add_; }
  QPushButton* deleteButton() const { return delete_; }
  QMenu* popupMenu() const { return menu_; }
  // The columns shown; the main window keeps the choice in the settings file.
  ColumnChooser* columnChooser() const { return columns_; }
  TickDelay* searchDelay() const { return search_delay_; }
  DeferredRefresh* refresher() const { return refresh_; }
  void setChannelsQuestion(ChannelsQuestion q) { ask_channels_ = std::move(q); }
  void setZoneQuestion(ZoneQuestion q);
  void setFileChooser(FileChooser f) { choose_file_ = std::move(f); }
  // Certificate file trusted for downloads (a local test server).
  void setDownloadCaFile(std::string ca) { ca_file_ = std::move(ca); }
  void UpdateMenu();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  QString CellText(int row, int column) const;
  std::string CachePath() const;
  void AfterDatabaseChange();
  void BuildCountryList();
  void UpdateTitleAndButtons();
  void UpdateSortIndicator();
  void ApplyUserPosition();
  struct Job;
  bool StartWork(std::function<void(Job&)> work);
  void FinishWork();
  void Update(Job& job, const RepeaterCache::Change& change, ProgressSink* progress);
  std::vector<int32_t> SelectedIds() const;

  RepeaterCache cache_;
  RepeaterBrowser browser_{cache_.database()};
  QLabel* title_ = nullptr;
  QComboBox* country_ = nullptr;
  QLineEdit* search_ = nullptr;
  RecordTableModel* model_ = nullptr;
  RecordListView* list_ = nullptr;
  ColumnChooser* columns_ = nullptr;
  QPushButton* download_https_ = nullptr;
  QPushButton* download_http_ = nullptr;
  QPushButton* import_ = nullptr;
  QPushButton* add_ = nullptr;
  QPushButton* delete_ = nullptr;
  QMenu* menu_ = nullptr;
  QAction* add_action_ = nullptr;
  QAction* delete_action_ = nullptr;
  QAction* select_all_action_ = nullptr;
  QAction* unselect_all_action_ = nullptr;
  QAction* delete_all_action_ = nullptr;
  PageTicker* ticker_ = nullptr;
  TickDelay* search_delay_ = nullptr;
  DeferredRefresh* refresh_ = nullptr;
  ChannelsQuestion ask_channels_;
  FileChooser choose_file_;
  std::string ca_file_;
  bool loaded_ = false;

  // The running work: a worker thread fills `job_` and posts FinishWork.
  std::unique_ptr<std::thread> worker_;
  std::shared_ptr<Job> job_;
  std::atomic<bool> cancel_{false};
};

}  // namespace varnholt
