/*
 * Shows the GPS entries of the current slot in a list whose cell texts come from CellText, behind
 * a hidden first column. A double click on a channel, interval or contact cell makes BeginCellEdit
 * open a drop-down of that field's items, with the stored value preselected. The committed choice
 * comes back through choiceCommitted to OnChoice, which writes the field with SetGpsField and
 * redraws. LoadGpsPage also hides the content for radios without the page, while ShowGpsList only
 * sizes and redraws the list, which is all RefreshPage does.
 */
#include "editors/GpsPage.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

#include "codeplug/GpsBlock.h"
#include "editors/ListPage.h"
#include "editors/PageHelpers.h"

namespace varnholt {

namespace gf = gps_fields;

namespace {
// Captions in the window's language, records by their own names: a list of records has one
// caption first ("None", "Current Channel"), an interval list only captions.
std::vector<std::pair<QString, int>> Items(const GpsItems& items, bool names_after_first) {
  std::vector<std::pair<QString, int>> out;
  out.reserve(items.size());
  for (const auto& [text, value] : items)
    out.emplace_back(names_after_first && !out.empty() ? QString::fromStdString(text) : Caption(text), value);
  return out;
}
}  // namespace

GpsPage::GpsPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  setObjectName("GPSForm");
  content_ = new QWidget(this);
  content_->setObjectName("Content");
  auto* title = new QLabel(tr("GPS List "), content_);
  QFont f = title->font();
  f.setBold(true);
  title->setFont(f);
  // The five headers follow Column. The model is handed CellText as the source of every cell, so
  // cell texts are read from the slot and are not stored here.
  model_ = new RecordTableModel(
      {QString(), tr("GPS"), tr("Revert Channel"), tr("Default GPS Report Interval"), tr("Destination Contact")},
      [this](int row, int col) { return CellText(row, col); }, this);
  list_ = new RecordListView(content_);
  list_->setObjectName("ListView");
  list_->setModel(model_);
  // Column 0 exists in the model but is never shown.
  list_->setColumnHidden(kHidden, true);
  list_->setColumnWidth(kGps, 50);
  for (int c : {kRevertChannel, kInterval, kContact}) list_->setColumnWidth(c, 220);
  connect(list_, &QAbstractItemView::doubleClicked, this,
          [this](const QModelIndex& idx) { BeginCellEdit(idx.row(), idx.column()); });
  // A committed drop-down choice reaches OnChoice with its row, column and chosen value.
  connect(list_, &RecordListView::choiceCommitted, this, &GpsPage::OnChoice);
  auto* cl = new QVBoxLayout(content_);
  cl->setContentsMargins(0, 0, 0, 0);
  cl->addWidget(title);
  cl->addWidget(list_, 1);
  auto* outer = new QVBoxLayout(this);
  outer->addWidget(content_, 1);
  // Filled here so that the page shows the current slot before any Reload.
  LoadGpsPage();
}

void GpsPage::Reload() {
  // Any drop-down still open is ended before the page is rebuilt.
  list_->EndChoiceEdit(false);
  LoadGpsPage();
}

void GpsPage::RefreshPage() {
  ShowGpsList();
}

void GpsPage::LoadGpsPage() {
  // Hides the title and list for radios that GpsPageShown rejects; the list is still sized below.
  content_->setVisible(GpsPageShown(slot()));
  ShowGpsList();
}

void GpsPage::ShowGpsList() {
  Codeplug* s = slot();
  // A missing entry 0 counts as no GPS data: the page is disabled and the list gets no rows.
  const bool enabled = s && GpsEntry(*s, 0) != nullptr;
  setEnabled(enabled);
  // kGpsEntryCount rows; CellText returns an empty text for any row that GpsEntry has no record
  // for.
  model_->setRowCount(enabled ? kGpsEntryCount : 0);
  // Redraws the cells, whose values can change without any change in the row count.
  model_->invalidate();
}

QString GpsPage::CellText(int row, int column) const {
  Codeplug* s = slot();
  const uint8_t* e = s ? GpsEntry(*s, row) : nullptr;
  if (!e) return {};
  switch (column) {
    case kGps:
      // Row 0 is shown as GPS 1.
      return QString::number(row + 1);
    // A record by its own name; none is the caption the core gives for number 0.
    case kRevertChannel: {
      const std::string text = GpsRevertChannelText(*s, ReadField(e, gf::kRevertChannel));
      // Only the text that the core gives for value 0 is passed through Caption; any other text is
      // a channel name, shown as it is stored.
      return text == GpsRevertChannelText(*s, 0) ? Caption(text) : QString::fromStdString(text);
    }
    case kInterval:
      return Caption(GpsIntervalText(ReadField(e, gf::kReportInterval)));
    case kContact: {
      const std::string text = GpsContactText(*s, ReadField(e, gf::kDestinationContact));
      return text == GpsContactText(*s, 0) ? Caption(text) : QString::fromStdString(text);
    }
    default:
      return {};
  }
}

void GpsPage::BeginCellEdit(int row, int column) {
  Codeplug* s = slot();
  const uint8_t* e = s ? GpsEntry(*s, row) : nullptr;
  if (!e) return;
  // Ends an editor still open in any cell before a new one opens.
  list_->EndChoiceEdit(true);
  GpsItems items;
  uint32_t current = 0;
  switch (column) {
    case kRevertChannel:
      items = GpsRevertChannelItems(*s);
      current = ReadField(e, gf::kRevertChannel);
      // A stored 0xFFFF preselects value 0 in the drop-down; the same holds for 0xFF in the
      // interval and 0xFFFF in the contact.
      if (current == 0xFFFF) current = 0;
      break;
    case kInterval:
      items = GpsIntervalItems();
      current = ReadField(e, gf::kReportInterval);
      if (current == 0xFF) current = 0;
      break;
    case kContact:
      items = GpsContactItems(*s);
      current = ReadField(e, gf::kDestinationContact);
      if (current == 0xFFFF) current = 0;
      break;
    default:
      return;
  }
  // Interval items are all captions, while the channel and contact lists keep names after their
  // first item.
  if (list_->BeginChoiceEdit(row, column, Items(items, column != kInterval), static_cast<int>(current))) {
    QComboBox* box = list_->choiceEditor();
    box->setMaxVisibleItems(30);
    // The drop-down's entries use the fixed-pitch system font.
    box->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  }
}

void GpsPage::OnChoice(int row, int column, int value) {
  Codeplug* s = slot();
  if (!s || !GpsEntry(*s, row)) return;
  const FieldDef* field = column == kRevertChannel ? &gf::kRevertChannel
                          : column == kInterval    ? &gf::kReportInterval
                          : column == kContact     ? &gf::kDestinationContact
                                                   : nullptr;
  // Columns without a field, kGps and kHidden, change nothing.
  if (!field) return;
  // The chosen value is written as the item list gave it, then invalidate redraws the cells with
  // the new value.
  SetGpsField(*s, row, *field, static_cast<uint32_t>(value));
  model_->invalidate();
}

}  // namespace varnholt
