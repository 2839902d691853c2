#include "editors/EmergencySystemsPage.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "codeplug/ChannelBlock.h"
#include "codeplug/EmergencySystemBlock.h"
#include "codeplug/Encodings.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"
#include "editors/ToggleSwitch.h"

namespace varnholt {

namespace ef = emergency_fields;
namespace hf = emergency_header_fields;

namespace {

const FieldDef* kSwitchFields[3] = {&hf::kRadioDisableDecode, &hf::kRemoteMonitorDecode,
                                    &hf::kEmergencyRemoteMonitorDecode};
}  // namespace

EmergencySystemsPage::EmergencySystemsPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setObjectName("EmergencySystemForm");
  ticker_ = new PageTicker(this);
  refresh_ = new DeferredRefresh([this](bool recount, int row) { LoadEmergencySystems(recount, row); }, this);

  auto* heading = new QLabel(tr("Digi Emergency Systems"), this);
  QFont f = heading->font();
  f.setBold(true);
  heading->setFont(f);

  // Radio-wide settings
  auto* settings = new QGroupBox(this);
  auto* form = new QFormLayout(settings);
  static const char* kSwitchNames[3] = {"RadioDisableDecodeToggleSwitch", "RemoteMonitorDecodeToggleSwitch",
                                        "EmergencyRemoteMonitorDecodeToggleSwitch"};
  static const char* const kSwitchLabels[3] = {QT_TR_NOOP("Radio Disable Decode "),
                                               QT_TR_NOOP("Remote Monitor Decode "),
                                               QT_TR_NOOP("Emergency Remote Monitor Decode ")};
  for (int i = 0; i < 3; ++i) {
    switches_[i] = new ToggleSwitch(settings);
    switches_[i]->setObjectName(kSwitchNames[i]);
    form->addRow(tr(kSwitchLabels[i]), switches_[i]);
    connect(switches_[i], &QAbstractButton::clicked, this, [this, i](bool on) {
      if (Codeplug* s = slot())
        if (uint8_t* h = EmergencyHeader(*s)) WriteField(h, *kSwitchFields[i], on ? 1 : 0);
    });
  }
  auto combo = [this, settings](const char* name) {
    auto* c = new FittingComboBox(settings);
    c->setObjectName(name);
    return c;
  };
  duration_ = combo("RemoteMonitorDurationComboBox");
  for (int s = 10; s <= 120; s += 10) duration_->addItem(tr("%1 secs").arg(s), s);
  timeout_ = combo("RemoteSyncWakeupTxTimeoutComboBox");
  for (int ms = 125; ms <= 375; ms += 25) timeout_->addItem(QString::number(ms) + QStringLiteral(" ms"), ms / 25);
  limit_ = combo("TxWakeupMessageLimitComboBox");
  for (int n = 1; n <= 4; ++n) limit_->addItem(QString::number(n), n);
  form->addRow(tr("Remote Monitor Duration "), duration_);
  form->addRow(tr("Remote Sync Wakeup Tx Timeout "), timeout_);
  form->addRow(tr("Tx Wakeup Message Limit "), limit_);
  const FieldDef* combo_fields[3] = {&hf::kRemoteMonitorDuration, &hf::kWakeupTxTimeout, &hf::kWakeupMessageLimit};
  QComboBox* combos[3] = {duration_, timeout_, limit_};
  for (int i = 0; i < 3; ++i) {
    QComboBox* c = combos[i];
    const FieldDef* field = combo_fields[i];
    connect(c, &QComboBox::activated, this, [this, c, field](int index) {
      Codeplug* s = slot();
      uint8_t* h = s ? EmergencyHeader(*s) : nullptr;
      if (h && index >= 0) WriteField(h, *field, c->itemData(index).toUInt());
    });
  }

  // The list
  title_ = new QLabel(this);
  title_->setObjectName("TitleLabel");
  model_ = new RecordTableModel(
      {tr("No."), tr("Name"), tr("Alarm Type"), tr("Alarm Mode"), tr("Revert Channel"), tr("Impolite Replies"),
       tr("Polite Retries"), tr("Hot Mic Duration")},
      [this](int row, int col) { return CellText(row, col); }, this);
  list_ = new RecordListView(this);
  list_->setObjectName("ListView");
  list_->setModel(model_);
  list_->enableNameEditing(kName, NameFilter::NoHighOrQuotes, 16);
  list_->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  connect(list_, &RecordListView::selectionChangedByUser, this, [this] { refresh_->post(); });
  connect(list_, &RecordListView::nameCommitted, this, &EmergencySystemsPage::OnName);
  connect(list_, &RecordListView::choiceCommitted, this, &EmergencySystemsPage::OnChoice);
  connect(list_, &RecordListView::deleteRequested, this, &EmergencySystemsPage::DeleteSelectedEmergencySystems);
  connect(list_, &RecordListView::moveRequested, this, &EmergencySystemsPage::MoveSelectedEmergencySystems);
  connect(list_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& idx) { BeginCellEdit(idx.row(), idx.column()); });

  auto button = [this](const char* name, const QString& text, const QString& hint) {
    return MakeButton(this, name, text, hint);
  };
  add_ = button("AddButton", tr("Add"), tr("Add an emergency system"));
  insert_ = button("InsertButton", tr("Insert"), tr("Insert an emergency system before the selected one"));
  delete_ = button("DeleteButton", tr("Delete"), tr("Delete the selected emergency systems"));
  delete_->setProperty("undoVerb", QStringLiteral("delete"));
  up_ = button("MoveUpButton", QStringLiteral("\u25B2"), tr("Move entry up by 1 place"));
  down_ = button("MoveDownButton", QStringLiteral("\u25BC"), tr("Move entry down by 1 place"));
  connect(add_, &QPushButton::clicked, this, [this] { AddEmergencySystem(false); });
  connect(insert_, &QPushButton::clicked, this, [this] { AddEmergencySystem(true); });
  connect(delete_, &QPushButton::clicked, this, &EmergencySystemsPage::DeleteSelectedEmergencySystems);
  auto move = [this](int d) { MoveSelectedEmergencySystems(d); };
  new MoveRepeater(up_, ticker_, 1, 10, move);
  new MoveRepeater(down_, ticker_, -1, -10, move);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {add_, insert_, delete_, up_, down_}) buttons->addWidget(b);
  buttons->addStretch(1);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(heading);
  auto* top = new QHBoxLayout;
  top->addWidget(settings);
  top->addStretch(1);
  outer->addLayout(top);
  outer->addWidget(title_);
  outer->addWidget(list_, 1);
  outer->addLayout(buttons);

  LoadEmergencySystems(true);
}

void EmergencySystemsPage::Reload() {
  list_->EndNameEdit(false);
  list_->EndChoiceEdit(false);
  UnselectAllItems(list_);
  LoadEmergencySystems(true);
}

void EmergencySystemsPage::RefreshPage() {
  LoadEmergencySystems(true);
}

std::vector<int> EmergencySystemsPage::Selected() const {
  return SelectedRows(list_);
}

QString EmergencySystemsPage::CellText(int row, int column) const {
  Codeplug* s = slot();
  const uint8_t* r = s ? EmergencySystemRecord(*s, row) : nullptr;
  if (!r) return {};
  switch (column) {
    case kNo:
      return QString::number(row + 1);
    case kName:
      return Q(EmergencySystemName(*s, row, true));
    case kAlarmType:
      return Caption(AlarmTypeText(ReadField(r, ef::kAlarmType)));
    case kAlarmMode:
      return Caption(AlarmModeText(ReadField(r, ef::kAlarmMode)));
    case kRevertChannel: {
      // A channel by its own name; none is the caption the core gives for number 0.
      const std::string text = RevertChannelText(*s, ReadField(r, ef::kRevertChannel));
      return text == RevertChannelText(*s, 0) ? Caption(text) : Q(text);
    }
    case kImpolite:
      return QString::number(ReadField(r, ef::kImpoliteRetries));
    case kPolite:
      return Caption(PoliteRetriesText(ReadField(r, ef::kPoliteRetries)));
    case kHotMic:
      return tr("%1 secs").arg(ReadField(r, ef::kHotMicDuration));
    default:
      return {};
  }
}

void EmergencySystemsPage::LoadEmergencySystems(bool recount, int show_row) {
  Codeplug* s = slot();
  const uint8_t* h = s ? EmergencyHeader(*s) : nullptr;
  setEnabled(s != nullptr);
  if (recount)
    model_->setRowCount(h ? EmergencySystemUsedCount(*s) : 0);
  else
    model_->invalidate();
  if (show_row >= 0 && show_row < model_->rowCount()) list_->scrollTo(model_->index(show_row, 0));
  std::vector<int> sel = h ? Selected() : std::vector<int>{};
  const int rows = model_->rowCount();
  title_->setText(ListTitle(tr("Emergency Systems"), h != nullptr, rows, kEmergencySystemCount,
                            static_cast<int>(sel.size()), {.wide_title = true, .wide_selected = true}));
  QComboBox* combos[3] = {duration_, timeout_, limit_};
  const FieldDef* fields[3] = {&hf::kRemoteMonitorDuration, &hf::kWakeupTxTimeout, &hf::kWakeupMessageLimit};
  for (int i = 0; i < 3; ++i) {
    QSignalBlocker b(combos[i]);
    // Without a codeplug the boxes show their first, second and third entry.
    combos[i]->setCurrentIndex(h ? combos[i]->findData(static_cast<int>(ReadField(h, *fields[i]))) : i);
    QSignalBlocker bs(switches_[i]);
    switches_[i]->setChecked(h && ReadField(h, *kSwitchFields[i]) == 1);
  }
  add_->setEnabled(h && rows < kEmergencySystemCount);
  insert_->setEnabled(h && rows < kEmergencySystemCount);
  delete_->setEnabled(h && !sel.empty());
  up_->setEnabled(h && !sel.empty() && sel.front() != 0);
  down_->setEnabled(h && !sel.empty() && sel.back() != rows - 1);
}

void EmergencySystemsPage::AddEmergencySystem(bool insert) {
  Codeplug* s = slot();
  if (!s) return;
  list_->EndNameEdit(true);
  list_->EndChoiceEdit(true);
  std::vector<int> sel = Selected();
  int rc = insert ? InsertEmergencySystem(*s, sel.empty() ? TopVisibleRow(list_) : sel.front())
                  : varnholt::AddEmergencySystem(*s);
  if (rc < 0) {
    add_->setEnabled(false);
    insert_->setEnabled(false);
    return;
  }
  model_->setRowCount(EmergencySystemUsedCount(*s));
  SelectRows(list_, {rc}, rc);
  list_->setFocus();
  LoadEmergencySystems(false, rc);
}

void EmergencySystemsPage::DeleteSelectedEmergencySystems() {
  Codeplug* s = slot();
  std::vector<int> sel = Selected();
  if (!s || sel.empty()) return;
  list_->EndNameEdit(true);
  list_->EndChoiceEdit(true);
  int deleted = varnholt::DeleteSelectedEmergencySystems(*s, sel, &ctx_.prompter);
  if (deleted == 0) return;
  model_->setRowCount(EmergencySystemUsedCount(*s));
  int row = std::min(sel.back(), model_->rowCount() - 1);
  SelectRows(list_, {row}, row);
  list_->setFocus();
  LoadEmergencySystems(false, row);
}

void EmergencySystemsPage::MoveSelectedEmergencySystems(int distance) {
  Codeplug* s = slot();
  std::vector<int> sel = Selected();
  if (!s || sel.empty() || distance == 0) return;
  list_->EndNameEdit(true);
  list_->EndChoiceEdit(true);
  MovePlan plan = varnholt::MoveSelectedEmergencySystems(*s, sel, distance);
  if (plan.distance == 0) return;
  int focus = plan.distance > 0 ? plan.selected.front() : plan.selected.back();
  SelectRows(list_, plan.selected, focus);
  LoadEmergencySystems(false, focus);
}

void EmergencySystemsPage::BeginCellEdit(int row, int column) {
  Codeplug* s = slot();
  const uint8_t* r = s ? EmergencySystemRecord(*s, row) : nullptr;
  if (!r || row >= model_->rowCount()) return;
  std::vector<std::pair<QString, int>> items;
  int current = 0;
  switch (column) {
    case kName:
      list_->BeginNameEdit(row);
      return;
    case kAlarmType:
      for (int v = 0; v < 4; ++v) items.emplace_back(Caption(AlarmTypeText(v)), v);
      current = static_cast<int>(ReadField(r, ef::kAlarmType));
      break;
    case kAlarmMode:
      for (int v = 0; v < 3; ++v) items.emplace_back(Caption(AlarmModeText(v)), v);
      current = static_cast<int>(ReadField(r, ef::kAlarmMode));
      break;
    case kRevertChannel: {
      items.emplace_back(tr("None"), 0);
      const int used = ChannelUsedCount(*s);
      for (int i = 0; i < used; ++i)
        if (ReadField(ChannelRecord(*s, i), channel_fields::kMode) == 2)
          items.emplace_back(Q(ChannelName(*s, i)), i + 1);
      current = static_cast<int>(ReadField(r, ef::kRevertChannel));
      break;
    }
    case kImpolite:
      for (int v = 1; v <= 15; ++v) items.emplace_back(QString::number(v), v);
      current = static_cast<int>(ReadField(r, ef::kImpoliteRetries));
      break;
    case kPolite:
      for (int v = 0; v <= 14; ++v) items.emplace_back(QString::number(v), v);
      items.emplace_back(tr("Infinite"), 15);
      current = std::min(static_cast<int>(ReadField(r, ef::kPoliteRetries)), 15);
      break;
    case kHotMic:
      for (int v = 10; v <= 120; v += 10) items.emplace_back(tr("%1 secs").arg(v), v);
      current = static_cast<int>(ReadField(r, ef::kHotMicDuration));
      break;
    default:
      return;
  }
  list_->BeginChoiceEdit(row, column, items, current);
}

void EmergencySystemsPage::OnChoice(int row, int column, int value) {
  Codeplug* s = slot();
  uint8_t* r = s ? EmergencySystemRecord(*s, row) : nullptr;
  if (!r) return;
  const FieldDef* field = nullptr;
  switch (column) {
    case kAlarmType:
      field = &ef::kAlarmType;
      break;
    case kAlarmMode:
      field = &ef::kAlarmMode;
      break;
    case kRevertChannel:
      field = &ef::kRevertChannel;
      break;
    case kImpolite:
      field = &ef::kImpoliteRetries;
      break;
    case kPolite:
      field = &ef::kPoliteRetries;
      break;
    case kHotMic:
      field = &ef::kHotMicDuration;
      break;
    default:
      return;
  }
  WriteField(r, *field, static_cast<uint32_t>(value));
  model_->invalidate();
}

void EmergencySystemsPage::OnName(int row, const QString& text) {
  Codeplug* s = slot();
  uint8_t* r = s ? EmergencySystemRecord(*s, row) : nullptr;
  if (!r) return;
  WriteNameField(r, text.toStdU16String());
  model_->invalidate();
}

}  // namespace varnholt
