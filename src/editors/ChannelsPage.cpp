/*
 * Shows the codeplug's channels in a sortable list on the left and an editor for every channel
 * field on the right, writing each edit straight into the channel records of the current slot. The
 * list model maps rows to records through an order from SortedOrder; an empty order means channel
 * order, and Selected turns selected rows back into ascending record numbers for most edits.
 * ShowSelectedChannels is the central refresh: it recounts or repaints the model, resorts when
 * needed, updates title and buttons, and fills each control with the selection's combined value
 * while showing_ keeps the change handlers from writing. Field handlers write and then mark the
 * sort stale, and structural operations such as add, delete, move, paste and import call Recount,
 * reselect and refresh.
 */
#include "editors/ChannelsPage.h"

#include <QAction>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStringListModel>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "codeplug/BasicInfo.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "editors/EscapeRevert.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"
#include "editors/ToggleSwitch.h"
#include "formats/ChannelCsv.h"

namespace varnholt {

namespace cf = channel_fields;

namespace {

// Names of the leading records in use of a block, "None" first; the item index is the record
// number. `record` is the block's own record accessor.
template <typename RecordFn>
QStringList ReferenceNames(int count, RecordFn record, size_t name_offset) {
  // Item 0 is "None", so a stored reference value n selects item n, which holds the name of record
  // index n-1.
  QStringList names{QCoreApplication::translate("varnholt::ChannelsPage", "None")};
  for (int i = 0; i < count; ++i) {
    const uint8_t* rec = record(i);
    // Listing stops at the first missing or unused record, so a reference to a record past a gap
    // shows as "#n" in the list and as no selection in its combo.
    if (!rec || !IsRecordUsed(rec + name_offset)) break;
    names << Q(ReadNameField(rec + name_offset));
  }
  return names;
}

}  // namespace

// Widgets are built first and wired afterwards, ending with one full fill of the list and the
// editors.
ChannelsPage::ChannelsPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setObjectName("ChannelsForm");
  ticker_ = new PageTicker(this);
  // Handlers post to refresh_ instead of redrawing inside the signal; it later calls
  // ShowSelectedChannels with the rebuild flag and scroll row passed to post.
  refresh_ = new DeferredRefresh([this](bool rebuild, int scroll) { ShowSelectedChannels(rebuild, scroll); }, this);
  // The search runs once the delay of 1000 on ticker_ has passed since the last keystroke, or at
  // once when the delay is fired by the search icon or Return.
  search_delay_ = new TickDelay(ticker_, 1000, [this] { RunSearch(); });

  // ---- left: the list and its buttons
  auto* left = new QWidget(this);
  auto* lv = new QVBoxLayout(left);
  lv->setContentsMargins(0, 0, 0, 0);
  title_ = new QLabel(left);
  title_->setObjectName("TitleLabel");
  lv->addWidget(title_);

  const QStringList headers = {QString(),    tr("Chan"),   tr("Name"), tr("Mode"),
                               tr("Rx MHz"), tr("Tx MHz"), tr("Slot"), tr("Contact / group list")};
  // The model passes a record number, not a row, to CellText, so the same callback serves any sort
  // order.
  model_ = new RecordTableModel(
      headers, [this](int record, int col) { return CellText(record, col); }, this);
  list_ = new RecordListView(left);
  list_->setObjectName("ListView");
  list_->setModel(model_);
  // Column 0 has an empty caption and stays hidden; RunSearch therefore asks the Chan column for
  // cell rectangles.
  list_->setColumnHidden(kHiddenColumn, true);
  // Each column as wide as its longest usual text or its caption with the sort arrow.
  const QFontMetrics fm = list_->fontMetrics();
  // Names: a usual 14-character one; modes: the widest the list shows.
  const QStringList samples[kColumnCount] = {{},
                                             {QStringLiteral("*99999 ")},
                                             {SampleText("USA Nationwide")},
                                             {ChannelModeName(0, {}), ChannelModeName(1, {}), ChannelModeName(2, {})},
                                             {QStringLiteral("438.00625")},
                                             {QStringLiteral("438.00625")},
                                             {QStringLiteral("2")},
                                             {SampleText("North America 1")}};
  // The preferred width covers the frame on both sides, the vertical scroll bar and one spare
  // pixel, and each visible column's width is added below.
  int list_width = 2 * list_->frameWidth() + list_->verticalScrollBar()->sizeHint().width() + 1;
  // The loop starts at the Chan column, so the hidden column gets no width.
  for (int c = kChanColumn; c < kColumnCount; ++c) {
    int w = fm.horizontalAdvance(headers[c]);
    for (const QString& sample : samples[c]) w = std::max(w, fm.horizontalAdvance(sample));
    // Example: a widest text of 70 pixels gives a column of 82 pixels, or 92 for the Chan and
    // contact columns.
    w += 12;
    if (c == kChanColumn || c == kContactColumn) w += 10;  // room for the sort arrow
    list_->setColumnWidth(c, w);
    list_width += w;
  }
  list_->setPreferredWidth(list_width);
  list_->horizontalHeader()->setSectionsClickable(true);
  list_->horizontalHeader()->setSortIndicatorShown(true);
  // The sortIndicatorChanged connection is made further down, so this first indicator does not
  // call SortBy.
  list_->horizontalHeader()->setSortIndicator(kChanColumn, Qt::AscendingOrder);
  list_->horizontalHeader()->setToolTip(tr("Click a column to sort the list by it; \"Chan\" is the channel order"));
  // Names are edited in place in the Name column, with the filter and the limit of 16 handed to
  // the editor.
  list_->enableNameEditing(kNameColumn, NameFilter::NoHighOrQuotes, 16);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  lv->addWidget(list_, 1);

  auto button = [left](const char* name, const QString& text, const QString& hint) {
    return MakeButton(left, name, text, hint);
  };
  add_ = button("AddButton", tr("Add"), tr("Add a channel after the last one"));
  insert_ = button("InsertButton", tr("Insert"), tr("Insert a channel before the selected one"));
  delete_ = button("DeleteButton", tr("Delete"), tr("Delete the selected channels"));
  delete_->setProperty("undoVerb", QStringLiteral("delete"));
  up1_ = button("MoveUp1Button", QStringLiteral("\u25B2"), tr("Move entry up by 1 place"));
  down1_ = button("MoveDown1Button", QStringLiteral("\u25BC"), tr("Move entry down by 1 place"));
  up10_ = button("MoveUp10Button", QStringLiteral("\u25B2\u25B2"), tr("Move entry up by 10 places"));
  down10_ = button("MoveDown10Button", QStringLiteral("\u25BC\u25BC"), tr("Move entry down by 10 places"));
  auto* import = button("ImportButton", tr("Import"), tr("Import channels from a CSV file"));
  auto* exportb = button("ExportButton", tr("Export"), tr("Export the channels to a CSV file"));
  auto* row1 = new QHBoxLayout;
  for (QPushButton* b : {add_, insert_, delete_}) row1->addWidget(b);
  auto* row2 = new QHBoxLayout;
  for (QPushButton* b : {up1_, down1_, up10_, down10_}) row2->addWidget(b);
  auto* row3 = new QHBoxLayout;
  row3->addWidget(import);
  row3->addWidget(exportb);
  search_ = new QLineEdit(left);
  search_->setObjectName("SearchBox1");
  search_->setToolTip(tr("Filter channel list"));
  search_->setPlaceholderText(tr("Search"));
  search_->setClearButtonEnabled(true);
  // The trailing icon inside the search box runs the search at once instead of waiting for the
  // delay.
  QAction* search_now =
      search_->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
  search_now->setObjectName("SearchButton");
  row3->addWidget(search_, 1);
  lv->addLayout(row1);
  lv->addLayout(row2);
  lv->addLayout(row3);

  // ---- right: every field
  BuildControls();
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(editors_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);
  editors_->FollowWidthOf(scroll->viewport());

  auto* heading = new QLabel(tr("Channels"), this);
  heading->setObjectName("PageTitle");
  QFont f = heading->font();
  f.setBold(true);
  heading->setFont(f);
  auto* splitter = new QSplitter(this);
  splitter->setObjectName("ListSplitter");
  splitter->addWidget(left);
  splitter->addWidget(scroll);
  // Extra width goes to the editor side; neither side can be collapsed to nothing by the splitter.
  splitter->setStretchFactor(1, 1);
  splitter->setChildrenCollapsible(false);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(heading);
  outer->addWidget(splitter, 1);

  // ---- popup menu
  menu_ = new RecordMenu(this);
  QAction* sel_analogue = menu_->addSelectionAction(tr("Select all analogue channels"));
  QAction* sel_digital = menu_->addSelectionAction(tr("Select all digital channels "));
  // The menu's enabled states are worked out just before it pops up, so they match the current
  // selection and clipboard.
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    UpdatePopupMenu();
    menu_->menu()->popup(list_->viewport()->mapToGlobal(pos));
  });
  connect(menu_->copy, &QAction::triggered, this, &ChannelsPage::CopyClick);
  connect(menu_->paste, &QAction::triggered, this, &ChannelsPage::PasteClick);
  // Keyboard copy and paste on the list use the same handlers as the menu entries.
  AddCopyPasteKeys(
      list_, RecordKind::Channel, [this] { CopyClick(); }, [this] { PasteClick(); });
  connect(menu_->add, &QAction::triggered, this, [this] { AddOrInsertChannel(true); });
  connect(menu_->insert, &QAction::triggered, this, [this] { AddOrInsertChannel(false); });
  connect(menu_->remove, &QAction::triggered, this, &ChannelsPage::DeleteSelectedChannels);
  // The editors follow a select-all or unselect-all only through the posted refresh.
  connect(menu_->selectAll, &QAction::triggered, this, [this] {
    SelectAllItems(list_);
    refresh_->post();
  });
  connect(menu_->unselectAll, &QAction::triggered, this, [this] {
    UnselectAllItems(list_);
    refresh_->post();
  });
  connect(sel_analogue, &QAction::triggered, this, &ChannelsPage::SelectAllAnalogueChannels);
  connect(sel_digital, &QAction::triggered, this, &ChannelsPage::SelectAllDigitalChannels);

  // ---- list, buttons, search
  connect(list_, &RecordListView::selectionChangedByUser, this, [this] { refresh_->post(); });
  connect(list_, &RecordListView::moveRequested, this, &ChannelsPage::MoveSelectedChannels);
  connect(list_, &RecordListView::deleteRequested, this, &ChannelsPage::DeleteSelectedChannels);
  connect(list_, &RecordListView::nameCommitted, this, &ChannelsPage::OnNameCommitted);
  // A click on a column header becomes SortBy with the column and a descending flag.
  connect(list_->horizontalHeader(), &QHeaderView::sortIndicatorChanged, this,
          [this](int column, Qt::SortOrder order) { SortBy(column, order == Qt::DescendingOrder); });
  connect(add_, &QPushButton::clicked, this, [this] { AddOrInsertChannel(true); });
  connect(insert_, &QPushButton::clicked, this, [this] { AddOrInsertChannel(false); });
  connect(delete_, &QPushButton::clicked, this, &ChannelsPage::DeleteSelectedChannels);
  // Up buttons pass positive distances and down buttons negative ones, matching the focus choice
  // in MoveSelectedChannels.
  auto move = [this](int d) { MoveSelectedChannels(d); };
  new MoveRepeater(up1_, ticker_, 1, 10, move);
  new MoveRepeater(down1_, ticker_, -1, -10, move);
  new MoveRepeater(up10_, ticker_, 10, 100, move);
  new MoveRepeater(down10_, ticker_, -10, -100, move);
  chooseFile = DialogFileChooser(this);
  connect(import, &QPushButton::clicked, this, &ChannelsPage::ImportClick);
  connect(exportb, &QPushButton::clicked, this, &ChannelsPage::ExportClick);
  // Each keystroke restarts the delay, so the search waits for a pause in typing.
  connect(search_, &QLineEdit::textChanged, this, [this] { search_delay_->restart(); });
  connect(search_now, &QAction::triggered, search_delay_, &TickDelay::fire);
  connect(search_, &QLineEdit::returnPressed, search_delay_, &TickDelay::fire);

  ShowSelectedChannels(true);
}

// This runs before QWidget's destructor deletes the children, editors_ inside the scroll area
// among them.
ChannelsPage::~ChannelsPage() {
  if (editors_) editors_->Detach();
}

// ---------------------------------------------------------------- building

void ChannelsPage::BuildControls() {
  // Created without a parent; the scroll area in the constructor becomes its parent.
  editors_ = new ChannelRecordEditor(ChannelRecordEditor::Variant::Channel);
  editors_->setObjectName("Editors");
  editors_->onToggle = [this](const Editor::ToggleBinding& b, bool on) { OnToggle(b, on); };
  editors_->onCombo = [this](const Editor::ComboBinding& b, int index) { OnCombo(b, index); };
  editors_->onSlider = [this](const Editor::SliderBinding& b, int position) { OnSlider(b, position); };
  editors_->onFrequencyEdited = [this](bool transmit, const QString& t) { OnFrequencyEdited(transmit, t); };
  // Gives the stored text of the selection's frequency, or nullopt with no slot or no selection;
  // selected channels with different values give an empty text.
  editors_->storedFrequencyText = [this](bool transmit) -> std::optional<QString> {
    Codeplug* s = slot();
    std::vector<int> sel = Selected();
    if (!s || sel.empty()) return std::nullopt;
    return StoredFrequencyText(*s, sel, transmit);
  };
  editors_->onFrequencyButton = [this](int which) {
    Codeplug* s = slot();
    std::vector<int> sel = Selected();
    if (!s || sel.empty()) return;
    // which must be 0, 1 or 2: copy receive to transmit, copy transmit to receive, or swap the
    // two.
    static void (*const kOps[3])(Codeplug&, std::span<const int>) = {&CopyRxToTx, &CopyTxToRx, &SwapRxTx};
    kOps[which](*s, sel);
    // The list shows both frequencies, so it repaints and a sorted list resorts.
    ListColumnsChanged();
  };
  // A list sorted by frequency sorts again once the typing is done, not at every key.
  for (QLineEdit* box : {editors_->rxFrequency(), editors_->txFrequency()}) {
    // In channel order a frequency change never moves a row, so only a sorted list is marked
    // stale.
    connect(box, &QLineEdit::editingFinished, this, [this] {
      if (inChannelOrder()) return;
      sort_stale_ = true;
      refresh_->post();
    });
    // Each frequency box gets an Escape handler that reaches the codeplug through slot().
    new EscapeRevert(box, [this] { return slot(); });
  }

  // The reference selectors show record numbers as item indices.
  emergency_names_ = new QStringListModel(this);
  scan_list_names_ = new QStringListModel(this);
  contact_names_ = new QStringListModel(this);
  group_names_ = new QStringListModel(this);
  editors_->emergency()->setModel(emergency_names_);
  editors_->scanList()->setModel(scan_list_names_);
  editors_->contact()->setModel(contact_names_);
  editors_->groupList()->setModel(group_names_);
}

// ---------------------------------------------------------------- EditorPage

void ChannelsPage::Reload() {
  Codeplug* s = slot();
  // The page is disabled with no slot loaded or when the slot's channels field is zero.
  setEnabled(s != nullptr && s->channels != 0);
  if (s) ApplyModelLayout();
  FillReferenceSelectors();
  list_->EndNameEdit(false);
  UnselectAllItems(list_);
  ShowSelectedChannels(true, 0);
}

// Keeps the selection and rebuilds the rows, for changes made elsewhere that leave the loaded slot
// in place.
void ChannelsPage::RefreshPage() {
  Codeplug* s = slot();
  setEnabled(s != nullptr && s->channels != 0);
  if (s) ApplyModelLayout();
  FillReferenceSelectors();
  ShowSelectedChannels(true);
}

void ChannelsPage::RedisplayFrequencies() {
  ShowSelectedChannels(false);
}

// Class 1 means the model is of the UV class; the editors are laid out again only when the class
// changes.
void ChannelsPage::ApplyModelLayout() {
  Codeplug* s = slot();
  if (!s) return;
  int cls = IsUvClass(s->model) ? 1 : 0;
  // Updated on every call, since the title still needs a maximum after the slot is gone.
  max_channels_ = s->channel_count;
  if (cls == layout_class_) return;
  layout_class_ = cls;
  editors_->ApplyModelClass(cls == 1);
}

// Fills the four reference selectors with the names of the records in use.
void ChannelsPage::FillReferenceSelectors() {
  Codeplug* s = slot();
  // With no slot only "None" is offered; OnCombo ignores changes then because it returns without a
  // slot.
  if (!s) {
    for (QStringListModel* m : {emergency_names_, scan_list_names_, contact_names_, group_names_})
      m->setStringList({tr("None")});
    return;
  }
  // Replacing a string list resets the combo's current index; blocking signals keeps that reset
  // from reaching OnCombo and writing into the selected channels.
  QSignalBlocker b1(editors_->emergency()), b2(editors_->scanList()), b3(editors_->contact()),
      b4(editors_->groupList());
  const Codeplug& cs = *s;
  emergency_names_->setStringList(ReferenceNames(
      kEmergencySystemCount, [&](int i) { return EmergencySystemRecord(cs, i); }, 0));
  scan_list_names_->setStringList(ReferenceNames(
      ScanListCapacity(cs), [&](int i) { return ScanListRecord(cs, i); }, 0));
  contact_names_->setStringList(ReferenceNames(
      ContactCapacity(cs), [&](int i) { return ContactRecord(cs, i); }, kContactNameOffset));
  group_names_->setStringList(ReferenceNames(
      RxGroupCapacity(cs), [&](int i) { return RxGroupRecord(cs, i); }, 0));
}

// ---------------------------------------------------------------- showing

std::vector<int> ChannelsPage::Selected() const {
  std::vector<int> records = SelectedRows(list_);
  if (!model_->ordered()) return records;
  for (int& r : records) r = model_->recordAt(r);
  std::sort(records.begin(), records.end());
  return records;
}

// The record under the list's current row, mapped through the model's order.
int ChannelsPage::CurrentChannel() const {
  return model_->recordAt(list_->currentIndex().row());
}

int ChannelsPage::RowOf(int record) const {
  return model_->rowOf(record);
}

// Selects the rows that now hold the given records and makes the row of current the current one; a
// negative current sets none.
void ChannelsPage::SelectChannels(const std::vector<int>& records, int current) {
  std::vector<int> rows;
  rows.reserve(records.size());
  for (int r : records) rows.push_back(RowOf(r));
  SelectRows(list_, rows, current >= 0 ? RowOf(current) : -1);
}

// The row count must be set before the order, because SortedOrder reads the model's row count.
void ChannelsPage::Recount() {
  Codeplug* s = slot();
  model_->setRowCount(s ? ChannelUsedCount(*s) : 0);
  model_->setOrder(SortedOrder());
}

// Recomputes the order and applies it only when some row would show a different record, so an
// unchanged order leaves selection and scroll position alone.
void ChannelsPage::Resort(const std::vector<int>& keep, int current) {
  std::vector<int> order = SortedOrder();
  const int rows = model_->rowCount();
  bool same = true;
  for (int r = 0; r < rows && same; ++r)
    same = model_->recordAt(r) == (order.empty() ? r : order[static_cast<size_t>(r)]);
  if (same) return;
  model_->setOrder(std::move(order));
  SelectChannels(keep, current);
  if (current >= 0) list_->scrollTo(model_->index(RowOf(current), kChanColumn));
}

// Returns the record shown on each row, or an empty vector for channel order, no slot or no rows.
std::vector<int> ChannelsPage::SortedOrder() const {
  Codeplug* s = slot();
  const int n = model_->rowCount();
  if (!s || n == 0 || inChannelOrder()) return {};
  std::vector<int> order(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) order[static_cast<size_t>(i)] = i;
  // A Chan sort that reaches this point is served as the reverse of channel order without looking
  // at sort_descending_.
  if (sort_column_ == kChanColumn) {
    std::reverse(order.begin(), order.end());
    return order;
  }
  // One key per channel; blank keys (no frequency, an analogue channel's slot) sort last in
  // either direction, and equal keys keep channel order.
  struct Key {
    bool blank = false;
    uint64_t number = 0;
    QString text;
  };
  // Frequencies and slots compare as numbers; every other column compares the text the list shows.
  const bool numeric = sort_column_ == kRxColumn || sort_column_ == kTxColumn || sort_column_ == kSlotColumn;
  std::vector<Key> keys(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) {
    Key& k = keys[static_cast<size_t>(i)];
    const uint8_t* r = ChannelRecord(*s, i);
    if (!r) {
      k.blank = true;
      continue;
    }
    if (sort_column_ == kRxColumn || sort_column_ == kTxColumn) {
      const FieldDef& f = sort_column_ == kRxColumn ? cf::kRxFreq : cf::kTxFreq;
      // A frequency that fails to decode counts as 0 and so sorts with the blanks.
      k.number = DecodeFrequency(r + f.offset).value_or(0);
      k.blank = k.number == 0;
    } else if (sort_column_ == kSlotColumn) {
      // Analogue channels show no slot in the list, so their slot key is blank as well.
      k.blank = !ChannelIsDigital(*s, i);
      k.number = ReadField(r, cf::kTimeSlot);
    } else {
      // Text keys are trimmed and case-folded, then compared by QString::compare, code unit by
      // code unit and without locale rules.
      k.text = CellText(i, sort_column_).trimmed().toCaseFolded();
      k.blank = k.text.isEmpty();
    }
  }
  const bool descending = sort_descending_;
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    const Key& ka = keys[static_cast<size_t>(a)];
    const Key& kb = keys[static_cast<size_t>(b)];
    // With a blank on either side, a comes first only when b alone is blank; two blanks compare
    // equal and stable_sort keeps their channel order. Example: receive keys 145.5, blank, 144.8
    // sort to 144.8, 145.5, blank ascending and 145.5, 144.8, blank descending.
    if (ka.blank || kb.blank) return !ka.blank && kb.blank;
    // Numbers are compared with explicit -1, 0 and 1 instead of subtraction, which would wrap for
    // unsigned 64-bit values.
    int c = numeric ? (ka.number < kb.number ? -1 : ka.number > kb.number ? 1 : 0) : ka.text.compare(kb.text);
    return descending ? c > 0 : c < 0;
  });
  return order;
}

void ChannelsPage::SortBy(int column, bool descending) {
  // Any column outside the visible ones, the hidden column included, falls back to Chan.
  if (column <= kHiddenColumn || column >= kColumnCount) column = kChanColumn;
  QHeaderView* header = list_->horizontalHeader();
  const Qt::SortOrder order = descending ? Qt::DescendingOrder : Qt::AscendingOrder;
  // The indicator is set with the header's signals blocked, so correcting it does not call SortBy
  // again.
  if (header->sortIndicatorSection() != column || header->sortIndicatorOrder() != order) {
    QSignalBlocker block(header);
    header->setSortIndicator(column, order);
  }
  if (column == sort_column_ && descending == sort_descending_) return;
  // A pending name edit is committed before rows change places; selection and current channel are
  // kept as records and restored on their new rows.
  list_->EndNameEdit(true);
  const std::vector<int> keep = Selected();
  const int current = CurrentChannel();
  sort_column_ = column;
  sort_descending_ = descending;
  model_->setOrder(SortedOrder());
  SelectChannels(keep, current);
  if (current >= 0) list_->scrollTo(model_->index(RowOf(current), kChanColumn));
  UpdateButtons(keep);
  UpdateMoveHints();
}

// In a sorted list the move buttons explain how to get back to channel order instead of describing
// the move.
void ChannelsPage::UpdateMoveHints() {
  const QString sorted = tr("Moving works in channel order: click \"Chan\" to sort by channel number");
  up1_->setToolTip(inChannelOrder() ? tr("Move entry up by 1 place") : sorted);
  down1_->setToolTip(inChannelOrder() ? tr("Move entry down by 1 place") : sorted);
  up10_->setToolTip(inChannelOrder() ? tr("Move entry up by 10 places") : sorted);
  down10_->setToolTip(inChannelOrder() ? tr("Move entry down by 10 places") : sorted);
}

bool ChannelsPage::NameMatchesSearch(int record) const {
  // search_text_ is already trimmed and lower-cased by RunSearch; an empty search marks no
  // channel.
  if (search_text_.isEmpty()) return false;
  Codeplug* s = slot();
  if (!s) return false;
  return Q(ChannelName(*s, record)).trimmed().toLower().contains(search_text_);
}

// Returns the contact name for a digital channel, or the receive group list's name when no contact
// is set; analogue channels give an empty text.
QString ChannelsPage::ContactOrGroupText(int record) const {
  Codeplug* s = slot();
  const uint8_t* r = s ? ChannelRecord(*s, record) : nullptr;
  if (!r || !ChannelIsDigital(*s, record)) return {};
  // The selectors hold the names of the records in use, "None" first: the item is the number.
  auto name = [](const QStringListModel* names, uint32_t number) {
    const QStringList list = names->stringList();
    if (number == 0) return QString();
    if (number < static_cast<uint32_t>(list.size())) return list[static_cast<qsizetype>(number)];
    return QStringLiteral("#") + QString::number(number);
  };
  QString text = name(contact_names_, ReadField(r, cf::kContact));
  if (text.isEmpty()) text = name(group_names_, ReadField(r, cf::kRxGroup));
  return text;
}

QString ChannelsPage::CellText(int record, int column) const {
  Codeplug* s = slot();
  const uint8_t* r = s ? ChannelRecord(*s, record) : nullptr;
  if (!r) return {};
  switch (column) {
    case kChanColumn: {
      // Example: record 41 becomes "   42", and a search match turns that into "*   42"; this is
      // why the width sample is "*99999 ".
      QString n = QString::number(record + 1).rightJustified(5, QLatin1Char(' '));
      return (NameMatchesSearch(record) ? QStringLiteral("*") : QStringLiteral(" ")) + n;
    }
    case kNameColumn:
      return Q(ChannelName(*s, record));
    case kModeColumn:
      return ChannelModeName(ReadField(r, cf::kMode), tr("Mode %1"));
    case kRxColumn:
    case kTxColumn:
      // Frequencies use the workspace's decimal sign, the same text StoredFrequencyText puts in
      // the editor boxes.
      return Q(ChannelFrequencyText(*s, record, column == kTxColumn, ctx_.workspace.decimal_sign));
    case kSlotColumn:
      return ChannelIsDigital(*s, record) ? QString::number(ReadField(r, cf::kTimeSlot)) : QString();
    case kContactColumn:
      return ContactOrGroupText(record);
    default:
      return {};
  }
}

// showing_ stays set while the controls are filled, so their change signals are ignored by the
// edit handlers.
void ChannelsPage::ShowSelectedChannels(bool rebuild, int scroll_to) {
  showing_ = true;
  Codeplug* s = slot();
  // A selection change keeps the order; a recount or an edit of what the list shows sorts again.
  const bool resort = (rebuild || sort_stale_) && !inChannelOrder();
  sort_stale_ = false;
  // Selection and current channel are captured before the model changes, while the rows still show
  // the records the user picked.
  const std::vector<int> keep = resort ? Selected() : std::vector<int>{};
  const int current = resort ? CurrentChannel() : -1;
  // A rebuild sets the row count from the used channels; otherwise the same rows are just
  // repainted.
  if (rebuild)
    model_->setRowCount(s ? ChannelUsedCount(*s) : 0);
  else
    model_->invalidate();
  if (resort) Resort(keep, current);
  // A negative scroll_to leaves the scroll position as it is.
  if (scroll_to >= 0) ScrollToItem(list_, scroll_to);
  std::vector<int> sel = s ? Selected() : std::vector<int>{};
  // Without a slot the title uses max_channels_, kept by ApplyModelLayout from the last slot.
  title_->setText(ListTitle(tr("Channels"), s != nullptr, model_->rowCount(), s ? s->channel_count : max_channels_,
                            static_cast<int>(sel.size())));
  UpdateButtons(sel);
  editors_->setEnabled(s && !sel.empty());
  ShowControls(sel);
  showing_ = false;
}

void ChannelsPage::UpdateButtons(const std::vector<int>& sel) {
  Codeplug* s = slot();
  const int rows = model_->rowCount();
  // Add and Insert need a free channel: fewer rows than the slot's channel_count.
  bool room = s && rows < s->channel_count;
  add_->setEnabled(room);
  insert_->setEnabled(room);
  delete_->setEnabled(s && !sel.empty());
  // Up and down mean channel order: a sorted list offers no moves.
  bool up = s && inChannelOrder() && !sel.empty() && sel.front() != 0;
  bool down = s && inChannelOrder() && !sel.empty() && sel.back() != rows - 1;
  up1_->setEnabled(up);
  up10_->setEnabled(up);
  down1_->setEnabled(down);
  down10_->setEnabled(down);
}

void ChannelsPage::ShowControls(const std::vector<int>& sel) {
  Codeplug* s = slot();
  // An empty codeplug stands in when no slot is loaded; ShowSelectedChannels passes an empty
  // selection then.
  static const Codeplug kEmpty;
  const Codeplug& cs = s ? *s : kEmpty;
  const int model = s ? s->model : kNoModel;

  for (const Editor::ToggleBinding& b : editors_->toggles()) {
    QSignalBlocker block(b.sw);
    CombinedValue c = CombineChannelField(cs, sel, *b.field);
    // A caption shows only when every selected channel holds the same value; mode and slot need
    // value 1 or 2, bandwidth value 0 or 2.
    bool caption = c.single();
    if (b.kind == Editor::ToggleKind::Mode || b.kind == Editor::ToggleKind::Slot)
      caption = caption && (c.value == 1 || c.value == 2);
    if (b.kind == Editor::ToggleKind::Bandwidth) caption = caption && (c.value == 0 || c.value == 2);
    b.sw->setChecked(c.single() && Editor::ToggleOn(b.kind, c.value));
    b.sw->setCaptionVisible(caption);
  }

  for (const Editor::ComboBinding& b : editors_->combos()) {
    QSignalBlocker block(b.box);
    // Admit criteria depend on the mode and are filled by ShowAdmitCriteria below.
    if (b.kind == Editor::ComboKind::Admit) continue;
    int index = -1;
    const FieldDef* field = b.field;
    // The tail reversal setting lives in a different field for the UV class.
    if (b.kind == Editor::ComboKind::TailReversal) field = IsUvClass(model) ? &cf::kQtReverse2 : &cf::kQtReverse;
    if (b.kind == Editor::ComboKind::Privacy) {
      uint32_t v = 0;
      bool mixed = false, set = false;
      // Privacy values are combined by hand: the loop stops at the first channel that differs, and
      // mixed or unreadable channels leave the combo blank.
      for (int i : sel) {
        const uint8_t* r = ChannelRecord(cs, i);
        if (!r) continue;
        uint32_t x = PrivacySelectorValue(r);
        if (set && x != v) {
          mixed = true;
          break;
        }
        v = x;
        set = true;
      }
      if (set && !mixed) index = b.box->findData(static_cast<int>(v));
    } else if (b.kind == Editor::ComboKind::Dcdm) {
      CombinedValue c = CombineChannelField(cs, sel, cf::kDcdm);
      // The Dcdm selector shows a value only for the UV class, read from the first selected
      // channel once all agree.
      if (c.single() && IsUvClass(model))
        index = b.box->findData(static_cast<int>(DcdmSelectorValue(ChannelRecord(cs, sel[0]))));
    } else {
      CombinedValue c = CombineChannelField(cs, sel, *field);
      if (c.single()) {
        uint32_t v = c.value;
        if (b.kind == Editor::ComboKind::Tone) {
          index = ToneIndex(static_cast<uint16_t>(v));
        } else if (b.kind == Editor::ComboKind::Reference) {
          // A reference value is the item index; a value past the names listed clears the combo.
          index = static_cast<int>(v) < b.box->count() ? static_cast<int>(v) : -1;
        } else {
          index = b.box->findData(static_cast<int>(v));
        }
      }
    }
    // An index of -1 clears the combo, which is how mixed values and values without an item
    // appear.
    b.box->setCurrentIndex(index);
  }
  ShowAdmitCriteria(sel);
  for (const Editor::SliderBinding& b : editors_->sliders()) ShowSlider(b, sel);
  ShowFrequencies(sel);
}

void ChannelsPage::ShowAdmitCriteria(const std::vector<int>& sel) {
  Codeplug* s = slot();
  static const Codeplug kEmpty;
  const Codeplug& cs = s ? *s : kEmpty;
  CombinedValue mode = CombineChannelField(cs, sel, cf::kMode);
  // Mixed modes or mode 0 offer every admit choice; otherwise choice 2 is only for mode 1 and
  // choice 3 only for mode 2. Example: all channels in mode 2 give choices 0, 1 and 3.
  bool open = !mode.single() || mode.value == 0;
  std::vector<int> values{0, 1};
  if (open || mode.value == 1) values.push_back(2);
  if (open || mode.value == 2) values.push_back(3);
  CombinedValue c = CombineChannelField(cs, sel, cf::kAdmitCriteria);
  editors_->ShowAdmitChoices(values, c.single() ? std::optional<uint32_t>(c.value) : std::nullopt);
}

void ChannelsPage::ShowSlider(const Editor::SliderBinding& b, const std::vector<int>& sel) {
  Codeplug* s = slot();
  QSignalBlocker block(b.slider);
  const int model = s ? s->model : kNoModel;
  const bool uv = IsUvClass(model);
  // Combined position: nullopt when mixed, unset or not showable.
  std::optional<int> pos;
  bool first = true, mixed = false;
  for (int i : sel) {
    // The loop runs only with a selection, and ShowSelectedChannels passes a selection only when a
    // slot is loaded.
    const uint8_t* r = ChannelRecord(*s, i);
    std::optional<int> p;
    switch (b.kind) {
      case Editor::SliderKind::Power:
        p = TxPowerPosition(r, model);
        break;
      case Editor::SliderKind::Squelch:
        p = SquelchPosition(r, model);
        break;
      case Editor::SliderKind::RxRel:
      case Editor::SliderKind::TxRel: {
        uint32_t v = ReadField(r, b.kind == Editor::SliderKind::RxRel ? cf::kRxRelFreq : cf::kTxRelFreq);
        // Relative frequency values above 2 have no slider position.
        if (v <= 2) p = static_cast<int>(v);
        break;
      }
    }
    if (first) {
      pos = p;
      first = false;
    } else if (p != pos) {
      mixed = true;
      break;
    }
  }
  // Mixed or unset values show "---- " and leave the slider where it was.
  QString text = QStringLiteral("---- ");
  if (!first && !mixed && pos) {
    b.slider->setValue(*pos);
    switch (b.kind) {
      case Editor::SliderKind::Power:
        // Outside the UV class, power has two positions, shown as level 0 or level 2.
        text = Editor::LevelText(uv ? *pos : (*pos ? 2 : 0));
        break;
      case Editor::SliderKind::RxRel:
      case Editor::SliderKind::TxRel:
        text = Editor::LevelText(*pos);
        break;
      case Editor::SliderKind::Squelch:
        text = uv ? QString::number(*pos) + QStringLiteral(" ") : Editor::SquelchText(*pos != 0);
        break;
    }
  }
  // With nothing selected the label is empty.
  if (first) text.clear();
  b.label->setText(text);
}

QString ChannelsPage::StoredFrequencyText(const Codeplug& s, const std::vector<int>& sel, bool transmit) const {
  // Selected channels with different values show an empty box.
  CombinedValue c = CombineChannelField(s, sel, transmit ? cf::kTxFreq : cf::kRxFreq);
  return c.single() ? Q(ChannelFrequencyText(s, sel[0], transmit, ctx_.workspace.decimal_sign)) : QString();
}

void ChannelsPage::ShowFrequencies(const std::vector<int>& sel) {
  Codeplug* s = slot();
  for (bool transmit : {false, true}) {
    QLineEdit* e = editors_->frequency(transmit);
    QString text = s && !sel.empty() ? StoredFrequencyText(*s, sel, transmit) : QString();
    // The box is written only when its text differs, with signals blocked so the write does not
    // come back as an edit.
    if (e->text() != text) {
      QSignalBlocker block(e);
      e->setText(text);
    }
  }
  UpdateOffsetLabel();
}

void ChannelsPage::UpdateOffsetLabel() {
  editors_->UpdateOffsetLabel(ctx_.workspace.decimal_sign);
}

void ChannelsPage::UpdatePopupMenu() {
  Codeplug* s = slot();
  RecordMenu::State st;
  st.loaded = s != nullptr;
  st.items = model_->rowCount();
  st.selected = static_cast<int>(Selected().size());
  // The menu counts the page as full with no slot or when every channel is in use.
  st.full = !s || st.items >= s->channel_count;
  st.clipboard_has_format = ClipboardOffers(RecordKind::Channel);
  menu_->update(st);
}

// ---------------------------------------------------------------- editing

void ChannelsPage::OnToggle(const Editor::ToggleBinding& b, bool on) {
  Codeplug* s = slot();
  // Changes made while ShowSelectedChannels fills the controls are not written back.
  if (showing_ || !s) return;
  std::vector<int> sel = Selected();
  WriteChannelField(*s, sel, *b.field, Editor::ToggleValue(b.kind, on));
  // After the write every selected channel shares the value, so the caption can show.
  b.sw->setCaptionVisible(true);
  // A mode change alters which admit choices are valid, so they are offered again.
  if (b.kind == Editor::ToggleKind::Mode) ShowAdmitCriteria(sel);
  ListColumnsChanged();
}

void ChannelsPage::OnCombo(const Editor::ComboBinding& b, int index) {
  Codeplug* s = slot();
  // A negative index comes from a cleared combo and writes nothing.
  if (showing_ || !s || index < 0) return;
  std::vector<int> sel = Selected();
  switch (b.kind) {
    case Editor::ComboKind::Reference:
      // The item index is stored as the reference number; item 0, "None", stores 0.
      WriteChannelField(*s, sel, *b.field, static_cast<uint32_t>(index));
      break;
    case Editor::ComboKind::Tone: {
      uint32_t v = b.box->itemData(index).toUInt();
      // Item data 0 is stored as kNoTone.
      WriteChannelField(*s, sel, *b.field, v == 0 ? kNoTone : v);
      break;
    }
    case Editor::ComboKind::Privacy:
      for (int i : sel)
        if (uint8_t* r = ChannelRecord(*s, i)) WritePrivacySelectorValue(r, b.box->itemData(index).toUInt());
      break;
    case Editor::ComboKind::Dcdm:
      for (int i : sel)
        if (uint8_t* r = ChannelRecord(*s, i)) WriteDcdmSelectorValue(r, b.box->itemData(index).toUInt());
      break;
    case Editor::ComboKind::TailReversal:
      WriteChannelField(*s, sel, IsUvClass(s->model) ? cf::kQtReverse2 : cf::kQtReverse,
                        b.box->itemData(index).toUInt());
      break;
    case Editor::ComboKind::Value:
    case Editor::ComboKind::InCall:
    case Editor::ComboKind::Admit:
      WriteChannelField(*s, sel, *b.field, b.box->itemData(index).toUInt());
      break;
  }
  // Only references feed a list column, so only they repaint and resort the list.
  if (b.kind == Editor::ComboKind::Reference) ListColumnsChanged();
}

void ChannelsPage::OnSlider(const Editor::SliderBinding& b, int position) {
  Codeplug* s = slot();
  if (showing_ || !s) return;
  for (int i : Selected()) {
    uint8_t* r = ChannelRecord(*s, i);
    if (!r) continue;
    switch (b.kind) {
      case Editor::SliderKind::Power:
        WriteTxPowerPosition(r, s->model, position);
        break;
      case Editor::SliderKind::Squelch:
        WriteSquelchPosition(r, s->model, position);
        break;
      case Editor::SliderKind::RxRel:
        WriteField(r, cf::kRxRelFreq, static_cast<uint32_t>(position));
        break;
      case Editor::SliderKind::TxRel:
        WriteField(r, cf::kTxRelFreq, static_cast<uint32_t>(position));
        break;
    }
  }
  // The label is redrawn from the values actually stored, read back from the records.
  ShowSlider(b, Selected());
}

void ChannelsPage::OnFrequencyEdited(bool transmit, const QString& text) {
  Codeplug* s = slot();
  if (showing_ || !s) return;
  // Each keystroke is written at once; the resort waits for editingFinished, connected in
  // BuildControls.
  SetChannelFrequencyText(*s, Selected(), transmit, text.toStdString());
  UpdateOffsetLabel();
  model_->invalidate();
}

// Repaints the list, and in a sorted list marks the order stale and posts a refresh that sorts
// again.
void ChannelsPage::ListColumnsChanged() {
  model_->invalidate();
  if (inChannelOrder()) return;
  sort_stale_ = true;
  refresh_->post();
}

void ChannelsPage::OnNameCommitted(int row, const QString& text) {
  Codeplug* s = slot();
  // row is a list row, mapped to its record through the model's order.
  uint8_t* r = s ? ChannelRecord(*s, model_->recordAt(row)) : nullptr;
  if (!r) return;
  WriteNameField(r + kChannelNameOffset, text.toStdU16String());
  // A rebuild is posted so a list sorted by name moves the renamed channel.
  refresh_->post(true);
}

// ---------------------------------------------------------------- files and clipboard

namespace {
// Made at each use: the texts follow the language installed.
QStringList CsvFilters() {
  // Filter 0 is the CSV filter; ExportClick adds the .csv extension only when it is chosen.
  return {QCoreApplication::translate("varnholt::ChannelsPage", "CSV files (*.csv)"),
          QCoreApplication::translate("varnholt::ChannelsPage", "All files (*)")};
}
}  // namespace

void ChannelsPage::ExportClick() {
  Codeplug* s = slot();
  if (!s) return;
  FileChoice c = chooseFile(true, tr("Export channels"), TransferFolder(s), CsvFilters(), 0);
  if (c.path.isEmpty()) return;
  if (c.filter == 0) c.path = WithExtension(c.path, QStringLiteral(".csv"));
  const std::string path = c.path.toStdString();
  int n = ExportChannels(*s, path, &ctx_.prompter);
  // A count below 1 is reported as an error, otherwise as information.
  if (n < 1)
    ctx_.prompter.Error(ChannelExportMessage(n, path));
  else
    ctx_.prompter.Info(ChannelExportMessage(n, path));
}

void ChannelsPage::ImportClick() {
  Codeplug* s = slot();
  if (!s) return;
  FileChoice c = chooseFile(false, tr("Import channels"), TransferFolder(s), CsvFilters(), 0);
  if (c.path.isEmpty()) return;
  // A pending name edit is committed before imported records can replace it.
  list_->EndNameEdit(true);
  const std::string path = c.path.toStdString();
  ImportCounts counts;
  int n = ImportChannels(*s, path, &ctx_.prompter, &counts);
  if (n < 1) {
    ctx_.prompter.Error(ChannelImportMessage(n, counts, path));
    return;
  }
  // The old selection no longer refers to the same channels, so it is cleared before the rebuild.
  UnselectAllItems(list_);
  ShowSelectedChannels(true);
  ctx_.prompter.Info(ChannelImportMessage(n, counts, path));
}

void ChannelsPage::CopyClick() {
  Codeplug* s = slot();
  std::vector<int> sel = Selected();
  if (!s || sel.empty()) return;
  CopyRecordsToClipboard(*s, RecordKind::Channel, sel);
}

void ChannelsPage::PasteClick() {
  Codeplug* s = slot();
  if (!s) return;
  list_->EndNameEdit(true);
  int first = -1;
  // On success first is the record number of the first pasted channel and n the number pasted.
  int n = PasteRecordsFromClipboard(ctx_, *s, RecordKind::Channel, &first);
  if (n <= 0) return;
  // Rows for the new records must exist before they can be selected.
  Recount();
  std::vector<int> records;
  for (int i = 0; i < n; ++i) records.push_back(first + i);
  SelectChannels(records, first);
  ScrollToItem(list_, RowOf(first));
  ShowSelectedChannels(true);
}

// ---------------------------------------------------------------- operations

void ChannelsPage::AddOrInsertChannel(bool add) {
  Codeplug* s = slot();
  if (!s) return;
  list_->EndNameEdit(true);
  std::vector<int> sel = Selected();
  // Add passes -1; Insert goes before the first selected channel, or before the top visible row's
  // record when nothing is selected.
  int index = add ? -1 : (sel.empty() ? model_->recordAt(TopVisibleRow(list_)) : sel.front());
  int rc = InsertChannel(*s, index);
  // A negative result means no channel was added; the buttons are disabled until the next refresh
  // re-enables them.
  if (rc < 0) {
    add_->setEnabled(false);
    insert_->setEnabled(false);
    return;
  }
  Recount();
  SelectChannels({rc}, rc);
  list_->scrollTo(model_->index(RowOf(rc), 0));
  list_->setFocus();
  ShowSelectedChannels(false);
}

void ChannelsPage::DeleteSelectedChannels() {
  Codeplug* s = slot();
  std::vector<int> sel = Selected();
  if (!s || sel.empty()) return;
  list_->EndNameEdit(true);
  // The last selected record and the top visible row are kept so the view stays in place after the
  // delete.
  const int last = sel.back();
  const int top = TopVisibleRow(list_);
  varnholt::DeleteSelectedChannels(*s, sel, &ctx_.prompter);
  Recount();
  ScrollToItem(list_, top);
  // The selection lands on the record that took the last deleted one's place, clamped to the last
  // row. Example: deleting records 8 and 9 of 10 selects record 7.
  const int record = std::min(last, model_->rowCount() - 1);
  SelectChannels({record}, record);
  list_->setFocus();
  FillReferenceSelectors();
  ShowSelectedChannels(false);
}

void ChannelsPage::MoveSelectedChannels(int distance) {
  Codeplug* s = slot();
  std::vector<int> sel = Selected();
  if (!s || sel.empty() || distance == 0) return;
  // Moves are defined in channel order only; in a sorted list a status note explains this instead.
  if (!inChannelOrder()) {
    ShowStatusNote(this, tr("Moving works in channel order: click \"Chan\" to sort by channel number"));
    return;
  }
  list_->EndNameEdit(true);
  MovePlan plan = varnholt::MoveSelectedChannels(*s, sel, distance);
  // A plan distance of 0 means nothing moved.
  if (plan.distance == 0) return;
  // The focus follows the leading edge of the block: its first row when moving up, its last when
  // moving down.
  int focus = plan.distance > 0 ? plan.selected.front() : plan.selected.back();
  SelectRows(list_, plan.selected, focus);
  list_->scrollTo(model_->index(focus, 0));
  ShowSelectedChannels(false);
}

void ChannelsPage::SelectAllAnalogueChannels() {
  Codeplug* s = slot();
  if (!s) return;
  std::vector<int> rows;
  // Records 0 to rowCount - 1 are the channels in use; SelectChannels maps them to rows.
  for (int i = 0; i < model_->rowCount(); ++i)
    if (ChannelIsAnalogue(*s, i)) rows.push_back(i);
  SelectChannels(rows);
  refresh_->post();
}

void ChannelsPage::SelectAllDigitalChannels() {
  Codeplug* s = slot();
  if (!s) return;
  std::vector<int> rows;
  for (int i = 0; i < model_->rowCount(); ++i)
    if (ChannelIsDigital(*s, i)) rows.push_back(i);
  SelectChannels(rows);
  refresh_->post();
}

void ChannelsPage::RunSearch() {
  // Cancelling the delay keeps a search fired by Return or the icon from running a second time.
  search_delay_->cancel();
  search_text_ = search_->text().trimmed().toLower();
  Codeplug* s = slot();
  // An empty search or no slot clears the selection.
  if (!s || search_text_.isEmpty()) {
    UnselectAllItems(list_);
  } else {
    std::vector<int> records;
    int first_row = -1;
    for (int i = 0; i < model_->rowCount(); ++i) {
      if (!NameMatchesSearch(i)) continue;
      records.push_back(i);
      // The smallest row is the topmost match as displayed, which in a sorted list need not be the
      // lowest record.
      if (first_row < 0 || RowOf(i) < first_row) first_row = RowOf(i);
    }
    SelectChannels(records, model_->recordAt(first_row));
    if (first_row >= 0) {
      // The first column is hidden and has no rectangle: ask a column that shows.
      QRect vis = list_->viewport()->rect();
      QRect cell = list_->visualRect(model_->index(first_row, kChanColumn));
      // The list scrolls only when the first match's cell is not fully in view.
      if (!vis.contains(cell)) ScrollToItem(list_, first_row);
    }
  }
  // The repaint also updates the "*" marks in the Chan column for the new search text.
  ShowSelectedChannels(false);
}

}  // namespace varnholt
