#include "editors/ChannelsPage.h"

#include <QAction>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPushButton>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QStatusBar>
#include <QStringListModel>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>

#include "codeplug/BasicInfo.h"
#include "codeplug/ChannelBlock.h"
#include "codeplug/ChannelCsv.h"
#include "codeplug/ContactBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "codeplug/RxGroupBlock.h"
#include "codeplug/ScanListBlock.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"
#include "editors/ToggleSwitch.h"

namespace varnholt {

namespace cf = channel_fields;

namespace {

// Names of the leading records in use of a block, "None" first; the item index is the record
// number. `record` is the block's own record accessor.
template <typename RecordFn>
QStringList ReferenceNames(int count, RecordFn record, size_t name_offset) {
  QStringList names{QStringLiteral("None")};
  for (int i = 0; i < count; ++i) {
    const uint8_t* rec = record(i);
    if (!rec || !IsRecordUsed(rec + name_offset)) break;
    names << Q(ReadNameField(rec + name_offset));
  }
  return names;
}

}  // namespace

namespace {
// A typed value outside the radio's bands is stored clamped; say so where the user looks.
void NoteFrequencyClamp(PageContext& ctx, QLineEdit* box) {
  Codeplug* s = ctx.loadedSlot();
  auto* main = qobject_cast<QMainWindow*>(box->window());
  if (!s || !main) return;
  std::string text = box->text().toStdString();
  std::optional<uint32_t> typed = ParseFrequencyText(text, s->model, nullptr);
  std::optional<uint32_t> stored = ParseFrequencyText(text, s->model, s->at(kBasicInfoOffset));
  if (!typed || !stored || *typed == *stored) return;
  uint8_t bcd[4];
  EncodeFrequency(*stored, bcd);
  main->statusBar()->showMessage(QObject::tr("%1 MHz is outside the radio's bands: %2 MHz was stored instead")
                                     .arg(QString::fromStdString(text).trimmed(),
                                          QString::fromStdString(FormatFrequency(bcd, ctx.workspace.decimal_sign))),
                                 8000);
}
}  // namespace

ChannelsPage::ChannelsPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setObjectName("ChannelsForm");
  ticker_ = new PageTicker(this);
  refresh_ = new DeferredRefresh([this](bool rebuild, int scroll) { ShowSelectedChannels(rebuild, scroll); }, this);
  search_delay_ = new TickDelay(ticker_, 1000, [this] { RunSearch(); });

  // ---- left: the list and its buttons
  auto* left = new QWidget(this);
  auto* lv = new QVBoxLayout(left);
  lv->setContentsMargins(0, 0, 0, 0);
  title_ = new QLabel(left);
  title_->setObjectName("TitleLabel");
  lv->addWidget(title_);

  model_ = new RecordTableModel(
      {QString(), tr("Chan"), tr("Name")}, [this](int row, int col) { return CellText(row, col); }, this);
  list_ = new RecordListView(left);
  list_->setObjectName("ListView");
  list_->setModel(model_);
  list_->setColumnWidth(0, 1);
  list_->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Fixed);
  list_->setColumnWidth(1, list_->fontMetrics().horizontalAdvance(QStringLiteral("*99999 ")) + 8);
  list_->enableNameEditing(2, NameFilter::NoHighOrQuotes, 16);
  list_->setContextMenuPolicy(Qt::CustomContextMenu);
  lv->addWidget(list_, 1);

  auto button = [left](const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, left);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
  };
  add_ = button("AddButton", tr("Add"), tr("Add a channel after the last one"));
  insert_ = button("InsertButton", tr("Insert"), tr("Insert a channel before the selected one"));
  delete_ = button("DeleteButton", tr("Delete"), tr("Delete the selected channels"));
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
  QAction* search_now =
      search_->addAction(style()->standardIcon(QStyle::SP_FileDialogContentsView), QLineEdit::TrailingPosition);
  search_now->setObjectName("SearchButton");
  row3->addWidget(search_, 1);
  lv->addLayout(row1);
  lv->addLayout(row2);
  lv->addLayout(row3);

  // ---- right: every field
  editors_ = new QWidget;
  editors_->setObjectName("Editors");
  BuildControls(editors_);
  auto* scroll = new QScrollArea(this);
  scroll->setWidget(editors_);
  scroll->setWidgetResizable(true);
  scroll->setFrameShape(QFrame::NoFrame);

  auto* heading = new QLabel(tr("Channels"), this);
  heading->setObjectName("PageTitle");
  QFont f = heading->font();
  f.setBold(true);
  heading->setFont(f);
  auto* splitter = new QSplitter(this);
  splitter->addWidget(left);
  splitter->addWidget(scroll);
  splitter->setStretchFactor(1, 1);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(heading);
  outer->addWidget(splitter, 1);

  // ---- popup menu
  menu_ = new RecordMenu(this);
  QAction* sel_analogue = menu_->addSelectionAction(tr("Select all analogue channels"));
  QAction* sel_digital = menu_->addSelectionAction(tr("Select all digital channels "));
  connect(list_, &QWidget::customContextMenuRequested, this, [this](const QPoint& pos) {
    UpdatePopupMenu();
    menu_->menu()->popup(list_->viewport()->mapToGlobal(pos));
  });
  connect(menu_->copy, &QAction::triggered, this, &ChannelsPage::CopyClick);
  connect(menu_->paste, &QAction::triggered, this, &ChannelsPage::PasteClick);
  AddCopyPasteKeys(
      list_, RecordKind::Channel, [this] { CopyClick(); }, [this] { PasteClick(); });
  connect(menu_->add, &QAction::triggered, this, [this] { AddOrInsertChannel(true); });
  connect(menu_->insert, &QAction::triggered, this, [this] { AddOrInsertChannel(false); });
  connect(menu_->remove, &QAction::triggered, this, &ChannelsPage::DeleteSelectedChannels);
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
  connect(add_, &QPushButton::clicked, this, [this] { AddOrInsertChannel(true); });
  connect(insert_, &QPushButton::clicked, this, [this] { AddOrInsertChannel(false); });
  connect(delete_, &QPushButton::clicked, this, &ChannelsPage::DeleteSelectedChannels);
  auto move = [this](int d) { MoveSelectedChannels(d); };
  new MoveRepeater(up1_, ticker_, 1, 10, move);
  new MoveRepeater(down1_, ticker_, -1, -10, move);
  new MoveRepeater(up10_, ticker_, 10, 100, move);
  new MoveRepeater(down10_, ticker_, -10, -100, move);
  chooseFile = DialogFileChooser(this);
  connect(import, &QPushButton::clicked, this, &ChannelsPage::ImportClick);
  connect(exportb, &QPushButton::clicked, this, &ChannelsPage::ExportClick);
  connect(search_, &QLineEdit::textChanged, this, [this] { search_delay_->restart(); });
  connect(search_now, &QAction::triggered, search_delay_, &TickDelay::fire);
  connect(search_, &QLineEdit::returnPressed, search_delay_, &TickDelay::fire);

  ShowSelectedChannels(true);
}

ChannelsPage::~ChannelsPage() = default;

// ---------------------------------------------------------------- building

ToggleSwitch* ChannelsPage::AddToggle(const char* name, const FieldDef& field, ToggleKind kind, const QString& on,
                                      const QString& off) {
  auto* sw = new ToggleSwitch(editors_, on, off);
  sw->setObjectName(name);
  toggles_.push_back({sw, &field, kind});
  size_t i = toggles_.size() - 1;
  connect(sw, &QAbstractButton::clicked, this, [this, i](bool checked) { OnToggle(toggles_[i], checked); });
  return sw;
}

QComboBox* ChannelsPage::AddCombo(const char* name, const FieldDef* field, ComboKind kind) {
  auto* box = new FittingComboBox(editors_);
  box->setObjectName(name);
  box->setMinimumContentsLength(12);
  box->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
  combos_.push_back({box, field, kind});
  size_t i = combos_.size() - 1;
  connect(box, &QComboBox::activated, this, [this, i](int index) { OnCombo(combos_[i], index); });
  return box;
}

void ChannelsPage::BuildControls(QWidget* editors) {
  auto* outer = new QVBoxLayout(editors);
  auto grid_box = [editors](const QString& title) {
    auto* g = new QGroupBox(title, editors);
    auto* grid = new QGridLayout(g);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return std::make_pair(g, grid);
  };
  struct Placer {
    QGridLayout* grid;
    int n = 0;
    void add(const QString& label, QWidget* w, QWidget* extra = nullptr) {
      int row = n / 2, col = (n % 2) * 2;
      auto* l = new QLabel(label);
      l->setBuddy(w);
      grid->addWidget(l, row, col, Qt::AlignRight);
      if (extra) {
        auto* h = new QHBoxLayout;
        h->addWidget(w, 1);
        h->addWidget(extra);
        grid->addLayout(h, row, col + 1);
      } else {
        grid->addWidget(w, row, col + 1, Qt::AlignLeft);
      }
      ++n;
    }
  };
  auto slider = [this, editors](const char* name, const char* label_name, SliderKind kind) {
    auto* s = new QSlider(Qt::Horizontal, editors);
    s->setObjectName(name);
    s->setPageStep(1);
    s->setMinimumWidth(90);
    auto* l = new QLabel(editors);
    l->setObjectName(label_name);
    l->setMinimumWidth(l->fontMetrics().horizontalAdvance(QStringLiteral("Normal  ")));
    sliders_.push_back({s, l, kind});
    size_t i = sliders_.size() - 1;
    connect(s, &QSlider::valueChanged, this, [this, i](int v) { OnSlider(sliders_[i], v); });
    return std::make_pair(s, l);
  };

  // General
  auto [general, ggrid] = grid_box(QString());
  Placer g{ggrid};
  g.add(tr(" Mode "), AddToggle("ModeToggleSwitch", cf::kMode, ToggleKind::Mode, "Digital", "Analogue"));
  g.add(tr(" Analogue Bandwidth "),
        AddToggle("BandwidthToggleSwitch", cf::kBandwidth, ToggleKind::Bandwidth, "25kHz", "12.5kHz"));
  auto [power, power_label] = slider("TxPowerTrackBar", "TxPowerLabel", SliderKind::Power);
  g.add(tr(" Tx Power "), power, power_label);
  auto [squelch, squelch_label] = slider("SquelchLevelTrackBar", "SquelchLevelLabel", SliderKind::Squelch);
  g.add(tr("Analogue Squelch "), squelch, squelch_label);
  auto [rx_rel, rx_rel_label] = slider("RxRelFreqTrackBar", "RxRelFreqLabel", SliderKind::RxRel);
  g.add(tr(" Rx Relative Frequency "), rx_rel, rx_rel_label);
  auto [tx_rel, tx_rel_label] = slider("TxRelFreqTrackBar", "TxRelFreqLabel", SliderKind::TxRel);
  g.add(tr(" Tx Relative Frequency "), tx_rel, tx_rel_label);
  for (QSlider* s : {rx_rel, tx_rel}) s->setRange(0, 2);

  auto* key_filter = new FrequencyKeyFilter(this);
  rx_freq_ = new QLineEdit(editors);
  rx_freq_->setObjectName("RxFrequencyEdit");
  tx_freq_ = new QLineEdit(editors);
  tx_freq_->setObjectName("TxFrequencyEdit");
  for (QLineEdit* e : {rx_freq_, tx_freq_}) {
    e->installEventFilter(key_filter);
    e->setMaxLength(12);
    e->setMinimumWidth(e->fontMetrics().horizontalAdvance(QStringLiteral("000.000000")) + 16);
  }
  connect(rx_freq_, &QLineEdit::textEdited, this, [this](const QString& t) { OnFrequencyEdited(false, t); });
  connect(tx_freq_, &QLineEdit::textEdited, this, [this](const QString& t) { OnFrequencyEdited(true, t); });
  connect(rx_freq_, &QLineEdit::returnPressed, this, [this] { OnFrequencyReturn(false); });
  // Leaving a box may happen while the page is being destroyed: the note needs only the box.
  for (QLineEdit* box : {rx_freq_, tx_freq_})
    connect(box, &QLineEdit::editingFinished, box, [ctx = &ctx_, box] { NoteFrequencyClamp(*ctx, box); });
  connect(tx_freq_, &QLineEdit::returnPressed, this, [this] { OnFrequencyReturn(true); });
  auto freq_button = [this, editors](const char* name, const QString& text, const QString& hint) {
    auto* b = new QPushButton(text, editors);
    b->setObjectName(name);
    b->setToolTip(hint);
    b->setAutoDefault(false);
    return b;
  };
  auto* copy_rx =
      freq_button("CopyRxFreqToTxFreqBitBtn", QStringLiteral("\u2192"), tr("Copy Rx Frequency to Tx Frequency "));
  auto* copy_tx =
      freq_button("CopyTxFreqToRxFreqBitBtn", QStringLiteral("\u2190"), tr("Copy Tx Frequency to Rx Frequency "));
  auto* swap = freq_button("SwapRxTxFreqsBitBtn", QStringLiteral("\u21C4"), tr("Swap Rx and Tx Frequencies "));
  g.add(tr("Rx Freq (MHz) "), rx_freq_, copy_rx);
  g.add(tr("Tx Freq (MHz) "), tx_freq_, copy_tx);
  offset_ = new QLabel(editors);
  offset_->setObjectName("OffsetFrequencyLabel");
  offset_->setMinimumWidth(offset_->fontMetrics().horizontalAdvance(QStringLiteral("+000.00000 ")));
  g.add(tr("Offset Freq (MHz) "), offset_, swap);
  auto edit_all = [this](void (*op)(Codeplug&, std::span<const int>), int texts) {
    Codeplug* s = slot();
    std::vector<int> sel = Selected();
    if (!s || sel.empty()) return;
    op(*s, sel);
    QString rx = rx_freq_->text(), tx = tx_freq_->text();
    if (texts == 0) tx_freq_->setText(rx);
    if (texts == 1) rx_freq_->setText(tx);
    if (texts == 2) {
      rx_freq_->setText(tx);
      tx_freq_->setText(rx);
    }
    UpdateOffsetLabel();
  };
  connect(copy_rx, &QPushButton::clicked, this, [edit_all] { edit_all(&CopyRxToTx, 0); });
  connect(copy_tx, &QPushButton::clicked, this, [edit_all] { edit_all(&CopyTxToRx, 1); });
  connect(swap, &QPushButton::clicked, this, [edit_all] { edit_all(&SwapRxTx, 2); });

  admit_ = AddCombo("AdmitCriteriaComboBox", &cf::kAdmitCriteria, ComboKind::Admit);
  g.add(tr("Admit Criteria "), admit_);
  scan_list_ = AddCombo("ScanListComboBox", &cf::kScanList, ComboKind::Reference);
  g.add(tr("Scan List "), scan_list_);
  g.add(tr("Tx Time Out "), AddCombo("TxTimeoutComboBox", &cf::kTxTimeout, ComboKind::Value));
  g.add(tr("Tx Time Out Rekey Delay "), AddCombo("TxTimeoutRekeyDelayComboBox", &cf::kRekeyDelay, ComboKind::Value));
  g.add(tr("Talk Around "), AddToggle("AllowTalkAroundToggleSwitch", cf::kTalkAround, ToggleKind::Normal));
  g.add(tr("Disable PTT "), AddToggle("RxOnlyToggleSwitch", cf::kRxOnly, ToggleKind::Normal));
  g.add(tr("VOX "), AddToggle("VOXToggleSwitch", cf::kVox, ToggleKind::Normal));
  g.add(tr("Lone Worker"), AddToggle("LoneWorkerToggleSwitch", cf::kLoneWorker, ToggleKind::Normal));
  g.add(tr("Auto Scan "), AddToggle("AutoScanToggleSwitch", cf::kAutoScan, ToggleKind::Normal));
  outer->addWidget(general);

  // Digital
  auto [digital, dgrid] = grid_box(tr(" Digital "));
  Placer d{dgrid};
  d.add(tr("Tx GPS Info "), AddToggle("TxGPSInfoToggleSwitch", cf::kTxGpsInfo, ToggleKind::Inverted));
  d.add(tr("Rx GPS Info "), AddToggle("RxGPSInfoToggleSwitch", cf::kRxGpsInfo, ToggleKind::Inverted));
  d.add(tr("Compressed UDP Data Header "),
        AddToggle("CompressedUDPDataHeaderToggleSwitch", cf::kCompressedUdpHeader, ToggleKind::Inverted));
  d.add(tr("Emergency Alarm Ack "),
        AddToggle("EmergencyAlarmAckToggleSwitch", cf::kEmergencyAlarmAck, ToggleKind::Normal));
  d.add(tr("Private Call Confirmed "),
        AddToggle("PrivateCallConfirmedToggleSwitch", cf::kPrivateCallConfirmed, ToggleKind::Normal));
  d.add(tr("Data Call Confirmed "),
        AddToggle("DataCallConfirmedToggleSwitch", cf::kDataCallConfirmed, ToggleKind::Normal));
  in_call_ = AddCombo("InCallCriteriaComboBox", &cf::kInCallCriteria, ComboKind::InCall);
  d.add(tr("In Call Criteria "), in_call_);
  emergency_ = AddCombo("EmergencySystemComboBox", &cf::kEmergencySystem, ComboKind::Reference);
  d.add(tr("Emergency System "), emergency_);
  d.add(tr("Voice Encryption "), AddCombo("VoiceEncryptionComboBox", nullptr, ComboKind::Privacy));
  dcdm_ = AddCombo("DCDMSwitchComboBox", &cf::kDcdm, ComboKind::Dcdm);
  d.add(tr("DCDM Switch "), dcdm_);
  gps_ = AddCombo("GPSSystemComboBox", &cf::kGpsSystem, ComboKind::Value);
  d.add(tr("GPS System "), gps_);
  contact_ = AddCombo("ContactNameComboBox", &cf::kContact, ComboKind::Reference);
  d.add(tr("Tx Contact Destination "), contact_);
  group_ = AddCombo("GroupListComboBox", &cf::kRxGroup, ComboKind::Reference);
  d.add(tr("Rx Group List "), group_);
  colour_ = AddCombo("ColourCodeComboBox", &cf::kColourCode, ComboKind::Value);
  d.add(tr("Colour Code "), colour_);
  d.add(tr("Time Slot "), AddToggle("TimeSlotToggleSwitch", cf::kTimeSlot, ToggleKind::Slot, "2", "1"));
  outer->addWidget(digital);

  // Analogue
  auto [analogue, agrid] = grid_box(tr(" Analogue "));
  Placer a{agrid};
  a.add(tr("Rx CTCSS / CDCSS "), AddCombo("CTCSS_DCS_DecodeComboBox", &cf::kRxTone, ComboKind::Tone));
  a.add(tr("Tx CTCSS / CDCSS "), AddCombo("CTCSS_DCS_EncodeComboBox", &cf::kTxTone, ComboKind::Tone));
  tail_ = AddCombo("QTReverseComboBox", nullptr, ComboKind::TailReversal);
  a.add(tr("CTCSS Tail Reversal "), tail_);
  non_qt_ = AddCombo("NonQTComboBox", &cf::kNonQt, ComboKind::Value);
  a.add(tr("Non-QT/DQT Turn Off Freq "), non_qt_);
  a.add(tr("Rx Signalling System "), AddCombo("RxSignallingSystemComboBox", &cf::kRxSignalling, ComboKind::Value));
  a.add(tr("Tx Signalling System "), AddCombo("TxSignallingSystemComboBox", &cf::kTxSignalling, ComboKind::Value));
  a.add(tr("Reverse Burst "), AddToggle("ReverseBurstTurnOffCodeToggleSwitch", cf::kReverseBurst, ToggleKind::Normal));
  a.add(tr("Display PTT ID"), AddToggle("DisplayPTTIDToggleSwitch", cf::kDisplayPttId, ToggleKind::Inverted));
  static const FieldDef* kDecodes[8] = {&cf::kDecode1, &cf::kDecode2, &cf::kDecode3, &cf::kDecode4,
                                        &cf::kDecode5, &cf::kDecode6, &cf::kDecode7, &cf::kDecode8};
  for (int k = 0; k < 8; ++k) {
    QByteArray name = "Decode" + QByteArray::number(k + 1) + "ToggleSwitch";
    a.add(tr("Decode %1 ").arg(k + 1), AddToggle(name.constData(), *kDecodes[k], ToggleKind::Normal));
  }
  outer->addWidget(analogue);
  outer->addStretch(1);

  // The reference selectors show record numbers as item indices.
  emergency_names_ = new QStringListModel(this);
  scan_list_names_ = new QStringListModel(this);
  contact_names_ = new QStringListModel(this);
  group_names_ = new QStringListModel(this);
  emergency_->setModel(emergency_names_);
  scan_list_->setModel(scan_list_names_);
  contact_->setModel(contact_names_);
  group_->setModel(group_names_);
  FillFixedSelectors();
}

void ChannelsPage::FillFixedSelectors() {
  auto box = [this](const char* name) -> QComboBox* {
    for (const ComboBinding& b : combos_)
      if (b.box->objectName() == QLatin1String(name)) return b.box;
    return nullptr;
  };
  QComboBox* timeout = box("TxTimeoutComboBox");
  timeout->addItem(QStringLiteral("Infinite "), 0);
  for (int n = 1; n <= 37; ++n) timeout->addItem(QString::number(n * 15) + QStringLiteral(" secs"), n);
  QComboBox* rekey = box("TxTimeoutRekeyDelayComboBox");
  rekey->addItem(QStringLiteral("None"), 0);
  for (int n = 1; n <= 255; ++n) rekey->addItem(QString::number(n) + QStringLiteral(" secs"), n);
  for (const char* name : {"CTCSS_DCS_DecodeComboBox", "CTCSS_DCS_EncodeComboBox"}) {
    QComboBox* t = box(name);
    for (const ToneEntry& e : ToneTable()) t->addItem(Q(e.text), static_cast<int>(e.code));
  }
  for (const char* name : {"RxSignallingSystemComboBox", "TxSignallingSystemComboBox"}) {
    QComboBox* t = box(name);
    t->addItem(QStringLiteral("Off "), 0);
    for (int n = 1; n <= 4; ++n) t->addItem(QStringLiteral("DTMF %1 ").arg(n), n);
  }
  QComboBox* privacy = box("VoiceEncryptionComboBox");
  privacy->addItem(QStringLiteral("None "), 0);
  for (int k = 1; k <= 16; ++k) privacy->addItem(QStringLiteral("Basic %1 ").arg(k), 99 + k);
  for (int k = 1; k <= 8; ++k) privacy->addItem(QStringLiteral("Enhanced %1 ").arg(k), 199 + k);
  for (int n = 0; n <= 15; ++n) colour_->addItem(QString::number(n) + QStringLiteral(" "), n);
  gps_->addItem(QStringLiteral("None "), 0);
  for (int n = 1; n <= 16; ++n) gps_->addItem(QString::number(n) + QStringLiteral(" "), n);
}

// ---------------------------------------------------------------- EditorPage

void ChannelsPage::Reload() {
  Codeplug* s = slot();
  setEnabled(s != nullptr && s->channels != 0);
  if (s) ApplyModelLayout();
  FillReferenceSelectors();
  list_->EndNameEdit(false);
  UnselectAllItems(list_);
  ShowSelectedChannels(true, 0);
}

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

void ChannelsPage::ApplyModelLayout() {
  Codeplug* s = slot();
  if (!s) return;
  int cls = IsUvClass(s->model) ? 1 : 0;
  max_channels_ = s->channel_count;
  if (cls == layout_class_) return;
  layout_class_ = cls;
  const bool uv = cls == 1;
  QSignalBlocker b1(tail_), b2(in_call_), b3(dcdm_), b4(non_qt_);
  for (const SliderBinding& b : sliders_) {
    QSignalBlocker bs(b.slider);
    if (b.kind == SliderKind::Power) b.slider->setRange(0, uv ? 2 : 1);
    if (b.kind == SliderKind::Squelch) b.slider->setRange(0, uv ? 9 : 1);
  }
  tail_->clear();
  tail_->addItem(QStringLiteral("180 deg "), 0);
  tail_->addItem(QStringLiteral("120 deg "), 1);
  in_call_->clear();
  in_call_->addItem(QStringLiteral("Always "), 0);
  in_call_->addItem(QStringLiteral("Follow Admit Criteria "), 1);
  dcdm_->clear();
  non_qt_->clear();
  if (uv) {
    tail_->addItem(QStringLiteral("240 deg "), 2);
    tail_->addItem(QStringLiteral("Silent "), 3);
    in_call_->addItem(QStringLiteral("Tx Interrupt "), 2);
    dcdm_->addItem(QStringLiteral("Off "), 0);
    dcdm_->addItem(QStringLiteral("Leader "), 1);
    dcdm_->addItem(QStringLiteral("MS "), 2);
    non_qt_->addItem(QStringLiteral("259.2 Hz "), 0);
    non_qt_->addItem(QStringLiteral("55.2 Hz "), 1);
    non_qt_->addItem(QStringLiteral("None "), 3);
  }
  dcdm_->setEnabled(uv);
  non_qt_->setEnabled(uv);
}

void ChannelsPage::FillReferenceSelectors() {
  Codeplug* s = slot();
  if (!s) {
    for (QStringListModel* m : {emergency_names_, scan_list_names_, contact_names_, group_names_})
      m->setStringList({QStringLiteral("None")});
    return;
  }
  QSignalBlocker b1(emergency_), b2(scan_list_), b3(contact_), b4(group_);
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
  return SelectedRows(list_);
}

bool ChannelsPage::NameMatchesSearch(int row) const {
  if (search_text_.isEmpty()) return false;
  Codeplug* s = slot();
  if (!s) return false;
  return Q(ChannelName(*s, row)).trimmed().toLower().contains(search_text_);
}

QString ChannelsPage::CellText(int row, int column) const {
  Codeplug* s = slot();
  if (!s) return {};
  if (column == 1) {
    QString n = QString::number(row + 1).rightJustified(5, QLatin1Char(' '));
    return (NameMatchesSearch(row) ? QStringLiteral("*") : QStringLiteral(" ")) + n;
  }
  if (column == 2) return Q(ChannelName(*s, row));
  return {};
}

void ChannelsPage::ShowSelectedChannels(bool rebuild, int scroll_to) {
  showing_ = true;
  Codeplug* s = slot();
  if (rebuild)
    model_->setRowCount(s ? ChannelUsedCount(*s) : 0);
  else
    model_->invalidate();
  if (scroll_to >= 0) ScrollToItem(list_, scroll_to);
  std::vector<int> sel = s ? Selected() : std::vector<int>{};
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
  bool room = s && rows < s->channel_count;
  add_->setEnabled(room);
  insert_->setEnabled(room);
  delete_->setEnabled(s && !sel.empty());
  bool up = s && !sel.empty() && sel.front() != 0;
  bool down = s && !sel.empty() && sel.back() != rows - 1;
  up1_->setEnabled(up);
  up10_->setEnabled(up);
  down1_->setEnabled(down);
  down10_->setEnabled(down);
}

void ChannelsPage::ShowControls(const std::vector<int>& sel) {
  Codeplug* s = slot();
  static const Codeplug kEmpty;
  const Codeplug& cs = s ? *s : kEmpty;
  const int model = s ? s->model : kNoModel;

  for (const ToggleBinding& b : toggles_) {
    QSignalBlocker block(b.sw);
    CombinedValue c = CombineChannelField(cs, sel, *b.field);
    bool on = false, caption = c.single();
    switch (b.kind) {
      case ToggleKind::Normal:
        on = c.value == 1;
        break;
      case ToggleKind::Inverted:
        on = c.value == 0;
        break;
      case ToggleKind::Mode:
      case ToggleKind::Slot:
        on = c.value == 2;
        caption = caption && (c.value == 1 || c.value == 2);
        break;
      case ToggleKind::Bandwidth:
        on = c.value == 2;
        caption = caption && (c.value == 0 || c.value == 2);
        break;
    }
    b.sw->setChecked(c.single() && on);
    b.sw->setCaptionVisible(caption);
  }

  for (const ComboBinding& b : combos_) {
    QSignalBlocker block(b.box);
    if (b.kind == ComboKind::Admit) continue;
    int index = -1;
    const FieldDef* field = b.field;
    if (b.kind == ComboKind::TailReversal) field = IsUvClass(model) ? &cf::kQtReverse2 : &cf::kQtReverse;
    if (b.kind == ComboKind::Privacy) {
      uint32_t v = 0;
      bool mixed = false, set = false;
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
    } else if (b.kind == ComboKind::Dcdm) {
      CombinedValue c = CombineChannelField(cs, sel, cf::kDcdm);
      if (c.single() && IsUvClass(model))
        index = b.box->findData(static_cast<int>(DcdmSelectorValue(ChannelRecord(cs, sel[0]))));
    } else {
      CombinedValue c = CombineChannelField(cs, sel, *field);
      if (c.single()) {
        uint32_t v = c.value;
        if (b.kind == ComboKind::Tone) {
          index = ToneIndex(static_cast<uint16_t>(v));
        } else if (b.kind == ComboKind::Reference) {
          index = static_cast<int>(v) < b.box->count() ? static_cast<int>(v) : -1;
        } else {
          index = b.box->findData(static_cast<int>(v));
        }
      }
    }
    b.box->setCurrentIndex(index);
  }
  ShowAdmitCriteria(sel);
  for (const SliderBinding& b : sliders_) ShowSlider(b, sel);
  ShowFrequencies(sel);
}

void ChannelsPage::ShowAdmitCriteria(const std::vector<int>& sel) {
  Codeplug* s = slot();
  static const Codeplug kEmpty;
  const Codeplug& cs = s ? *s : kEmpty;
  CombinedValue mode = CombineChannelField(cs, sel, cf::kMode);
  bool open = !mode.single() || mode.value == 0;
  std::vector<int> values{0, 1};
  if (open || mode.value == 1) values.push_back(2);
  if (open || mode.value == 2) values.push_back(3);
  QSignalBlocker block(admit_);
  if (values != admit_values_) {
    static const char* kTexts[4] = {"Always ", "Channel Free ", "Correct CTCSS / CDCSS ", "Colour Code "};
    admit_->clear();
    for (int v : values) admit_->addItem(QString::fromLatin1(kTexts[v]), v);
    admit_values_ = values;
  }
  CombinedValue c = CombineChannelField(cs, sel, cf::kAdmitCriteria);
  admit_->setCurrentIndex(c.single() ? admit_->findData(static_cast<int>(c.value)) : -1);
}

void ChannelsPage::ShowSlider(const SliderBinding& b, const std::vector<int>& sel) {
  Codeplug* s = slot();
  QSignalBlocker block(b.slider);
  const int model = s ? s->model : kNoModel;
  const bool uv = IsUvClass(model);
  // Combined position: nullopt when mixed, unset or not showable.
  std::optional<int> pos;
  bool first = true, mixed = false;
  for (int i : sel) {
    const uint8_t* r = ChannelRecord(*s, i);
    std::optional<int> p;
    switch (b.kind) {
      case SliderKind::Power:
        p = TxPowerPosition(r, model);
        break;
      case SliderKind::Squelch:
        p = SquelchPosition(r, model);
        break;
      case SliderKind::RxRel:
      case SliderKind::TxRel: {
        uint32_t v = ReadField(r, b.kind == SliderKind::RxRel ? cf::kRxRelFreq : cf::kTxRelFreq);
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
  QString text = QStringLiteral("---- ");
  if (!first && !mixed && pos) {
    b.slider->setValue(*pos);
    static const char* kLmh[3] = {"Low", "Mid", "High"};
    switch (b.kind) {
      case SliderKind::Power:
        text = uv ? kLmh[*pos] : (*pos ? "High" : "Low");
        break;
      case SliderKind::RxRel:
      case SliderKind::TxRel:
        text = kLmh[*pos];
        break;
      case SliderKind::Squelch:
        text = uv ? QString::number(*pos) + QStringLiteral(" ")
                  : (*pos ? QStringLiteral("Hard ") : QStringLiteral("Normal "));
        break;
    }
  }
  if (first) text.clear();
  b.label->setText(text);
}

void ChannelsPage::ShowFrequencies(const std::vector<int>& sel) {
  Codeplug* s = slot();
  const char sign = ctx_.workspace.decimal_sign;
  for (bool transmit : {false, true}) {
    QLineEdit* e = transmit ? tx_freq_ : rx_freq_;
    QString text;
    if (s && !sel.empty()) {
      CombinedValue c = CombineChannelField(*s, sel, transmit ? cf::kTxFreq : cf::kRxFreq);
      if (c.single()) text = Q(ChannelFrequencyText(*s, sel[0], transmit, sign));
    }
    if (e->text() != text) {
      QSignalBlocker block(e);
      e->setText(text);
    }
  }
  UpdateOffsetLabel();
}

void ChannelsPage::UpdateOffsetLabel() {
  offset_->setText(
      Q(FormatOffsetText(rx_freq_->text().toStdString(), tx_freq_->text().toStdString(), ctx_.workspace.decimal_sign)));
}

void ChannelsPage::UpdatePopupMenu() {
  Codeplug* s = slot();
  RecordMenu::State st;
  st.loaded = s != nullptr;
  st.items = model_->rowCount();
  st.selected = static_cast<int>(Selected().size());
  st.full = !s || st.items >= s->channel_count;
  st.clipboard_has_format = ClipboardOffers(RecordKind::Channel);
  menu_->update(st);
}

// ---------------------------------------------------------------- editing

void ChannelsPage::OnToggle(const ToggleBinding& b, bool on) {
  Codeplug* s = slot();
  if (showing_ || !s) return;
  std::vector<int> sel = Selected();
  uint32_t v = on ? 1 : 0;
  switch (b.kind) {
    case ToggleKind::Normal:
      break;
    case ToggleKind::Inverted:
      v = on ? 0 : 1;
      break;
    case ToggleKind::Mode:
    case ToggleKind::Slot:
      v = on ? 2 : 1;
      break;
    case ToggleKind::Bandwidth:
      v = on ? 2 : 0;
      break;
  }
  WriteChannelField(*s, sel, *b.field, v);
  b.sw->setCaptionVisible(true);
  if (b.kind == ToggleKind::Mode) ShowAdmitCriteria(sel);
}

void ChannelsPage::OnCombo(const ComboBinding& b, int index) {
  Codeplug* s = slot();
  if (showing_ || !s || index < 0) return;
  std::vector<int> sel = Selected();
  switch (b.kind) {
    case ComboKind::Reference:
      WriteChannelField(*s, sel, *b.field, static_cast<uint32_t>(index));
      break;
    case ComboKind::Tone: {
      uint32_t v = b.box->itemData(index).toUInt();
      WriteChannelField(*s, sel, *b.field, v == 0 ? kNoTone : v);
      break;
    }
    case ComboKind::Privacy:
      for (int i : sel)
        if (uint8_t* r = ChannelRecord(*s, i)) WritePrivacySelectorValue(r, b.box->itemData(index).toUInt());
      break;
    case ComboKind::Dcdm:
      for (int i : sel)
        if (uint8_t* r = ChannelRecord(*s, i)) WriteDcdmSelectorValue(r, b.box->itemData(index).toUInt());
      break;
    case ComboKind::TailReversal:
      WriteChannelField(*s, sel, IsUvClass(s->model) ? cf::kQtReverse2 : cf::kQtReverse,
                        b.box->itemData(index).toUInt());
      break;
    case ComboKind::Value:
    case ComboKind::InCall:
    case ComboKind::Admit:
      WriteChannelField(*s, sel, *b.field, b.box->itemData(index).toUInt());
      break;
  }
}

void ChannelsPage::OnSlider(const SliderBinding& b, int position) {
  Codeplug* s = slot();
  if (showing_ || !s) return;
  for (int i : Selected()) {
    uint8_t* r = ChannelRecord(*s, i);
    if (!r) continue;
    switch (b.kind) {
      case SliderKind::Power:
        WriteTxPowerPosition(r, s->model, position);
        break;
      case SliderKind::Squelch:
        WriteSquelchPosition(r, s->model, position);
        break;
      case SliderKind::RxRel:
        WriteField(r, cf::kRxRelFreq, static_cast<uint32_t>(position));
        break;
      case SliderKind::TxRel:
        WriteField(r, cf::kTxRelFreq, static_cast<uint32_t>(position));
        break;
    }
  }
  ShowSlider(b, Selected());
}

void ChannelsPage::OnFrequencyEdited(bool transmit, const QString& text) {
  Codeplug* s = slot();
  if (showing_ || !s) return;
  SetChannelFrequencyText(*s, Selected(), transmit, text.toStdString());
  UpdateOffsetLabel();
}

void ChannelsPage::OnFrequencyReturn(bool transmit) {
  Codeplug* s = slot();
  std::vector<int> sel = Selected();
  if (!s || sel.empty()) return;
  NoteFrequencyClamp(ctx_, transmit ? tx_freq_ : rx_freq_);
  const uint8_t* r = ChannelRecord(*s, sel[0]);
  if (!r) return;
  QLineEdit* e = transmit ? tx_freq_ : rx_freq_;
  QSignalBlocker block(e);
  e->setText(Q(FormatFrequency(r + (transmit ? cf::kTxFreq.offset : cf::kRxFreq.offset), ctx_.workspace.decimal_sign)));
  UpdateOffsetLabel();
}

void ChannelsPage::OnNameCommitted(int row, const QString& text) {
  Codeplug* s = slot();
  uint8_t* r = s ? ChannelRecord(*s, row) : nullptr;
  if (!r) return;
  WriteNameField(r + kChannelNameOffset, text.toStdU16String());
  refresh_->post(true);
}

// ---------------------------------------------------------------- files and clipboard

namespace {
const QStringList& CsvFilters() {
  static const QStringList f = {QObject::tr("CSV files (*.csv)"), QObject::tr("All files (*)")};
  return f;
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
  list_->EndNameEdit(true);
  const std::string path = c.path.toStdString();
  ImportCounts counts;
  int n = ImportChannels(*s, path, &ctx_.prompter, &counts);
  if (n < 1) {
    ctx_.prompter.Error(ChannelImportMessage(n, counts, path));
    return;
  }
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
  int n = PasteRecordsFromClipboard(ctx_, *s, RecordKind::Channel, &first);
  if (n <= 0) return;
  model_->setRowCount(ChannelUsedCount(*s));
  std::vector<int> rows;
  for (int i = 0; i < n; ++i) rows.push_back(first + i);
  SelectRows(list_, rows, first);
  ScrollToItem(list_, first);
  ShowSelectedChannels(true);
}

// ---------------------------------------------------------------- operations

void ChannelsPage::AddOrInsertChannel(bool add) {
  Codeplug* s = slot();
  if (!s) return;
  list_->EndNameEdit(true);
  std::vector<int> sel = Selected();
  int index = add ? -1 : (sel.empty() ? TopVisibleRow(list_) : sel.front());
  int rc = InsertChannel(*s, index);
  if (rc < 0) {
    add_->setEnabled(false);
    insert_->setEnabled(false);
    return;
  }
  model_->setRowCount(ChannelUsedCount(*s));
  SelectRows(list_, {rc}, rc);
  list_->scrollTo(model_->index(rc, 0));
  list_->setFocus();
  ShowSelectedChannels(false);
}

void ChannelsPage::DeleteSelectedChannels() {
  Codeplug* s = slot();
  std::vector<int> sel = Selected();
  if (!s || sel.empty()) return;
  list_->EndNameEdit(true);
  const int last = sel.back();
  const int top = TopVisibleRow(list_);
  varnholt::DeleteSelectedChannels(*s, sel, &ctx_.prompter);
  model_->setRowCount(ChannelUsedCount(*s));
  ScrollToItem(list_, top);
  const int row = std::min(last, model_->rowCount() - 1);
  SelectRows(list_, {row}, row);
  list_->setFocus();
  FillReferenceSelectors();
  ShowSelectedChannels(false);
}

void ChannelsPage::MoveSelectedChannels(int distance) {
  Codeplug* s = slot();
  std::vector<int> sel = Selected();
  if (!s || sel.empty() || distance == 0) return;
  list_->EndNameEdit(true);
  MovePlan plan = varnholt::MoveSelectedChannels(*s, sel, distance);
  if (plan.distance == 0) return;
  int focus = plan.distance > 0 ? plan.selected.front() : plan.selected.back();
  SelectRows(list_, plan.selected, focus);
  list_->scrollTo(model_->index(focus, 0));
  ShowSelectedChannels(false);
}

void ChannelsPage::SelectAllAnalogueChannels() {
  Codeplug* s = slot();
  if (!s) return;
  std::vector<int> rows;
  for (int i = 0; i < model_->rowCount(); ++i)
    if (ChannelIsAnalogue(*s, i)) rows.push_back(i);
  SelectRows(list_, rows);
  refresh_->post();
}

void ChannelsPage::SelectAllDigitalChannels() {
  Codeplug* s = slot();
  if (!s) return;
  std::vector<int> rows;
  for (int i = 0; i < model_->rowCount(); ++i)
    if (ChannelIsDigital(*s, i)) rows.push_back(i);
  SelectRows(list_, rows);
  refresh_->post();
}

void ChannelsPage::RunSearch() {
  search_delay_->cancel();
  search_text_ = search_->text().trimmed().toLower();
  Codeplug* s = slot();
  if (!s || search_text_.isEmpty()) {
    UnselectAllItems(list_);
  } else {
    std::vector<int> rows;
    for (int i = 0; i < model_->rowCount(); ++i)
      if (NameMatchesSearch(i)) rows.push_back(i);
    SelectRows(list_, rows, rows.empty() ? -1 : rows.front());
    if (!rows.empty()) {
      QRect vis = list_->viewport()->rect();
      QRect cell = list_->visualRect(model_->index(rows.front(), 0));
      if (!vis.contains(cell)) ScrollToItem(list_, rows.front());
    }
  }
  ShowSelectedChannels(false);
}

}  // namespace varnholt
