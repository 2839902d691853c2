#include "editors/DmrIdBrowser.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>

#include "codeplug/ContactBlock.h"
#include "databases/RepeaterBrowser.h"
#include "editors/PageHelpers.h"
#include "support/AtomicFile.h"

namespace varnholt {

namespace {

QPushButton* Button(const QString& caption, const QString& hint, const char* name, QWidget* parent) {
  auto* b = new QPushButton(caption, parent);
  b->setToolTip(hint);
  b->setObjectName(name);
  b->setAutoDefault(false);
  return b;
}

// Progress from the worker thread, handed to the window's progress display a few times a second.
class QueuedProgress final : public ProgressSink, public DownloadObserver {
 public:
  QueuedProgress(QObject* target, ProgressSink& sink) : target_(target), sink_(sink) {}
  void ShowStatus(const std::string& text, int position, int maximum) override {
    if (text == last_ && !Due()) return;
    last_ = text;
    Post([sink = &sink_, text, position, maximum] { sink->ShowStatus(text, position, maximum); });
  }
  void SetProgress(int position, int maximum) override {
    // The posted calls outlive this object (it lives on the worker's stack): they hold the sink.
    if (Due()) Post([sink = &sink_, position, maximum] { sink->SetProgress(position, maximum); });
  }
  void HideProgress() override {}
  void Started(const std::string& url) override {
    url_ = url;
    ShowStatus(QCoreApplication::translate("varnholt::DmrIdBrowser", "Downloading .. %1")
                   .arg(QString::fromStdString(url))
                   .toStdString(),
               0, 0);
  }
  void Progress(uint64_t received, int64_t total) override {
    if (!Due()) return;
    const std::string text = DownloadProgressText(received, url_);
    const int position = static_cast<int>(received >> 10);
    const int maximum = total > 0 ? static_cast<int>(total >> 10) : 0;
    Post([sink = &sink_, text, position, maximum] { sink->ShowStatus(text, position, maximum); });
  }

 private:
  bool Due() {
    const auto now = std::chrono::steady_clock::now();
    if (now - last_post_ < std::chrono::milliseconds(100)) return false;
    last_post_ = now;
    return true;
  }
  template <class F>
  void Post(F f) {
    QMetaObject::invokeMethod(target_, f, Qt::QueuedConnection);
  }
  QObject* target_;
  ProgressSink& sink_;
  std::string last_;
  std::string url_;
  std::chrono::steady_clock::time_point last_post_{};
};

}  // namespace

// ---------------------------------------------------------------- table model

DmrIdTableModel::DmrIdTableModel(const DmrIdBrowserModel& browser, std::function<const DmrIdDatabase&()> database,
                                 QObject* parent)
    : QAbstractTableModel(parent), browser_(browser), database_(std::move(database)) {}

int DmrIdTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : browser_.count();
}

int DmrIdTableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(DmrIdColumns().size());
}

QVariant DmrIdTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= browser_.count()) return {};
  const int position = browser_.index()[static_cast<size_t>(index.row())];
  const DmrIdEntry& e = database_().entries()[static_cast<size_t>(position)];
  if (role == Qt::DisplayRole)
    return QString::fromStdString(DmrIdCellText(e, position, DmrIdColumns()[static_cast<size_t>(index.column())].tag));
  if (role == Qt::UserRole) return e.id;
  return {};
}

QVariant DmrIdTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
  if (section < 0 || section >= static_cast<int>(DmrIdColumns().size())) return {};
  return Caption(DmrIdColumns()[static_cast<size_t>(section)].caption);
}

// ---------------------------------------------------------------- the browser

DmrIdBrowser::DmrIdBrowser(PageContext& ctx, QWidget* parent) : QWidget(parent), ctx_(ctx) {
  setObjectName("DmrIdBrowser");
  auto* v = new QVBoxLayout(this);
  v->setContentsMargins(0, 0, 0, 0);

  auto* downloads = new QHBoxLayout();
  https_ =
      Button(tr("Download (HTTPS)"), tr("Download DMR ID database (using HTTPS) "), "DownloadDatabaseBitBtn1", this);
  http_ = Button(tr("Download (HTTP)"), tr("Download DMR ID database (using HTTP) "), "DownloadDatabaseBitBtn2", this);
  last_heard_ =
      Button(tr("Update Last Heard"), tr("Downloads a DMR last heard list "), "UploadLastHeardDatabaseBitBtn", this);
  import_ = Button(tr("Import database.."), tr("Import the DMR ID database or the last heard list from a .CSV file "),
                   "ImportDatabaseButton", this);
  cancel_button_ = Button(tr("Cancel"), tr("Stop the download"), "CancelDownloadButton", this);
  for (QPushButton* b : {https_, http_, last_heard_, cancel_button_}) downloads->addWidget(b);
  downloads->addStretch();
  v->addLayout(downloads);

  auto* filter = new QHBoxLayout();
  title_ = new QLabel(this);
  title_->setObjectName("DatabaseTitleLabel");
  filter->addWidget(title_, 1);
  country_ = new QComboBox(this);
  country_->setObjectName("CountryFilterComboBox");
  country_->setToolTip(tr("Show the entries of one country"));
  country_->addItem(tr("All "), QString::fromLatin1(kAllCountries));
  country_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  filter->addWidget(country_);
  search_ = new QLineEdit(this);
  search_->setObjectName("SearchBox2");
  search_->setPlaceholderText(tr("Search"));
  search_->setToolTip(tr("Search the DMR ID database (ID, call sign, name, place)"));
  search_->setClearButtonEnabled(true);
  search_->installEventFilter(this);
  filter->addWidget(search_);
  v->addLayout(filter);

  model_ = new DmrIdTableModel(
      browser_, [this]() -> const DmrIdDatabase& { return store().database(); }, this);
  list_ = new QTableView(this);
  list_->setObjectName("DatabaseListView");
  list_->setModel(model_);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->horizontalHeader()->setSortIndicatorShown(true);
  list_->horizontalHeader()->setSectionsClickable(true);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  list_->installEventFilter(this);
  // Columns as wide as their usual texts (the sort arrow included); the browser asks for all
  // of them, so that names, towns and countries show beside the contacts.
  const QFontMetrics fm = list_->fontMetrics();
  const QString samples[] = {QStringLiteral(" 200000"),        QStringLiteral("2600001"),
                             QStringLiteral("SQ7LRX"),         SampleText("Mariusz Wozniak"),
                             QStringLiteral("9999"),           SampleText("Aleksandrow Lodzki"),
                             SampleText("Zachodniopomorskie"), SampleText("United Kingdom")};
  for (int c = 0; c < 8; ++c) {
    const QString caption = model_->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    list_->setColumnWidth(c, std::max(fm.horizontalAdvance(samples[c]) + 12, fm.horizontalAdvance(caption) + 26));
  }
  // The name and place columns share what the window leaves them (a long name ends in "..."),
  // so that a small screen needs no sideways scrolling.
  list_->horizontalHeader()->setStretchLastSection(false);
  for (int c : {3, 5, 6, 7}) list_->horizontalHeader()->setSectionResizeMode(c, QHeaderView::Stretch);
  v->addWidget(list_, 1);

  auto* actions = new QHBoxLayout();
  delete_ =
      Button(tr("Delete from database"), tr("Delete the selected entries from the database"), "Delete2BitBtn", this);
  add_ = Button(tr("Add to contacts"), tr("Add the selected entries to the contacts"), "AddToContactsBitBtn", this);
  actions->addWidget(import_);
  actions->addWidget(delete_);
  actions->addStretch();
  actions->addWidget(add_);
  v->addLayout(actions);

  menu_ = new QMenu(this);
  menu_->setObjectName("DatabasePopupMenu");
  menu_->addAction(tr("Add selected to contacts"), this, &DmrIdBrowser::AddSelectedToContacts);
  menu_->addAction(tr("Delete selected"), this, &DmrIdBrowser::DeleteSelectedDatabaseEntries);
  menu_->addAction(tr("Select All"));
  menu_->addAction(tr("Unselect All"), this, [this] {
    list_->clearSelection();
    UpdateTitle(false);
    UpdateButtons();
  });
  menu_->addAction(tr("Delete all"), this, &DmrIdBrowser::DeleteAll);
  menu_->addSeparator();
  menu_->addAction(tr("Cancel"));
  connect(menu_, &QMenu::aboutToShow, this, &DmrIdBrowser::UpdateMenu);

  search_timer_ = new QTimer(this);
  search_timer_->setSingleShot(true);
  search_timer_->setInterval(1500);
  connect(search_timer_, &QTimer::timeout, this, &DmrIdBrowser::RunSearch);
  connect(search_, &QLineEdit::textChanged, this, [this] { search_timer_->start(); });
  connect(country_, &QComboBox::currentIndexChanged, this, [this] { RefreshDatabaseList(true); });
  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (section < 0 || section >= static_cast<int>(DmrIdColumns().size())) return;
    browser_.sort.Click(DmrIdColumns()[static_cast<size_t>(section)].tag);
    RefreshDatabaseList(true);
  });
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this, [this] {
    UpdateTitle(false);
    UpdateButtons();
  });
  connect(list_, &QTableView::doubleClicked, this, &DmrIdBrowser::AddSelectedToContacts);
  connect(list_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { menu_->popup(list_->viewport()->mapToGlobal(at)); });
  connect(https_, &QPushButton::clicked, this, [this] { StartDownload(DmrDownloadKind::Users, true); });
  connect(http_, &QPushButton::clicked, this, [this] { StartDownload(DmrDownloadKind::Users, false); });
  connect(last_heard_, &QPushButton::clicked, this, [this] { StartDownload(DmrDownloadKind::LastHeard); });
  connect(cancel_button_, &QPushButton::clicked, this, &DmrIdBrowser::CancelDownload);
  connect(import_, &QPushButton::clicked, this, [this] {
    const QString path = choose_import_file
                             ? choose_import_file()
                             : QFileDialog::getOpenFileName(this, tr("Import DMR ID database"), {},
                                                            tr("Database files (*.csv *.json *.txt);;All files (*)"));
    if (!path.trimmed().isEmpty()) ImportFile(path);
  });
  connect(delete_, &QPushButton::clicked, this, &DmrIdBrowser::DeleteSelectedDatabaseEntries);
  connect(add_, &QPushButton::clicked, this, &DmrIdBrowser::AddSelectedToContacts);

  UpdateButtons();
  UpdateTitle(true);
  // The cache is read once the window is up, away from this thread.
  QTimer::singleShot(0, this, [this] {
    if (!loaded_ && !busy_) LoadDatabase();
  });
}

QSize DmrIdBrowser::sizeHint() const {
  QSize hint = QWidget::sizeHint();
  int width = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width() + 4;
  for (int c = 0; c < model_->columnCount(); ++c) width += list_->columnWidth(c);
  hint.setWidth(std::max(hint.width(), width));
  return hint;
}

DmrIdBrowser::~DmrIdBrowser() {
  cancel_ = true;
  if (worker_.joinable()) worker_.join();
}

// What a worker did, handed to this thread.
struct DmrIdBrowser::Job {
  enum Kind { Load, Download, Import, Delete } kind = Load;
  CacheLoad load;                         // Load
  std::unique_ptr<DmrIdDatabase> loaded;  // Load
  FileStamp stamp;                        // Load
  std::unique_ptr<DmrDownload> download;  // Download
  ImportReport report;                    // Import
  std::string failure;                    // what went wrong before any update
  DmrIdCache::Update update;              // Download, Import, Delete
  size_t deleted = 0;                     // Delete
  std::vector<std::string> countries;     // of the new database
  DmrIdBrowserModel prepared;             // its search texts
};

void DmrIdBrowser::LoadDatabase() {
  if (busy_) return;
  if (store().data_directory().empty()) {  // no data folder: nothing is cached, never the current one
    loaded_ = true;
    UpdateButtons();
    UpdateTitle(true);
    return;
  }
  const std::string path = store().cache_path();
  const std::string what = store().cache().what();
  Clock* clock = &ctx_.clock;
  const std::atomic<bool>* cancel = &cancel_;
  StartWork([path, what, clock, cancel](Job& job, DownloadObserver*, ProgressSink* progress) {
    job.kind = Job::Load;
    progress->ShowStatus(tr("Loading the DMR ID database %1").arg(QString::fromStdString(path)).toStdString(), 0, 0);
    DmrIdCache::Result r = DmrIdCache::ReadFresh(path, what, *clock, progress, cancel);
    job.load = r.load;
    job.stamp = r.stamp;
    job.loaded = std::move(r.database);
    progress->ShowStatus(tr("Building the country list").toStdString(), 0, 0);
    job.countries = CountryItems(*job.loaded);
    job.prepared.Prepare(*job.loaded);
  });
}

void DmrIdBrowser::Update(Job& job, const DmrIdCache::Change& change, ProgressSink* progress) {
  // Nothing changes the database on the page's thread while a worker runs, so it can be read
  // here as the base of the update.
  const DmrIdCache& cache = store().cache();
  job.update = DmrIdCache::Run(cache.path(), cache.what(), cache.current() ? &cache.database() : nullptr, cache.stamp(),
                               change, ctx_.clock, progress, &cancel_);
  if (job.update.database) {
    job.countries = CountryItems(*job.update.database);
    job.prepared.Prepare(*job.update.database);
  }
}

void DmrIdBrowser::StartDownload(DmrDownloadKind kind, bool https) {
  if (busy_ || resting_) return;
  const int url_index = kind == DmrDownloadKind::LastHeard ? kUrlHttpsLastHeard
                        : https                            ? kUrlHttpsDmrId
                                                           : kUrlHttpDmrId;
  HttpRequest request;
  request.url = ctx_.workspace.urls[static_cast<size_t>(url_index)];
  request.ca_file = download_ca_file;
  request.cancel = &cancel_;
  if (NormaliseDownloadUrl(request.url).empty()) {
    ctx_.prompter.Error(tr("No download address is set for this database; see the Settings window.").toStdString());
    return;
  }
  StartWork([this, kind, request](Job& job, DownloadObserver* observer, ProgressSink* progress) {
    job.kind = Job::Download;
    job.download = std::make_unique<DmrDownload>(FetchDmrDocument(kind, request, ctx_.clock, observer));
    if (!job.download->http.ok() || job.download->report.result != 0) return;
    Update(job, ImportDownloadChange(*job.download, progress), progress);
  });
}

void DmrIdBrowser::ImportFile(const QString& path) {
  if (busy_) return;
  const std::string file = path.toStdString();
  StartWork([this, file](Job& job, DownloadObserver*, ProgressSink* progress) {
    job.kind = Job::Import;
    FileView view;
    if (view.Open(file, kMaxDownloadBytes) != ReadFileResult::Ok) {
      job.failure = tr("Could not read %1").arg(QString::fromStdString(file)).toStdString();
      return;
    }
    Update(job, ImportTextChange(view.text(), job.report, progress), progress);
  });
}

void DmrIdBrowser::StartWork(std::function<void(Job&, DownloadObserver*, ProgressSink*)> work) {
  if (store().data_directory().empty()) {
    ctx_.prompter.Error(tr("There is no data folder to keep the DMR ID database in.").toStdString());
    return;
  }
  if (worker_.joinable()) worker_.join();
  busy_ = true;
  cancel_ = false;
  UpdateButtons();
  worker_ = std::thread([this, work = std::move(work)] {
    auto job = std::make_shared<Job>();
    {
      QueuedProgress progress(this, ctx_.progress);
      work(*job, &progress, &progress);
    }
    QMetaObject::invokeMethod(
        this, [this, job] { FinishWork(job); }, Qt::QueuedConnection);
  });
}

void DmrIdBrowser::FinishWork(std::shared_ptr<Job> job) {
  if (worker_.joinable()) worker_.join();
  busy_ = false;
  ctx_.progress.HideProgress();
  bool ok = false;
  bool changed = false;
  if (job->kind == Job::Load) {
    loaded_ = true;
    store().cache().Adopt(std::move(*job->loaded), job->stamp, job->load.usable() || !job->load.damaged_path.empty());
    changed = true;
    ok = job->load.usable();
    if (!job->load.Message().empty()) ctx_.prompter.Warning(job->load.Message());
  } else {
    DmrIdCache::Update& u = job->update;
    if (!u.status.notice.empty() && u.status.notice != u.status.error) ctx_.prompter.Warning(u.status.notice);
    const ImportReport* report = job->kind == Job::Download ? (job->download ? &job->download->report : nullptr)
                                 : job->kind == Job::Import ? &job->report
                                                            : nullptr;
    std::string error = job->failure;
    if (error.empty() && job->kind == Job::Download && job->download &&
        (!job->download->http.ok() || (!u.database && job->download->report.result != 0))) {
      if (job->download->http.status != HttpStatus::Cancelled) error = job->download->message();
    } else if (error.empty() && !u.status.ok) {
      if (!u.status.cancelled) error = u.status.error;
    } else if (error.empty() && report && report->result != 0) {
      error = report->message;
    } else if (error.empty() && report && report->imported == 0) {
      error = tr("No DMR ID was taken from the file (%1); the database is unchanged.")
                  .arg(QString::fromStdString(ImportSummary(*report)))
                  .toStdString();
    }
    if (u.database) {
      store().cache().Adopt(u);
      changed = true;
      loaded_ = true;  // an update reads the cache itself when the page had not yet
    }
    if (!error.empty()) {
      ctx_.prompter.Error(error);
    } else if (!u.status.cancelled && (!job->download || job->download->http.ok())) {
      ok = true;
      std::string keep_error;
      if (job->download && !store().KeepDownload(*job->download, keep_error)) ctx_.prompter.Error(keep_error);
      if (report && (report->added > 0 || report->skipped > 0 || report->repaired > 0))
        ctx_.prompter.Info(ImportSummary(*report));
    }
  }
  if (changed) {
    browser_.TakePrepared(job->prepared);
    ApplyCountryList(job->countries);
    RefreshDatabaseList(true);
  }
  if (job->download && cooldown_ms > 0) {
    // Downloads rest a moment, so a double click does not ask the server twice.
    resting_ = true;
    QTimer::singleShot(cooldown_ms, this, [this] {
      resting_ = false;
      UpdateButtons();
    });
  }
  // A job that ran before the first load could start leaves the load still to do.
  if (!loaded_)
    QTimer::singleShot(0, this, [this] {
      if (!loaded_ && !busy_) LoadDatabase();
    });
  UpdateButtons();
  UpdateTitle(true);
  emit updateFinished(ok);
}

void DmrIdBrowser::RunSearch() {
  search_timer_->stop();
  RefreshDatabaseList(true);
}

void DmrIdBrowser::RefreshDatabaseList(bool recount) {
  if (recount) {
    browser_.Refresh(store().database(), GetCountryFilter().toStdString(), search_->text().toStdString());
    model_->Reset();
  }
  int section = 0;
  for (size_t i = 0; i < DmrIdColumns().size(); ++i)
    if (DmrIdColumns()[i].tag == browser_.sort.tag) section = static_cast<int>(i);
  list_->horizontalHeader()->setSortIndicator(section,
                                              browser_.sort.descending ? Qt::DescendingOrder : Qt::AscendingOrder);
  UpdateTitle(true);
  UpdateButtons();
}

void DmrIdBrowser::BuildCountryList() {
  ApplyCountryList(CountryItems(store().database()));
}

void DmrIdBrowser::ApplyCountryList(const std::vector<std::string>& items) {
  const QString all = QString::fromLatin1(kAllCountries);
  const QString remembered = !wanted_country_.isEmpty()               ? wanted_country_
                             : GetCountryFilter().trimmed().isEmpty() ? all
                                                                      : GetCountryFilter();
  const QSignalBlocker block(country_);
  country_->clear();
  // Each item carries what the browser model reads; "All" shows in the window's language.
  for (const std::string& item : items) {
    const QString value = QString::fromStdString(item);
    country_->addItem(value == all ? tr("All ") : value, value);
  }
  if (items.empty()) country_->addItem(tr("All "), all);
  const int found = country_->findData(remembered, Qt::UserRole, Qt::MatchExactly);
  country_->setCurrentIndex(found >= 0 ? found : 0);
  if (found >= 0) wanted_country_.clear();
}

QString DmrIdBrowser::GetCountryFilter() const {
  return country_->currentData().toString();
}

void DmrIdBrowser::SetCountryFilter(const QString& text) {
  const int found = country_->findData(text, Qt::UserRole, Qt::MatchExactly);
  if (found >= 0) {
    country_->setCurrentIndex(found);
  } else {
    wanted_country_ = text;  // selected once the database that has it is loaded
  }
}

std::vector<int> DmrIdBrowser::SelectedRows() const {
  std::vector<int> rows;
  for (const QModelIndex& i : list_->selectionModel()->selectedRows()) rows.push_back(i.row());
  std::sort(rows.begin(), rows.end());
  return rows;
}

void DmrIdBrowser::AddSelectedToContacts() {
  Codeplug* slot = ctx_.loadedSlot();
  const std::vector<int> rows = SelectedRows();
  if (!slot || rows.empty()) return;
  std::vector<const DmrIdEntry*> entries;
  const auto& db = store().database().entries();
  for (int r : rows) entries.push_back(&db[static_cast<size_t>(browser_.index()[static_cast<size_t>(r)])]);
  const int added = AddEntriesToContacts(*slot, entries);
  if (added < static_cast<int>(entries.size()))
    ctx_.prompter.Warning(
        tr("The contact table is full: %1 of %2 entries were added.").arg(added).arg(entries.size()).toStdString());
  if (added > 0) emit contactsAdded();
  UpdateButtons();
}

void DmrIdBrowser::DeleteSelectedDatabaseEntries() {
  if (busy_) return;
  const std::vector<int> rows = SelectedRows();
  if (rows.empty() || store().database().empty()) return;
  std::vector<int32_t> ids;
  ids.reserve(rows.size());
  const auto& db = store().database().entries();
  for (int r : rows) ids.push_back(db[static_cast<size_t>(browser_.index()[static_cast<size_t>(r)])].id);
  list_->clearSelection();
  StartWork([this, ids = std::move(ids)](Job& job, DownloadObserver*, ProgressSink* progress) mutable {
    job.kind = Job::Delete;
    progress->ShowStatus(tr("Deleting the selected database entries").toStdString(), 0, static_cast<int>(ids.size()));
    Update(job, DeleteIdsChange(std::move(ids), job.deleted), progress);
  });
}

void DmrIdBrowser::DeleteAll() {
  if (busy_) return;
  list_->clearSelection();
  StartWork([this](Job& job, DownloadObserver*, ProgressSink* progress) {
    job.kind = Job::Delete;
    Update(job, DeleteAllChange(), progress);
  });
}

void DmrIdBrowser::UpdateMenu() {
  const bool selected = list_->selectionModel()->hasSelection();
  const auto actions = menu_->actions();
  actions[0]->setEnabled(selected);                               // Add selected to contacts
  actions[1]->setEnabled(selected && !busy_);                     // Delete selected
  actions[2]->setEnabled(false);                                  // Select All
  actions[3]->setEnabled(selected);                               // Unselect All
  actions[4]->setEnabled(!store().database().empty() && !busy_);  // Delete all
}

void DmrIdBrowser::UpdateTitle(bool on_refresh) {
  if (!loaded_) {
    title_->setText(tr("Loading .."));
    return;
  }
  const int selected = static_cast<int>(list_->selectionModel()->selectedRows().size());
  title_->setText(QString::fromStdString(DmrIdTitle(browser_.count(), selected, on_refresh)));
}

void DmrIdBrowser::UpdateButtons() {
  const bool selected = list_->selectionModel()->hasSelection();
  const bool idle = !busy_ && !resting_;
  for (QPushButton* b : {https_, http_, last_heard_}) b->setEnabled(idle && loaded_);
  import_->setEnabled(!busy_ && loaded_);
  cancel_button_->setVisible(busy_ && loaded_);
  delete_->setEnabled(selected && !busy_);
  Codeplug* slot = ctx_.loadedSlot();
  add_->setEnabled(selected && slot && CountContacts(*slot) < ContactCapacity(*slot));
}

bool DmrIdBrowser::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == search_) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        RunSearch();
        if (list_->isVisible() && list_->selectionModel()->hasSelection()) list_->setFocus();
        return true;
      }
      if (key->key() == Qt::Key_Escape) return ClearSearchOnEscape(search_);
    } else if (watched == list_ && key->key() == Qt::Key_Delete) {
      DeleteSelectedDatabaseEntries();
      return true;
    }
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace varnholt
