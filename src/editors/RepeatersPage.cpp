#include "editors/RepeatersPage.h"

#include <QAction>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QShowEvent>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdint>
#include <filesystem>

#include "codeplug/AtomicFile.h"
#include "databases/HttpDownload.h"
#include "databases/RepeaterChannels.h"
#include "databases/RepeaterLocation.h"
#include "editors/AddToChannelsDialog.h"
#include "editors/PageHelpers.h"

namespace varnholt {

namespace {

// Reports on this page close themselves after a few seconds.
constexpr int kMessageSeconds = 3;

QPushButton* Button(const QString& text, const QString& hint, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setToolTip(hint);
  b->setAutoDefault(false);
  return b;
}

bool CtrlHeld() {
  return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

// What the km column says when it cannot give a distance: the list has no position for the
// repeater, or the user's own position is not set (Settings window).
constexpr const char* kNoCoordinates = "no coordinates";
constexpr const char* kNoOwnPosition = "no own position";

}  // namespace

RepeatersPage::RepeatersPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  ticker_ = new PageTicker(this);
  refresh_ = new DeferredRefresh([this](bool recount, int top) { RefreshRepeaterList(recount, top); }, this);
  // The search runs about half a second after the last keystroke.
  search_delay_ = new TickDelay(ticker_, 500, [this] { refresh_->post(true, 0); });

  auto* layout = new QVBoxLayout(this);
  auto* top = new QHBoxLayout();
  title_ = new QLabel(tr("DMR amateur repeater list "), this);
  title_->setObjectName("TitleLabel");
  top->addWidget(title_, 1);
  country_ = new FittingComboBox(this);
  country_->setObjectName("CountryFilterComboBox");
  country_->setToolTip(tr("Show the repeaters of one country"));
  country_->addItem(kAllCountries);
  country_->setMinimumContentsLength(18);
  country_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  top->addWidget(country_);
  search_ = new QLineEdit(this);
  search_->setObjectName("SearchBox1");
  search_->setPlaceholderText(tr("Search"));
  search_->setToolTip(tr("Show the repeaters whose ID, call sign, place, frequency or any other text holds this"));
  search_->setClearButtonEnabled(true);
  top->addWidget(search_);
  layout->addLayout(top);

  QStringList headers;
  for (const RepeaterColumn& c : RepeaterColumns()) headers << tr(c.caption);
  model_ = new RecordTableModel(
      headers, [this](int row, int column) { return CellText(row, column); }, this);
  list_ = new RecordListView(this);
  list_->setObjectName("ListView");
  list_->setModel(model_);
  list_->verticalHeader()->hide();
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  list_->horizontalHeader()->setSectionsClickable(true);
  list_->horizontalHeader()->setSortIndicatorShown(true);
  // The km column is wide enough to say why it is empty.
  const int km = list_->fontMetrics().horizontalAdvance(tr(kNoOwnPosition)) + 12;
  const int widths[] = {55, 70, 80, 85, 75, 85, 80, 120, 110, 110, km, 90, 120, 85, 90};
  for (int i = 0; i < static_cast<int>(RepeaterColumns().size()) && i < 15; ++i) list_->setColumnWidth(i, widths[i]);
  layout->addWidget(list_, 1);

  auto* buttons = new QHBoxLayout();
  download_https_ = Button(tr("Download (HTTPS)"), tr("Download the DMR repeater database (using HTTPS) "), this);
  download_https_->setObjectName("DownloadDatabaseBitBtn1");
  download_http_ = Button(tr("Download (HTTP)"), tr("Download the DMR repeater database (using HTTP) "), this);
  download_http_->setObjectName("DownloadDatabaseBitBtn2");
  import_ = Button(tr("&Import"), tr("Import the database from a downloaded .csv file"), this);
  import_->setObjectName("ImportDatabaseButton");
  add_ =
      Button(tr("&Add Selected To Channels"), tr("Add the selected repeaters as channels (time slots 1 and 2)"), this);
  add_->setObjectName("AddSelectedToChannelsButton");
  delete_ = Button(tr("&Delete"), tr("Delete the selected repeaters from the database"), this);
  delete_->setObjectName("DeleteBitBtn");
  for (QPushButton* b : {download_https_, download_http_, import_}) buttons->addWidget(b);
  buttons->addStretch(1);
  buttons->addWidget(add_);
  buttons->addWidget(delete_);
  layout->addLayout(buttons);

  menu_ = new QMenu(this);
  menu_->setObjectName("PopupMenu1");
  add_action_ = menu_->addAction(tr("&Add selected to channels"), this, [this] { AddSelectedToChannels(); });
  delete_action_ = menu_->addAction(tr("&Delete selected"), this, [this] { DeleteSelectedRepeaters(); });
  menu_->addSeparator();
  select_all_action_ = menu_->addAction(tr("Select all"), this, [this] {
    SelectAllItems(list_);
    UpdateTitleAndButtons();
  });
  unselect_all_action_ = menu_->addAction(tr("&Unselect all"), this, [this] {
    UnselectAllItems(list_);
    UpdateTitleAndButtons();
  });
  menu_->addSeparator();
  delete_all_action_ = menu_->addAction(tr("Delete all"), this, [this] { DeleteAllRepeaters(); });
  menu_->addSeparator();
  menu_->addAction(tr("&Cancel"));
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    UpdateMenu();
    menu_->popup(list_->viewport()->mapToGlobal(pos));
  });

  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    if (section < 0 || section >= static_cast<int>(RepeaterColumns().size())) return;
    browser_.ClickColumn(RepeaterColumns()[static_cast<size_t>(section)].tag);
    UpdateSortIndicator();
    refresh_->post(true, 0);
  });
  connect(country_, &QComboBox::currentTextChanged, this, [this] { refresh_->post(true, 0); });
  connect(search_, &QLineEdit::textChanged, this, [this] { search_delay_->restart(); });
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    search_delay_->cancel();
    refresh_->flush();
    RefreshRepeaterList(true, 0);
    if (browser_.rows() > 0 && !SelectedRows(list_).empty()) list_->setFocus();
  });
  connect(list_, &RecordListView::selectionChangedByUser, this, [this] { UpdateTitleAndButtons(); });
  connect(list_, &RecordListView::deleteRequested, this, [this] { DeleteSelectedRepeaters(); });
  connect(list_, &RecordListView::enterPressed, this, [this] {
    if (SelectedRows(list_).size() == 1) AddSelectedToChannels();
  });
  connect(list_, &QAbstractItemView::doubleClicked, this, [this] {
    if (!SelectedRows(list_).empty()) AddSelectedToChannels();
  });
  connect(add_, &QPushButton::clicked, this, [this] { AddSelectedToChannels(); });
  connect(delete_, &QPushButton::clicked, this, [this] { DeleteSelectedRepeaters(); });
  connect(download_https_, &QPushButton::clicked, this, [this] { StartDownload(true); });
  connect(download_http_, &QPushButton::clicked, this, [this] { StartDownload(false); });
  connect(import_, &QPushButton::clicked, this, [this] {
    if (downloading()) return;
    bool debug = CtrlHeld();
    QString path;
    if (choose_file_) {
      path = choose_file_();
    } else {
      QString filter = tr("*.csv (*.csv)");
      path = QFileDialog::getOpenFileName(this, tr("Import a repeater list"), QString(),
                                          tr("*.txt (*.txt);;*.csv (*.csv);;*.* (*)"), &filter);
    }
    if (!path.isEmpty()) ImportFile(path, debug);
  });

  UpdateSortIndicator();
  UpdateTitleAndButtons();
  // The cache is read once the main window has finished starting.
  QMetaObject::invokeMethod(
      this, [this] { LoadRepeaterDatabase(); }, Qt::QueuedConnection);
}

RepeatersPage::~RepeatersPage() {
  cancel_ = true;
  if (worker_ && worker_->joinable()) worker_->join();
}

void RepeatersPage::Reload() {
  UpdateTitleAndButtons();
}

void RepeatersPage::RefreshPage() {
  refresh_->post(false, -1);
}

void RepeatersPage::RedisplayFrequencies() {
  model_->invalidate();
}

void RepeatersPage::showEvent(QShowEvent* event) {
  // The position or the decimal sign may have changed in the Settings window.
  refresh_->post(false, -1);
  EditorPage::showEvent(event);
}

std::string RepeatersPage::CachePath() const {
  // Never the current folder: without a data folder the cache cannot be written.
  if (ctx_.workspace.data_directory.empty()) return {};
  return (std::filesystem::path(ctx_.workspace.data_directory) / kRepeaterCacheFileName).string();
}

QString RepeatersPage::CellText(int row, int column) const {
  if (column < 0 || column >= static_cast<int>(RepeaterColumns().size())) return {};
  const int tag = RepeaterColumns()[static_cast<size_t>(column)].tag;
  QString text = Q(browser_.CellText(row, tag, ctx_.workspace.decimal_sign));
  // Lists without coordinates leave the distance empty: say so rather than look broken.
  if (tag == kRepeaterTagDistance && text.isEmpty()) {
    const int at = browser_.PositionOf(row);
    if (at >= 0) text = HasCoordinates(db_[static_cast<size_t>(at)]) ? tr(kNoOwnPosition) : tr(kNoCoordinates);
  }
  return text;
}

void RepeatersPage::setZoneQuestion(ZoneQuestion q) {
  if (!q) {
    ask_channels_ = nullptr;
    return;
  }
  ask_channels_ = [q = std::move(q)](int repeaters) -> std::optional<NewChannelOptions> {
    std::optional<QString> zone = q(repeaters);
    if (!zone) return std::nullopt;
    NewChannelOptions o;
    o.zone_name = zone->trimmed().toStdU16String();
    return o;
  };
}

void RepeatersPage::ApplyUserPosition() {
  browser_.SetPosition(ParsePosition(ctx_.workspace.user_position, ctx_.workspace.decimal_sign));
}

void RepeatersPage::UpdateSortIndicator() {
  const auto& cols = RepeaterColumns();
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i].tag == browser_.sortTag())
      list_->horizontalHeader()->setSortIndicator(static_cast<int>(i),
                                                  browser_.descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

void RepeatersPage::LoadRepeaterDatabase() {
  if (loaded_) return;
  loaded_ = true;
  if (ctx_.workspace.data_directory.empty()) return;  // no data folder: nothing cached
  ctx_.progress.ShowStatus("Loading the repeater database " + CachePath(), 0, 0);
  RepeaterCacheLoad load = db_.LoadRepeaterDatabaseFile(CachePath());
  ctx_.progress.HideProgress();
  if (!load.Message().empty()) ctx_.prompter.Warning(load.Message());
  AfterDatabaseChange();
}

void RepeatersPage::AfterDatabaseChange() {
  browser_.DatabaseChanged();
  BuildCountryList();
  refresh_->post(true, 0);
}

void RepeatersPage::BuildCountryList() {
  QString keep = country_->currentText();
  if (keep.trimmed().isEmpty()) keep = kAllCountries;
  QSignalBlocker block(country_);
  country_->clear();
  country_->addItem(kAllCountries);
  for (const std::string& c : db_.BuildCountryList()) country_->addItem(Q(c) + " ");
  int at = country_->findText(keep, Qt::MatchExactly);
  country_->setCurrentIndex(at < 0 ? 0 : at);
  FitDropDownWidth(country_);
}

void RepeatersPage::RefreshRepeaterList(bool recount, int top) {
  setUpdatesEnabled(false);
  browser_.SetCountryFilter(country_->currentText().toStdString());
  browser_.SetSearchText(search_->text().toStdString());
  ApplyUserPosition();
  browser_.Refresh();
  if (recount) {
    UnselectAllItems(list_);
    model_->setRowCount(browser_.rows());
  }
  model_->invalidate();
  if (top > 0) ScrollToItem(list_, top);
  UpdateTitleAndButtons();
  setUpdatesEnabled(true);
}

void RepeatersPage::UpdateTitleAndButtons() {
  int selected = static_cast<int>(SelectedRows(list_).size());
  title_->setText(Q(RepeaterListTitle(browser_.rows(), selected)));
  bool idle = !downloading();
  add_->setEnabled(selected > 0 && idle);
  delete_->setEnabled(selected > 0 && idle);
  for (QPushButton* b : {download_https_, download_http_, import_}) b->setEnabled(idle);
}

void RepeatersPage::UpdateMenu() {
  bool any = !SelectedRows(list_).empty();
  add_action_->setEnabled(any);
  delete_action_->setEnabled(any && !downloading());
  unselect_all_action_->setEnabled(any);
  select_all_action_->setEnabled(browser_.rows() > 0);
  delete_all_action_->setEnabled(!db_.empty() && !downloading());
}

std::vector<int32_t> RepeatersPage::SelectedIds() const {
  std::vector<int32_t> ids;
  for (int row : SelectedRows(list_)) ids.push_back(browser_.IdOf(row));
  return ids;
}

// ---------------------------------------------------------------- import and download

bool RepeatersPage::ImportFile(const QString& path, bool debug) {
  std::vector<uint8_t> bytes;
  ReadFileResult read = ReadWholeFile(path.toStdString(), bytes, kMaxDownloadBytes);
  if (read != ReadFileResult::Ok || bytes.empty()) {
    ctx_.prompter.ShowTimedMessage(read == ReadFileResult::Ok || read == ReadFileResult::Missing
                                       ? "error: file size " + path.toStdString()
                                       : "error: file read whilst parsing " + path.toStdString(),
                                   PromptIcon::Error, kMessageSeconds);
    return false;
  }
  RepeaterImportOptions opt;
  opt.decimal_sign = ctx_.workspace.decimal_sign;
  opt.debug = debug;
  opt.progress = &ctx_.progress;
  RepeaterImportResult r =
      db_.ImportRepeaterText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), opt);
  ctx_.progress.HideProgress();
  std::error_code ec;
  std::filesystem::create_directories(ctx_.workspace.data_directory, ec);
  if (debug) {
    std::string notes = (std::filesystem::path(ctx_.workspace.data_directory) / kRepeaterDebugFileName).string();
    WriteFileAtomically(notes, r.debug_text);  // best effort: the import goes on without it
  }
  if (r.rc != 0) {
    ctx_.prompter.ShowTimedMessage("error: file size " + path.toStdString(), PromptIcon::Error, kMessageSeconds);
    return false;
  }
  if (db_.SaveRepeaterDatabaseFile(CachePath()) != 0)
    ctx_.prompter.Error("Could not save the repeater database to " + CachePath());
  AfterDatabaseChange();
  std::string text = r.added > 0 ? "Added " + std::to_string(r.added) + " new repeaters \n" : std::string();
  ctx_.prompter.Info(text + ImportSummary(r));
  return true;
}

namespace {
// Hands download progress to the page's thread.
class PageDownloadObserver final : public DownloadObserver {
 public:
  PageDownloadObserver(QObject* page, ProgressSink& progress) : page_(page), progress_(progress) {}
  void Started(const std::string& url) override {
    url_ = url;
    Post("Downloading " + url, 0);
  }
  void Progress(uint64_t received, int64_t) override { Post(DownloadProgressText(received, url_), received); }
  void Finished(const HttpResult&) override {
    ProgressSink* p = &progress_;
    QMetaObject::invokeMethod(
        page_, [p] { p->HideProgress(); }, Qt::QueuedConnection);
  }

 private:
  void Post(std::string text, uint64_t received) {
    ProgressSink* p = &progress_;
    int kib = static_cast<int>(std::min<uint64_t>(received >> 10, INT32_MAX));
    QMetaObject::invokeMethod(
        page_, [p, text = std::move(text), kib] { p->ShowStatus(text, kib, 0); }, Qt::QueuedConnection);
  }
  QObject* page_;
  ProgressSink& progress_;
  std::string url_;
};
}  // namespace

bool RepeatersPage::StartDownload(bool https) {
  if (downloading()) return false;
  const auto& urls = ctx_.workspace.urls;
  std::array<std::string, 2> lists = {urls[https ? kUrlHttpsRepeater1 : kUrlHttpRepeater1],
                                      urls[https ? kUrlHttpsRepeater2 : kUrlHttpRepeater2]};
  pending_ = std::make_unique<PendingDownload>();
  pending_->working = db_;
  pending_->debug = CtrlHeld();
  cancel_ = false;
  HttpRequest base;
  base.ca_file = ca_file_;
  base.cancel = &cancel_;
  RepeaterImportOptions opt;
  opt.decimal_sign = ctx_.workspace.decimal_sign;
  opt.debug = pending_->debug;
  PendingDownload* job = pending_.get();
  ProgressSink* progress = &ctx_.progress;
  worker_ = std::make_unique<std::thread>([this, job, lists, base, opt, progress] {
    SystemClock clock;
    PageDownloadObserver observer(this, *progress);
    job->result = DownloadRepeaterLists(job->working, lists, base, clock, &observer, opt);
    QMetaObject::invokeMethod(
        this, [this] { FinishDownload(); }, Qt::QueuedConnection);
  });
  UpdateTitleAndButtons();
  return true;
}

void RepeatersPage::WaitForDownload() {
  if (worker_ && worker_->joinable()) worker_->join();
  FinishDownload();
}

void RepeatersPage::FinishDownload() {
  if (!worker_) return;
  if (worker_->joinable()) worker_->join();
  worker_.reset();
  std::unique_ptr<PendingDownload> job = std::move(pending_);
  ctx_.progress.HideProgress();
  UpdateTitleAndButtons();
  if (!job) return;
  const RepeaterDownload& d = job->result;
  if (job->debug) {
    std::string notes;
    for (const auto& l : d.lists) notes += l.report.debug_text;
    std::error_code ec;
    std::filesystem::create_directories(ctx_.workspace.data_directory, ec);
    WriteFileAtomically((std::filesystem::path(ctx_.workspace.data_directory) / kRepeaterDebugFileName).string(),
                        notes);
  }
  if (!d.any_ok()) {
    ctx_.prompter.Error(d.message());
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(ctx_.workspace.data_directory, ec);
  if (job->working.SaveRepeaterDatabaseFile(CachePath()) != 0) {
    ctx_.prompter.Error("Could not save the repeater database to " + CachePath());
    return;
  }
  std::string error;
  if (!KeepRepeaterLists(d, ctx_.workspace.data_directory, error)) ctx_.prompter.Error(error);
  db_ = std::move(job->working);
  AfterDatabaseChange();
  std::string text = d.added() > 0 ? "Added " + std::to_string(d.added()) + " new repeaters \n" : std::string();
  bool all_ok = true;
  for (const auto& l : d.lists) all_ok &= l.skipped || l.ok();
  if (all_ok)
    ctx_.prompter.Info(text + d.message());
  else
    ctx_.prompter.Error(text + d.message());
}

// ---------------------------------------------------------------- channels and deletion

void RepeatersPage::AddSelectedToChannels() {
  std::vector<int32_t> ids = SelectedIds();
  if (ids.empty() || db_.empty()) return;
  Codeplug* s = slot();
  if (!s) {
    ctx_.prompter.ShowTimedMessage(kNoCodeplugForChannels, PromptIcon::Error, kMessageSeconds);
    return;
  }
  std::optional<NewChannelOptions> options;
  if (ask_channels_) {
    options = ask_channels_(static_cast<int>(ids.size()));
  } else {
    AddToChannelsDialog question(*s, static_cast<int>(ids.size()), this);
    if (question.exec() == QDialog::Accepted) options = question.options();
  }
  if (!options) return;
  AddRepeatersResult r = AddRepeatersToChannels(*s, db_, ids, *options);
  if (r.rc == -3) {
    ctx_.prompter.Error(kNoZoneSpace);
    return;
  }
  // The boxes close themselves: the status bar keeps the outcome and the repeaters left out.
  QString note =
      tr("Added %1 new %2").arg(r.channels_added).arg(r.channels_added == 1 ? tr("channel") : tr("channels"));
  if (r.out_of_space) note += QStringLiteral(". ") + Q(std::string(kNoChannelSpace));
  const std::string skipped = SkippedRepeatersText(r, ctx_.workspace.decimal_sign);
  if (!skipped.empty()) note += QStringLiteral(". ") + Q(skipped);
  ShowStatusNote(this, note, 0);  // stays until the next note
  if (r.out_of_space) ctx_.prompter.ShowTimedMessage(kNoChannelSpace, PromptIcon::Error, kMessageSeconds);
  ctx_.prompter.ShowTimedMessage(AddRepeatersReport(r), PromptIcon::Information, kMessageSeconds);
}

void RepeatersPage::DeleteSelectedRepeaters() {
  if (downloading()) return;
  std::vector<int32_t> ids = SelectedIds();
  if (ids.empty() || db_.empty()) return;
  int top = TopVisibleRow(list_);
  ctx_.progress.ShowStatus("Deleting the selected database entries", 0, static_cast<int>(ids.size()));
  db_.DeleteRepeaters(ids);
  ctx_.progress.ShowStatus("Saving the database", 0, 0);
  if (db_.SaveRepeaterDatabaseFile(CachePath()) != 0)
    ctx_.prompter.Error("Could not save the repeater database to " + CachePath());
  ctx_.progress.HideProgress();
  browser_.DatabaseChanged();
  BuildCountryList();
  refresh_->post(true, top);
}

void RepeatersPage::DeleteAllRepeaters() {
  if (downloading()) return;
  UnselectAllItems(list_);
  db_.Clear();
  if (db_.SaveRepeaterDatabaseFile(CachePath()) != 0)
    ctx_.prompter.Error("Could not save the repeater database to " + CachePath());
  browser_.DatabaseChanged();
  refresh_->post(true, 0);
}

}  // namespace varnholt
