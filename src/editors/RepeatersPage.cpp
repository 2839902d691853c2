/*
 * Runs the repeater page: a title, a country filter and a search box above a table whose cells
 * come from `browser_`, with buttons and a context menu below. Loading, importing, downloading and
 * deleting all go through StartWork, which makes one Job and one worker thread. The worker fills
 * the Job and posts FinishWork back to the page's thread, which joins the worker, adopts any new
 * database into `cache_`, rebuilds the country list, posts a refresh and reports the outcome.
 * `downloading()` stays true while `worker_` exists, so new work is refused until FinishWork
 * resets it. Filter, search and sort changes all end in `refresh_->post`, which runs
 * RefreshRepeaterList.
 */
#include "editors/RepeatersPage.h"

#include <QAction>
#include <QCoreApplication>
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

#include "databases/HttpDownload.h"
#include "databases/RepeaterChannels.h"
#include "databases/RepeaterLocation.h"
#include "editors/AddToChannelsDialog.h"
#include "editors/PageHelpers.h"
#include "support/AtomicFile.h"

namespace varnholt {

namespace {

// Reports on this page close themselves after a few seconds.
constexpr int kMessageSeconds = 3;

// autoDefault is turned off so the button does not become the default button that Enter would
// press.
QPushButton* Button(const QString& text, const QString& hint, QWidget* parent) {
  auto* b = new QPushButton(text, parent);
  b->setToolTip(hint);
  b->setAutoDefault(false);
  return b;
}

// The first line of an import's report.
std::string AddedRepeatersText(int added) {
  // A free function has no tr(), so it translates under the page's context to share the page's
  // translations. The trailing newline puts the import summary on the next line.
  return QCoreApplication::translate("varnholt::RepeatersPage", "Added %1 new repeaters \n").arg(added).toStdString();
}

// Reads the keyboard state at the moment of the call, not from an event. Holding Ctrl while
// clicking Import or Download turns on the debug notes.
bool CtrlHeld() {
  return QGuiApplication::queryKeyboardModifiers() & Qt::ControlModifier;
}

// What the km column says when it cannot give a distance: the list has no position for the
// repeater, or the user's own position is not set (Settings window).
constexpr const char* kNoCoordinates = QT_TRANSLATE_NOOP("varnholt::RepeatersPage", "no coordinates");
// QT_TRANSLATE_NOOP only marks the text; each use passes it through tr(). The same two texts set
// the km column's width and fill its cells.
constexpr const char* kNoOwnPosition = QT_TRANSLATE_NOOP("varnholt::RepeatersPage", "no own position");

// Hands progress to the page's thread.
class PageProgress final : public ProgressSink {
 public:
  // Every call is queued onto `page_`'s thread, so a sink called from the worker runs on the
  // page's thread. The lambdas capture the sink pointer and copies of the values, not this object,
  // because the PageProgress is a local in the worker and may be gone when the call runs.
  // HideProgress does nothing because FinishWork hides the progress itself.
  PageProgress(QObject* page, ProgressSink& progress) : page_(page), progress_(progress) {}
  void ShowStatus(const std::string& text, int position, int maximum) override {
    ProgressSink* p = &progress_;
    QMetaObject::invokeMethod(
        page_, [p, text, position, maximum] { p->ShowStatus(text, position, maximum); }, Qt::QueuedConnection);
  }
  void SetProgress(int position, int maximum) override {
    ProgressSink* p = &progress_;
    QMetaObject::invokeMethod(
        page_, [p, position, maximum] { p->SetProgress(position, maximum); }, Qt::QueuedConnection);
  }
  void HideProgress() override {}

 private:
  QObject* page_;
  ProgressSink& progress_;
};

}  // namespace

namespace {
// Never the current folder: without a data folder nothing is cached.
std::string CacheFileIn(const std::string& data_directory) {
  // An empty result makes CachePath() empty. Load, Import and Download check for that before
  // touching the disk.
  if (data_directory.empty()) return {};
  return (std::filesystem::path(data_directory) / kRepeaterCacheFileName).string();
}
}  // namespace

// `browser_` is declared after `cache_`, so it is bound to the cache's database only once the
// cache is built.
RepeatersPage::RepeatersPage(PageContext& ctx, QWidget* parent)
    : EditorPage(ctx, parent), cache_(CacheFileIn(ctx.workspace.data_directory), kRepeaterDatabaseWhat) {
  ticker_ = new PageTicker(this);
  // post(true, 0) recounts the rows and goes back to the top. post(false, -1) only redraws and
  // keeps the selection and scroll position.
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
  // The item data is the value the browser filters on. Only the shown text is translated.
  country_->addItem(tr("All "), QString::fromLatin1(kAllCountries));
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
  // Columns are addressed by position, and each position maps to a tag in RepeaterColumns().
  // CellText uses the same mapping.
  for (const RepeaterColumn& c : RepeaterColumns()) headers << Caption(c.caption);
  model_ = new RecordTableModel(
      headers, [this](int row, int column) { return CellText(row, column); }, this);
  list_ = new RecordListView(this);
  list_->setObjectName("ListView");
  list_->setModel(model_);
  list_->verticalHeader()->hide();
  // The row height is the font height plus 4 pixels.
  list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 4);
  list_->horizontalHeader()->setSectionsClickable(true);
  list_->horizontalHeader()->setSortIndicatorShown(true);
  // Numbers as wide as their caption with the sort arrow, or their widest usual text; the km
  // column wide enough to say why it is empty. Names and places share what is left (a long one
  // ends in "..."). The offset, the network and the coordinates wait in the column menu, so
  // that the list fits a small screen without scrolling sideways.
  {
    QHeaderView* header = list_->horizontalHeader();
    header->setStretchLastSection(false);
    const QFontMetrics fm = list_->fontMetrics();
    for (int c = 0; c < static_cast<int>(RepeaterColumns().size()); ++c) {
      QStringList samples;
      switch (RepeaterColumns()[static_cast<size_t>(c)].tag) {
        case kRepeaterTagNumber:
          samples = {QStringLiteral(" 99999")};
          break;
        case kRepeaterTagId:
          samples = {QStringLiteral("3109999")};
          break;
        case kRepeaterTagCallsign:
          samples = {QStringLiteral("DB0XYZ-1")};
          break;
        case kRepeaterTagTx:
        case kRepeaterTagRx:
          samples = {QStringLiteral("1296.61250")};
          break;
        case kRepeaterTagOffset:
          samples = {QStringLiteral("-10.000")};
          break;
        case kRepeaterTagColourCode:
          samples = {QStringLiteral("15")};
          break;
        case kRepeaterTagDistance:
          samples = {QStringLiteral("12345.6"), tr(kNoOwnPosition), tr(kNoCoordinates)};
          break;
        case kRepeaterTagLatitude:
        case kRepeaterTagLongitude:
          samples = {QStringLiteral("-151.209300")};
          break;
        default:  // a name or a place
          // Name and place columns stretch to share the leftover width. `continue` skips the fixed
          // width below.
          header->setSectionResizeMode(c, QHeaderView::Stretch);
          continue;
      }
      // The caption gets 24 extra pixels for the sort arrow, and each sample gets 12. For example,
      // a 30 px caption gives 54; a 70 px "1296.61250" gives 82; the column is set to 82.
      int width = fm.horizontalAdvance(headers[c]) + 24;
      for (const QString& s : samples) width = std::max(width, fm.horizontalAdvance(s) + 12);
      list_->setColumnWidth(c, width);
    }
  }
  // Collects the indexes of the offset, network, latitude and longitude columns. They are handed
  // to ColumnChooser as the hidden ones.
  std::vector<int> hidden;
  for (int c = 0; c < static_cast<int>(RepeaterColumns().size()); ++c) {
    const int tag = RepeaterColumns()[static_cast<size_t>(c)].tag;
    if (tag == kRepeaterTagOffset || tag == kRepeaterTagNetwork || tag == kRepeaterTagLatitude ||
        tag == kRepeaterTagLongitude)
      hidden.push_back(c);
  }
  columns_ = new ColumnChooser(list_, hidden);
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
  // Download and Import sit on the left; the stretch pushes Add and Delete to the right.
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
  // Cancel has no slot: choosing it only closes the menu.
  menu_->addAction(tr("&Cancel"));
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    // Enables the actions for the current selection and for whether a worker runs, right before
    // the menu shows.
    UpdateMenu();
    menu_->popup(list_->viewport()->mapToGlobal(pos));
  });

  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int section) {
    // Clicks outside the known columns are ignored. Otherwise the browser gets the column's tag,
    // and the list recounts and returns to the top.
    if (section < 0 || section >= static_cast<int>(RepeaterColumns().size())) return;
    browser_.ClickColumn(RepeaterColumns()[static_cast<size_t>(section)].tag);
    UpdateSortIndicator();
    refresh_->post(true, 0);
  });
  connect(country_, &QComboBox::currentIndexChanged, this, [this] { refresh_->post(true, 0); });
  // Each keystroke restarts the 500 ms delay, so only a pause in typing refreshes the list.
  connect(search_, &QLineEdit::textChanged, this, [this] { search_delay_->restart(); });
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    // Enter runs the search at once: the pending delay is dropped and any queued refresh is
    // flushed first, so the refresh does not run twice.
    search_delay_->cancel();
    refresh_->flush();
    RefreshRepeaterList(true, 0);
    if (browser_.rows() > 0 && !SelectedRows(list_).empty()) list_->setFocus();
  });
  connect(list_, &RecordListView::selectionChangedByUser, this, [this] { UpdateTitleAndButtons(); });
  connect(list_, &RecordListView::deleteRequested, this, [this] { DeleteSelectedRepeaters(); });
  connect(list_, &RecordListView::enterPressed, this, [this] {
    // Enter adds only a single selected repeater. A double click adds any non-empty selection.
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
    // The Ctrl state is read before the dialog opens, since the keys held while choosing a file
    // say nothing about the click.
    bool debug = CtrlHeld();
    QString path;
    if (choose_file_) {
      // A chooser set through setFileChooser replaces the dialog entirely.
      path = choose_file_();
    } else {
      // Patterns only: the same in every language, and the chosen one must match the list.
      QString filter = QStringLiteral("*.csv (*.csv)");
      path = QFileDialog::getOpenFileName(this, tr("Import a repeater list"), QString(),
                                          QStringLiteral("*.txt (*.txt);;*.csv (*.csv);;*.* (*)"), &filter);
    }
    // An empty path means the chooser was cancelled.
    if (!path.isEmpty()) ImportFile(path, debug);
  });

  UpdateSortIndicator();
  UpdateTitleAndButtons();
  // The cache is read once the main window has finished starting, away from this thread.
  QMetaObject::invokeMethod(
      this, [this] { LoadRepeaterDatabase(); }, Qt::QueuedConnection);
}

// What a worker did, handed to the page's thread.
struct RepeatersPage::Job {
  // Job::Kind decides which fields FinishWork reads. Load uses `load`, `loaded` and `stamp`; the
  // other kinds use `update`.
  enum Kind { Load, Import, Download, Delete } kind = Load;
  CacheLoad load;                            // Load
  std::unique_ptr<RepeaterDatabase> loaded;  // Load
  FileStamp stamp;                           // Load
  RepeaterImportResult report;               // Import
  std::string path;                          // Import: the file
  // Set only by Import when the file cannot be read. Update never runs then, so `update.database`
  // stays null and nothing is adopted.
  std::string failure;                       // what went wrong before any update
  RepeaterDownload download;                 // Download
  RepeaterCache::Update update;              // Import, Download, Delete
  bool debug = false;
  // Only DeleteSelectedRepeaters sets `top`. Delete all leaves it 0, so the list returns to the
  // top.
  int top = 0;  // Delete: the first row shown
};

RepeatersPage::~RepeatersPage() {
  // Setting `cancel_` lets the reads, updates and HTTP requests that were handed this flag stop
  // early. The join keeps the worker from outliving the page it refers to.
  cancel_ = true;
  if (worker_ && worker_->joinable()) worker_->join();
}

void RepeatersPage::Reload() {
  UpdateTitleAndButtons();
}

void RepeatersPage::RefreshPage() {
  // No recount and no scroll: the rows are only redrawn, keeping the selection.
  refresh_->post(false, -1);
}

void RepeatersPage::RedisplayFrequencies() {
  // Only a redraw is needed: CellText formats the frequencies again on each paint.
  model_->invalidate();
}

void RepeatersPage::showEvent(QShowEvent* event) {
  // The position or the decimal sign may have changed in the Settings window.
  refresh_->post(false, -1);
  EditorPage::showEvent(event);
}

std::string RepeatersPage::CachePath() const {
  return cache_.path();
}

QString RepeatersPage::CellText(int row, int column) const {
  // An out-of-range column gives an empty cell.
  if (column < 0 || column >= static_cast<int>(RepeaterColumns().size())) return {};
  const int tag = RepeaterColumns()[static_cast<size_t>(column)].tag;
  QString text = Q(browser_.CellText(row, tag, ctx_.workspace.decimal_sign));
  // Lists without coordinates leave the distance empty: say so rather than look broken.
  if (tag == kRepeaterTagDistance && text.isEmpty()) {
    const int at = browser_.PositionOf(row);
    // PositionOf maps the row to a database index. If that entry has coordinates, the missing
    // piece must be the user's own position; otherwise the entry itself has none. A negative index
    // leaves the cell empty.
    if (at >= 0) text = HasCoordinates(database()[static_cast<size_t>(at)]) ? tr(kNoOwnPosition) : tr(kNoCoordinates);
  }
  return text;
}

void RepeatersPage::setZoneQuestion(ZoneQuestion q) {
  // A null question clears `ask_channels_`, so the page falls back to its own dialog.
  if (!q) {
    ask_channels_ = nullptr;
    return;
  }
  // The zone name is trimmed and converted to UTF-16. Contact and group list keep
  // NewChannelOptions' defaults.
  ask_channels_ = [q = std::move(q)](int repeaters) -> std::optional<NewChannelOptions> {
    std::optional<QString> zone = q(repeaters);
    if (!zone) return std::nullopt;
    NewChannelOptions o;
    o.zone_name = zone->trimmed().toStdU16String();
    return o;
  };
}

void RepeatersPage::ApplyUserPosition() {
  // Parsed on every refresh, so a position or decimal sign changed in Settings takes effect on the
  // next refresh.
  browser_.SetPosition(ParsePosition(ctx_.workspace.user_position, ctx_.workspace.decimal_sign));
}

void RepeatersPage::UpdateSortIndicator() {
  const auto& cols = RepeaterColumns();
  // Only the column whose tag matches the browser's sort tag gets the indicator. If none matches,
  // the indicator is left unchanged.
  for (size_t i = 0; i < cols.size(); ++i)
    if (cols[i].tag == browser_.sortTag())
      list_->horizontalHeader()->setSortIndicator(static_cast<int>(i),
                                                  browser_.descending() ? Qt::DescendingOrder : Qt::AscendingOrder);
}

bool RepeatersPage::LoadRepeaterDatabase() {
  // Returns false once loaded or while a worker runs, so the queued call from the constructor and
  // any later call load at most once.
  if (loaded_ || downloading()) return false;
  if (CachePath().empty()) {  // no data folder: nothing cached
    // Without a data folder, the page counts as loaded with an empty database. The title then
    // stops saying "Loading .." and the buttons enable.
    loaded_ = true;
    UpdateTitleAndButtons();
    return false;
  }
  const std::string path = CachePath();
  // The path is copied into the lambda, so the worker never calls CachePath.
  return StartWork([this, path](Job& job) {
    job.kind = Job::Load;
    PageProgress progress(this, ctx_.progress);
    progress.ShowStatus(tr("Loading the repeater database %1").arg(Q(path)).toStdString(), 0, 0);
    RepeaterCache::Result r = RepeaterCache::ReadFresh(path, cache_.what(), ctx_.clock, &progress, &cancel_);
    job.load = r.load;
    job.stamp = r.stamp;
    job.loaded = std::move(r.database);
  });
}

void RepeatersPage::AfterDatabaseChange() {
  // The browser is told first, so the country list and the refresh both read the new data.
  browser_.DatabaseChanged();
  BuildCountryList();
  refresh_->post(true, 0);
}

void RepeatersPage::Update(Job& job, const RepeaterCache::Change& change, ProgressSink* progress) {
  // Nothing changes the database on the page's thread while a worker runs, so it can be read
  // here as the base of the update.
  job.update = RepeaterCache::Run(cache_.path(), cache_.what(), cache_.current() ? &cache_.database() : nullptr,
                                  cache_.stamp(), change, ctx_.clock, progress, &cancel_);
}

void RepeatersPage::BuildCountryList() {
  const QString all = QString::fromLatin1(kAllCountries);
  // The current choice is kept by its item data; a blank value falls back to "All".
  QString keep = country_->currentData().toString();
  if (keep.trimmed().isEmpty()) keep = all;
  // Blocks currentIndexChanged while the items are rebuilt, so clearing and adding post no
  // refreshes; each caller posts its own refresh.
  QSignalBlocker block(country_);
  country_->clear();
  // Each item carries what the browser reads; "All" shows in the window's language.
  country_->addItem(tr("All "), all);
  // The text and the data are both the country plus a space, matching what the browser compares.
  for (const std::string& c : database().BuildCountryList()) country_->addItem(Q(c) + " ", Q(c) + " ");
  int at = country_->findData(keep, Qt::UserRole, Qt::MatchExactly);
  // If the kept country is gone from the new list, the index goes to 0, "All". For example, "DE "
  // selected, then a list without DE, shows All.
  country_->setCurrentIndex(at < 0 ? 0 : at);
  FitDropDownWidth(country_);
}

void RepeatersPage::RefreshRepeaterList(bool recount, int top) {
  // Painting is off while the model changes, so the table is drawn once at the end.
  setUpdatesEnabled(false);
  browser_.SetCountryFilter(country_->currentData().toString().toStdString());
  browser_.SetSearchText(search_->text().toStdString());
  browser_.SetDecimalSign(ctx_.workspace.decimal_sign);
  ApplyUserPosition();
  browser_.Refresh();
  if (recount) {
    // On a recount the rows may mean different repeaters, so the selection is dropped before the
    // row count changes.
    UnselectAllItems(list_);
    model_->setRowCount(browser_.rows());
  }
  model_->invalidate();
  // Only a positive top scrolls, so -1 and 0 leave the scroll position alone.
  if (top > 0) ScrollToItem(list_, top);
  UpdateTitleAndButtons();
  setUpdatesEnabled(true);
}

void RepeatersPage::UpdateTitleAndButtons() {
  int selected = static_cast<int>(SelectedRows(list_).size());
  // The title says "Loading .." until the first load finishes.
  title_->setText(loaded_ ? Q(RepeaterListTitle(browser_.rows(), selected)) : tr("Loading .."));
  // Work is allowed only when no worker runs and the database has loaded. Add and Delete also need
  // a selection.
  bool idle = !downloading() && loaded_;
  add_->setEnabled(selected > 0 && idle);
  delete_->setEnabled(selected > 0 && idle);
  for (QPushButton* b : {download_https_, download_http_, import_}) b->setEnabled(idle);
}

void RepeatersPage::UpdateMenu() {
  bool any = !SelectedRows(list_).empty();
  // Add needs only a selection. Delete and Delete all also need no worker running; Select all
  // needs rows to show.
  add_action_->setEnabled(any);
  delete_action_->setEnabled(any && !downloading());
  unselect_all_action_->setEnabled(any);
  select_all_action_->setEnabled(browser_.rows() > 0);
  delete_all_action_->setEnabled(!database().empty() && !downloading());
}

std::vector<int32_t> RepeatersPage::SelectedIds() const {
  std::vector<int32_t> ids;
  // Rows are turned into repeater IDs, which stay valid even if the browser's order changes before
  // they are used.
  for (int row : SelectedRows(list_)) ids.push_back(browser_.IdOf(row));
  return ids;
}

// ---------------------------------------------------------------- import and download

bool RepeatersPage::ImportFile(const QString& path, bool debug) {
  // Refused while a worker runs or before the first load. Without a data folder, the user is told
  // why and nothing starts.
  if (downloading() || !loaded_) return false;
  if (CachePath().empty()) {
    ctx_.prompter.Error(tr("There is no data folder to keep the repeater database in.").toStdString());
    return false;
  }
  RepeaterImportOptions opt;
  opt.decimal_sign = ctx_.workspace.decimal_sign;
  opt.debug = debug;
  const std::string file = path.toStdString();
  return StartWork([this, file, opt](Job& job) mutable {
    job.kind = Job::Import;
    job.path = file;
    job.debug = opt.debug;
    std::vector<uint8_t> bytes;
    // The worker reads at most kMaxDownloadBytes of the file.
    ReadFileResult read = ReadWholeFile(file, bytes, kMaxDownloadBytes);
    if (read != ReadFileResult::Ok || bytes.empty()) {
      // A file that reads but is empty, or is missing, gets the "empty or size" text; any other
      // read result gets "could not read".
      job.failure = (read == ReadFileResult::Ok || read == ReadFileResult::Missing
                         ? tr("The file is empty or its size cannot be read: %1")
                         : tr("Could not read the file %1"))
                        .arg(Q(file))
                        .toStdString();
      return;
    }
    PageProgress progress(this, ctx_.progress);
    // `progress` is a local that lives until the lambda returns, covering the whole Update call
    // that uses it.
    opt.progress = &progress;
    Update(job,
           ImportRepeaterTextChange(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), opt,
                                    job.report),
           &progress);
  });
}

namespace {
// Hands download progress to the page's thread.
class PageDownloadObserver final : public DownloadObserver {
 public:
  PageDownloadObserver(QObject* page, ProgressSink& progress) : page_(page), progress_(progress) {}
  // The URL is kept so each progress line can name it. The total size passed to Progress is
  // ignored.
  void Started(const std::string& url) override {
    url_ = url;
    Post(QCoreApplication::translate("varnholt::RepeatersPage", "Downloading %1")
             .arg(QString::fromStdString(url))
             .toStdString(),
         0);
  }
  void Progress(uint64_t received, int64_t) override { Post(DownloadProgressText(received, url_), received); }
  void Finished(const HttpResult&) override {
    // Queued like the rest, so the progress is hidden on the page's thread.
    ProgressSink* p = &progress_;
    QMetaObject::invokeMethod(
        page_, [p] { p->HideProgress(); }, Qt::QueuedConnection);
  }

 private:
  void Post(std::string text, uint64_t received) {
    ProgressSink* p = &progress_;
    // Bytes become KiB, capped at INT32_MAX. For example, 5,000,000 bytes gives 4882. The maximum
    // of 0 passed to ShowStatus leaves the bar without a total.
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
  if (downloading() || !loaded_) return false;
  if (CachePath().empty()) {
    ctx_.prompter.Error(tr("There is no data folder to keep the repeater database in.").toStdString());
    return false;
  }
  const auto& urls = ctx_.workspace.urls;
  // Both lists come from the workspace URLs, picked as the HTTPS or the HTTP pair.
  std::array<std::string, 2> lists = {urls[https ? kUrlHttpsRepeater1 : kUrlHttpRepeater1],
                                      urls[https ? kUrlHttpsRepeater2 : kUrlHttpRepeater2]};
  HttpRequest base;
  base.ca_file = ca_file_;
  // Every request carries `ca_file_` and `cancel_`. The Ctrl state is read here, on the page's
  // thread, at the click.
  base.cancel = &cancel_;
  RepeaterImportOptions opt;
  opt.decimal_sign = ctx_.workspace.decimal_sign;
  opt.debug = CtrlHeld();
  return StartWork([this, lists, base, opt](Job& job) {
    job.kind = Job::Download;
    job.debug = opt.debug;
    SystemClock clock;
    PageDownloadObserver observer(this, ctx_.progress);
    job.download = FetchRepeaterLists(lists, base, clock, &observer);
    bool fetched = false;
    for (const auto& l : job.download.lists) fetched |= l.http.ok();
    // When neither list arrived, no Update runs and the cache stays as it was.
    if (!fetched) return;
    PageProgress progress(this, ctx_.progress);
    Update(job, ImportRepeaterListsChange(job.download, opt), &progress);
  });
}

bool RepeatersPage::StartWork(std::function<void(Job&)> work) {
  // Only one worker at a time. `cancel_` is reset, so a cancel meant for earlier work does not
  // stop this one.
  if (downloading()) return false;
  cancel_ = false;
  job_ = std::make_shared<Job>();
  // The worker keeps its own reference to the Job, so the Job stays alive while the worker fills
  // it, whatever happens to `job_`.
  std::shared_ptr<Job> job = job_;
  worker_ = std::make_unique<std::thread>([this, job, work = std::move(work)] {
    work(*job);
    QMetaObject::invokeMethod(
        this, [this] { FinishWork(); }, Qt::QueuedConnection);
  });
  // `worker_` is now set, so this disables the buttons at once.
  UpdateTitleAndButtons();
  return true;
}

void RepeatersPage::WaitForDownload() {
  // Joins and applies the result directly. The queued FinishWork that arrives later finds
  // `worker_` null and returns.
  if (worker_ && worker_->joinable()) worker_->join();
  FinishWork();
}

void RepeatersPage::FinishWork() {
  // Returns when the work was already applied, which happens for the second of WaitForDownload's
  // and the queued call.
  if (!worker_) return;
  if (worker_->joinable()) worker_->join();
  worker_.reset();
  std::shared_ptr<Job> job = std::move(job_);
  ctx_.progress.HideProgress();
  if (!job) return;
  if (job->kind == Job::Load) {
    loaded_ = true;
    // The third argument is true when the load was usable or named a damaged file. Any warning
    // from the load is shown after adopting.
    cache_.Adopt(std::move(*job->loaded), job->stamp, job->load.usable() || !job->load.damaged_path.empty());
    if (!job->load.Message().empty()) ctx_.prompter.Warning(job->load.Message());
    AfterDatabaseChange();
    UpdateTitleAndButtons();
    return;
  }
  RepeaterCache::Update& u = job->update;
  // A notice equal to the error is skipped here, because the error is shown below and would
  // otherwise appear twice.
  if (!u.status.notice.empty() && u.status.notice != u.status.error) ctx_.prompter.Warning(u.status.notice);
  const bool saved = u.database != nullptr;
  if (saved) {
    const int top = job->top;
    // Adopted only when the update produced a database. The refresh uses the Job's top, so after
    // deleting selected rows the list stays near where it was.
    cache_.Adopt(u);
    browser_.DatabaseChanged();
    BuildCountryList();
    refresh_->post(true, top);
  }
  UpdateTitleAndButtons();
  if (job->debug) {
    // The notes are the import report's followed by each downloaded list's. The folder is created
    // first, and any failure to write them is ignored.
    std::string notes = job->report.debug_text;
    for (const auto& l : job->download.lists) notes += l.report.debug_text;
    std::error_code ec;
    std::filesystem::create_directories(ctx_.workspace.data_directory, ec);
    // Best effort: the import goes on without the notes.
    WriteFileAtomically((std::filesystem::path(ctx_.workspace.data_directory) / kRepeaterDebugFileName).string(),
                        notes);
  }
  // A read failure is shown in a box that closes itself after kMessageSeconds and ends the report.
  if (!job->failure.empty()) {
    ctx_.prompter.ShowTimedMessage(job->failure, PromptIcon::Error, kMessageSeconds);
    return;
  }
  if (!u.status.ok) {
    // A cancelled update reports nothing.
    if (!u.status.cancelled) ctx_.prompter.Error(u.status.error);
    return;
  }
  switch (job->kind) {
    case Job::Import: {
      const RepeaterImportResult& r = job->report;
      // Codes -3 and -4 carry their own message. Any other non-zero code gets the "empty or size"
      // text; 0 gets the summary. For example, 12 added gives "Added 12 new repeaters" and then
      // the summary.
      if (r.rc == -3 || r.rc == -4) {
        ctx_.prompter.Error(r.message);
      } else if (r.rc != 0) {
        ctx_.prompter.ShowTimedMessage(
            tr("The file is empty or its size cannot be read: %1").arg(Q(job->path)).toStdString(), PromptIcon::Error,
            kMessageSeconds);
      } else {
        std::string text = r.added > 0 ? AddedRepeatersText(r.added) : std::string();
        ctx_.prompter.Info(text + ImportSummary(r));
      }
      break;
    }
    case Job::Download: {
      const RepeaterDownload& d = job->download;
      if (!d.any_ok()) {
        ctx_.prompter.Error(d.message());
        break;
      }
      std::string error;
      // A failure to keep the list files is reported, but the download's report still follows.
      if (!KeepRepeaterLists(d, ctx_.workspace.data_directory, error)) ctx_.prompter.Error(error);
      std::string text = d.added() > 0 ? AddedRepeatersText(d.added()) : std::string();
      bool all_ok = true;
      // A skipped list counts as fine. Any other list that failed turns the report into an error.
      for (const auto& l : d.lists) all_ok &= l.skipped || l.ok();
      if (all_ok)
        ctx_.prompter.Info(text + d.message());
      else
        ctx_.prompter.Error(text + d.message());
      break;
    }
    default:
      break;
  }
}

// ---------------------------------------------------------------- channels and deletion

void RepeatersPage::AddSelectedToChannels() {
  std::vector<int32_t> ids = SelectedIds();
  if (ids.empty() || database().empty()) return;
  // Without a codeplug slot, a timed error is shown and nothing is asked.
  Codeplug* s = slot();
  if (!s) {
    ctx_.prompter.ShowTimedMessage(Caption(std::string_view(kNoCodeplugForChannels)).toStdString(), PromptIcon::Error, kMessageSeconds);
    return;
  }
  std::optional<NewChannelOptions> options;
  if (ask_channels_) {
    // A question set by the caller replaces the page's dialog. A cancelled question (nullopt)
    // stops here.
    options = ask_channels_(static_cast<int>(ids.size()));
  } else {
    AddToChannelsDialog question(*s, static_cast<int>(ids.size()), this);
    if (question.exec() == QDialog::Accepted) options = question.options();
  }
  if (!options) return;
  AddRepeatersResult r = AddRepeatersToChannels(*s, database(), ids, *options);
  // rc -3 means no space for the zone. Nothing else is reported then.
  if (r.rc == -3) {
    ctx_.prompter.Error(Caption(std::string_view(kNoZoneSpace)).toStdString());
    return;
  }
  // The status bar keeps the outcome and the repeaters left out after the boxes are gone.
  QString note = r.channels_added == 1 ? tr("Added 1 new channel") : tr("Added %1 new channels").arg(r.channels_added);
  if (r.out_of_space) note += QStringLiteral(". ") + Caption(std::string_view(kNoChannelSpace));
  const std::string skipped = SkippedRepeatersText(r, ctx_.workspace.decimal_sign);
  if (!skipped.empty()) note += QStringLiteral(". ") + Q(skipped);
  ShowStatusNote(this, note);
  // Running out of channel space is both noted in the status bar and shown in a timed box.
  if (r.out_of_space) ctx_.prompter.ShowTimedMessage(Caption(std::string_view(kNoChannelSpace)).toStdString(), PromptIcon::Error, kMessageSeconds);
  // A list of what was left out takes longer to read than the box would stay: it waits for OK.
  ctx_.prompter.ShowTimedMessage(
      AddRepeatersReport(r), PromptIcon::Information,
      r.skipped.empty() && r.skipped_frequency == 0 && r.skipped_unknown == 0 ? kMessageSeconds : 0);
}

void RepeatersPage::DeleteSelectedRepeaters() {
  if (downloading()) return;
  std::vector<int32_t> ids = SelectedIds();
  if (ids.empty() || database().empty()) return;
  // The top row is taken before the selection is dropped, so the list can come back to it after
  // the delete.
  const int top = TopVisibleRow(list_);
  UnselectAllItems(list_);
  // The IDs move into the worker. The page's selection is already cleared, so it cannot change
  // them.
  StartWork([this, ids = std::move(ids), top](Job& job) mutable {
    job.kind = Job::Delete;
    job.top = top;
    PageProgress progress(this, ctx_.progress);
    // The progress maximum is the number of IDs. The `deleted` count is filled by the change and
    // read no further here.
    progress.ShowStatus(tr("Deleting the selected database entries").toStdString(), 0, static_cast<int>(ids.size()));
    int deleted = 0;
    Update(job, DeleteRepeatersChange(std::move(ids), deleted), &progress);
  });
}

void RepeatersPage::DeleteAllRepeaters() {
  if (downloading()) return;
  UnselectAllItems(list_);
  // Leaves `job.top` at 0, so the list returns to the top once the empty database is adopted.
  StartWork([this](Job& job) {
    job.kind = Job::Delete;
    PageProgress progress(this, ctx_.progress);
    Update(job, DeleteAllRepeatersChange(), &progress);
  });
}

}  // namespace varnholt
