#include "editors/DtmfPage.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "codeplug/DtmfBlock.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"

namespace varnholt {

namespace ds = dtmf_system_fields;
namespace dd = dtmf_decode_fields;

namespace {
constexpr DigitStringDef kEncodeMessage{"message", 0};

// Captions shown in the window's language; the value is what is stored. A list of channels
// has one caption first ("Selected") and the channels' own names after it.
std::vector<std::pair<QString, int>> Items(const ValueItems& items, bool names_after_first = false) {
  std::vector<std::pair<QString, int>> out;
  out.reserve(items.size());
  for (const auto& [text, value] : items)
    out.emplace_back(names_after_first && !out.empty() ? Q(text) : Caption(text), value);
  return out;
}

// The byte field a System list column edits.
const FieldDef* SystemField(int column) {
  switch (column) {
    case DtmfPage::kPttId:
      return &ds::kPttId;
    case DtmfPage::kGroupCode:
      return &ds::kGroupCode;
    case DtmfPage::kNextSequence:
      return &ds::kNextSequence;
    case DtmfPage::kAutoReset:
      return &ds::kAutoReset;
    case DtmfPage::kFirstDelay:
      return &ds::kFirstDigitDelay;
    case DtmfPage::kFirstTime:
      return &ds::kFirstDigitTime;
    case DtmfPage::kDuration:
      return &ds::kDigitDuration;
    case DtmfPage::kInterval:
      return &ds::kDigitInterval;
    case DtmfPage::kStarHash:
      return &ds::kStarHashTime;
    case DtmfPage::kDKey:
      return &ds::kDKey;
    default:
      return nullptr;
  }
}

const FieldDef* DecodeField(int column) {
  switch (column) {
    case DtmfPage::kResponse:
      return &dd::kResponseType;
    case DtmfPage::kDecodeType:
      return &dd::kDecodeType;
    case DtmfPage::kAck:
      return &dd::kAck;
    case DtmfPage::kRevert:
      return &dd::kRevertChannel;
    case DtmfPage::kAckDelay:
      return &dd::kAckDelay;
    default:
      return nullptr;
  }
}
}  // namespace

DtmfPage::DtmfPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setObjectName("DTMFForm");
  auto* heading = new QLabel(tr("DTMF"), this);
  QFont f = heading->font();
  f.setBold(true);
  heading->setFont(f);
  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("PageControl");

  const QStringList headers[3] = {
      {tr("No."), tr("DTMF Side Tone"), tr("PTT ID"), tr("Group Code"), tr("Next Sequence"), tr("Auto Reset Time"),
       tr("KeyUp Encode"), tr("KeyDown Encode"), tr("1st Digit Delay"), tr("1st Digit Time"), tr("Digit Duration Time"),
       tr("Digit Interval Time"), tr("*# Digit Time"), tr("D Key Assignment")},
      {tr("No."), tr("Message")},
      {tr("No."), tr("Response Type"), tr("Decode Type"), tr("Ack"), tr("Revert Channel"), tr("DTMF ID"),
       tr("Ack Delay Time")},
  };
  const char* names[3] = {"SystemListView", "EncodeListView", "DecodeListView"};
  const QString captions[3] = {tr("System"), tr("Encode"), tr("Decode")};
  for (int i = 0; i < 3; ++i) {
    const List list = static_cast<List>(i);
    models_[i] = new RecordTableModel(
        headers[i], [this, list](int row, int col) { return CellText(list, row, col); }, this);
    lists_[i] = new RecordListView(tabs_);
    lists_[i]->setObjectName(names[i]);
    lists_[i]->setModel(models_[i]);
    connect(lists_[i], &QAbstractItemView::doubleClicked, this,
            [this, list](const QModelIndex& idx) { BeginCellEdit(list, idx.row(), idx.column()); });
    connect(lists_[i], &RecordListView::choiceCommitted, this,
            [this, list](int row, int column, int value) { OnChoice(list, row, column, value); });
    tabs_->addTab(lists_[i], captions[i]);
  }
  // The five digit timings wait in the System list's column menu: with them the list is wider
  // than a small screen.
  system_columns_ = new ColumnChooser(systemList(), {kFirstDelay, kFirstTime, kDuration, kInterval, kStarHash});
  connect(encodeList(), &RecordListView::enterPressed, this, [this] {
    std::vector<int> rows = SelectedRows(encodeList());
    if (rows.size() == 1) BeginCellEdit(List::Encode, rows[0], kMessage);
  });

  digits_ = new QLineEdit(this);
  digits_->setObjectName("DigitEditor");
  digits_->setMaxLength(kDtmfDigitsMax);
  digits_->installEventFilter(this);
  digits_->hide();
  // Scrolling a list commits the open box.
  for (int i : {1, 2})
    connect(lists_[i]->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { EndCellEdit(true); });
  connect(tabs_, &QTabWidget::currentChanged, this, [this] { EndCellEdit(true); });

  auto* outer = new QVBoxLayout(this);
  outer->addWidget(heading);
  outer->addWidget(tabs_, 1);
  LoadDtmf(false);
}

void DtmfPage::Reload() {
  EndCellEdit(false);
  for (RecordListView* l : lists_) l->EndChoiceEdit(false);
  LoadDtmf(false);
}

void DtmfPage::RefreshPage() {
  LoadDtmf(true);
}

void DtmfPage::LoadDtmf(bool repaint) {
  Codeplug* s = slot();
  const bool loaded = s && DtmfSystemRecord(*s, 0) != nullptr;
  setEnabled(loaded);
  models_[0]->setRowCount(loaded ? kDtmfSystemCount : 0);
  models_[1]->setRowCount(loaded ? kDtmfEncodeCount : 0);
  models_[2]->setRowCount(loaded ? kDtmfDecodeCount : 0);
  for (RecordTableModel* m : models_) m->invalidate();
  // Wide enough for the captions and texts, and a digit column for its box on an empty cell.
  for (int i = 0; i < 3; ++i) {
    RecordListView* l = lists_[i];
    l->resizeColumnsToContents();
    const List list = static_cast<List>(i);
    for (int c = 1; c < l->model()->columnCount(); ++c) {
      const bool digits = (list == List::Encode && c == kMessage) ||
                          (list == List::System && (c == kKeyUp || c == kKeyDown)) ||
                          (list == List::Decode && c == kDtmfId);
      l->setColumnWidth(c, std::max(l->columnWidth(c), digits ? 110 : 60));
    }
  }
  if (repaint) update();
}

QString DtmfPage::CellText(List list, int row, int column) const {
  Codeplug* s = slot();
  if (!s) return {};
  if (column == 0) return QString::number(row + 1);
  if (list == List::Encode) {
    const uint8_t* r = DtmfEncodeRecord(*s, row);
    return r ? Q(ReadDigitString(r, kEncodeMessage)) : QString();
  }
  if (list == List::System) {
    const uint8_t* r = DtmfSystemRecord(*s, row);
    if (!r) return {};
    switch (column) {
      case kSideTone:
        return ReadField(r, ds::kSideTone) ? tr("Yes") : QString();
      case kPttId:
        return Caption(PttIdText(ReadField(r, ds::kPttId)));
      case kGroupCode:
        return Caption(GroupCodeText(ReadField(r, ds::kGroupCode)));
      case kNextSequence:
        return Caption(NextSequenceText(ReadField(r, ds::kNextSequence)));
      case kAutoReset:
        return Caption(AutoResetText(ReadField(r, ds::kAutoReset)));
      case kKeyUp:
        return Q(ReadDigitString(r, ds::kKeyUpEncode));
      case kKeyDown:
        return Q(ReadDigitString(r, ds::kKeyDownEncode));
      case kFirstDelay:
        return Caption(DtmfTimeText(ReadField(r, ds::kFirstDigitDelay), 10));
      case kFirstTime:
        return Caption(DtmfTimeText(ReadField(r, ds::kFirstDigitTime), 3));
      case kDuration:
        return Caption(DtmfTimeText(ReadField(r, ds::kDigitDuration), 3));
      case kInterval:
        return Caption(DtmfTimeText(ReadField(r, ds::kDigitInterval), 3));
      case kStarHash:
        return Caption(DtmfTimeText(ReadField(r, ds::kStarHashTime), 0));
      case kDKey:
        return Caption(DKeyText(ReadField(r, ds::kDKey)));
      default:
        return {};
    }
  }
  const uint8_t* r = DtmfDecodeRecord(*s, row);
  if (!r) return {};
  switch (column) {
    case kResponse:
      return Caption(ResponseTypeText(ReadField(r, dd::kResponseType)));
    case kDecodeType:
      return Caption(DecodeTypeText(ReadField(r, dd::kDecodeType)));
    case kAck:
      return Caption(AckText(ReadField(r, dd::kAck)));
    case kRevert: {
      const uint32_t channel = ReadField(r, dd::kRevertChannel);
      const QString text = Q(DtmfRevertChannelText(*s, channel));
      // A channel by its own name; none is the caption "Selected".
      const bool named = s->channels && channel >= 1 && channel <= static_cast<uint32_t>(s->channel_count);
      return named ? text : Caption(text);
    }
    case kDtmfId:
      return Q(ReadDigitString(r, dd::kDtmfId));
    case kAckDelay:
      return Caption(AckDelayText(ReadField(r, dd::kAckDelay)));
    default:
      return {};
  }
}

void DtmfPage::BeginCellEdit(List list, int row, int column) {
  Codeplug* s = slot();
  if (!s || column <= 0) return;
  EndCellEdit(true);
  RecordListView* v = view(list);
  const bool digit_cell = (list == List::Encode && column == kMessage) ||
                          (list == List::System && (column == kKeyUp || column == kKeyDown)) ||
                          (list == List::Decode && column == kDtmfId);
  if (digit_cell) {
    if (row < 0 || row >= v->model()->rowCount()) return;
    v->EndChoiceEdit(true);
    edit_list_ = list;
    edit_row_ = row;
    edit_column_ = column;
    QModelIndex idx = v->model()->index(row, column);
    v->scrollTo(idx);
    QRect rect = v->visualRect(idx);
    digits_->setParent(v->viewport());
    digits_->setGeometry(rect);
    digits_->setText(CellText(list, row, column));
    digits_->show();
    digits_->setFocus();
    digits_->selectAll();
    return;
  }
  if (list == List::System) {
    uint8_t* r = DtmfSystemRecord(*s, row);
    if (!r) return;
    if (column == kSideTone) {  // toggled at once, no editor
      WriteField(r, ds::kSideTone, ReadField(r, ds::kSideTone) ? 0 : 1);
      models_[0]->invalidate();
      return;
    }
    const FieldDef* field = SystemField(column);
    if (!field) return;
    ValueItems items;
    switch (column) {
      case kPttId:
        items = PttIdItems();
        break;
      case kGroupCode:
        items = GroupCodeItems();
        break;
      case kNextSequence:
        items = NextSequenceItems();
        break;
      case kAutoReset:
        items = AutoResetItems();
        break;
      case kFirstDelay:
        items = DtmfTimeItems(10);
        break;
      case kDKey:
        items = DKeyItems();
        break;
      default:
        items = DtmfTimeItems(3);
        break;
    }
    v->BeginChoiceEdit(row, column, Items(items), static_cast<int>(ReadField(r, *field)));
  } else if (list == List::Decode) {
    const uint8_t* r = DtmfDecodeRecord(*s, row);
    const FieldDef* field = DecodeField(column);
    if (!r || !field) return;
    ValueItems items;
    switch (column) {
      case kResponse:
        items = ResponseTypeItems();
        break;
      case kDecodeType:
        items = DecodeTypeItems();
        break;
      case kAck:
        items = AckItems();
        break;
      case kRevert:
        items = DtmfRevertChannelItems(*s);
        break;
      default:
        items = AckDelayItems();
        break;
    }
    v->BeginChoiceEdit(row, column, Items(items, column == kRevert), static_cast<int>(ReadField(r, *field)));
  }
  if (QComboBox* box = v->choiceEditor()) box->setMaxVisibleItems(30);
}

void DtmfPage::OnChoice(List list, int row, int column, int value) {
  Codeplug* s = slot();
  if (!s) return;
  if (list == List::System) {
    uint8_t* r = DtmfSystemRecord(*s, row);
    const FieldDef* field = SystemField(column);
    if (r && field) WriteField(r, *field, static_cast<uint32_t>(value));
  } else if (list == List::Decode) {
    uint8_t* r = DtmfDecodeRecord(*s, row);
    const FieldDef* field = DecodeField(column);
    if (!r || !field) return;
    if (field == &dd::kRevertChannel && (value < 1 || value > s->channel_count)) value = 0;
    WriteField(r, *field, static_cast<uint32_t>(value));
  }
  models_[static_cast<int>(list)]->invalidate();
}

void DtmfPage::EndCellEdit(bool commit) {
  if (edit_row_ < 0) return;
  const List list = edit_list_;
  const int row = edit_row_, column = edit_column_;
  edit_row_ = edit_column_ = -1;  // before hiding: hiding moves the focus, which commits again
  const bool had_focus = digits_->hasFocus();
  digits_->hide();
  if (had_focus) view(list)->setFocus();
  Codeplug* s = slot();
  if (!commit || !s) return;
  const std::string text = digits_->text().trimmed().toStdString();
  if (text == CellText(list, row, column).toStdString()) return;  // unchanged: nothing written
  if (list == List::Encode) {
    SetDtmfEncodeMessage(*s, row, text);
  } else if (list == List::System) {
    if (uint8_t* r = DtmfSystemRecord(*s, row))
      WriteDigitString(r, column == kKeyUp ? ds::kKeyUpEncode : ds::kKeyDownEncode, text);
  } else if (uint8_t* r = DtmfDecodeRecord(*s, row)) {
    WriteDigitString(r, dd::kDtmfId, text);
  }
  models_[static_cast<int>(list)]->invalidate();
}

bool DtmfPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == digits_ && edit_row_ >= 0) {
    if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Escape || k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        EndCellEdit(k->key() != Qt::Key_Escape);
        return true;
      }
      const QString t = k->text();
      if (!t.isEmpty() && !(k->modifiers() & Qt::ControlModifier))
        for (QChar c : t)
          if (c.unicode() >= 32 && !DtmfKeyAccepted(c.unicode())) return true;  // refused
    } else if (event->type() == QEvent::FocusOut) {
      EndCellEdit(true);
    }
  }
  return EditorPage::eventFilter(watched, event);
}

}  // namespace varnholt
