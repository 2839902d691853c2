/*
 * Edits the side buttons, the one-touch access list and the number-key quick contacts of the
 * codeplug in the selected slot. The constructor builds one hidden panel per button layout, each
 * built through a representative model's setting table. Reload shows the panel that matches the
 * slot's model and loads every setting control. The two lists are read-only tables: a double-click
 * opens a drop-down list over the cell (OpenEditor), whose choice is written through a setter and
 * then removed by CloseEditor. The lists are then refilled by LoadLists. Only one cell editor
 * exists at a time, because each opening first closes the previous one.
 */
#include "editors/ButtonsPage.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>

#include "codeplug/ButtonsBlock.h"
#include "codeplug/ContactBlock.h"
#include "editors/PageHelpers.h"
#include "editors/SettingControls.h"

namespace varnholt {

namespace {
// A model of each panel, whose setting table the panel's lists write through.
constexpr int kPanelModels[4] = {kMD390, kMDUV390, kMD9600, kMD2017};

// Finds the panel of a model by comparing its name with each representative model's panel, so
// models that share a panel share an index. The result is -1 when the model has no panel or no
// match.
int PanelIndex(int model) {
  const ButtonPanel* p = ButtonPanelFor(model);
  if (!p) return -1;
  for (int i = 0; i < 4; ++i)
    if (ButtonPanelFor(kPanelModels[i])->name == p->name) return i;
  return -1;
}

// Uses the view's size, so the text needs no terminating zero.
QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<int>(s.size()));
}

// The cells are never edited in place. Changes come only through the drop-down editor opened on a
// double-click, and each row is the font height plus 8 pixels tall.
QTableWidget* MakeList(const char* name, const QStringList& headers, int rows, QWidget* parent) {
  auto* t = new QTableWidget(rows, headers.size(), parent);
  t->setObjectName(name);
  t->setHorizontalHeaderLabels(headers);
  t->verticalHeader()->hide();
  t->setEditTriggers(QAbstractItemView::NoEditTriggers);
  t->setSelectionBehavior(QAbstractItemView::SelectRows);
  t->setSelectionMode(QAbstractItemView::SingleSelection);
  t->horizontalHeader()->setStretchLastSection(true);
  t->verticalHeader()->setDefaultSectionSize(t->fontMetrics().height() + 8);
  return t;
}
}  // namespace

ButtonsPage::ButtonsPage(PageContext& ctx, QWidget* parent) : EditorPage(ctx, parent) {
  // The getter reads the slot each time a control writes, not once at construction, so the
  // controls follow slot changes.
  SlotGetter getter = [this] { return slot(); };
  auto* buttons = new QGroupBox(tr("Buttons "), this);
  buttons->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Preferred);
  auto* buttonsLayout = new QVBoxLayout(buttons);
  for (int p = 0; p < 4; ++p) {
    const ButtonPanel* panel = ButtonPanelFor(kPanelModels[p]);
    panels_[p] = new QGroupBox(buttons);
    panels_[p]->setObjectName(Text(panel->name));
    panels_[p]->setFlat(true);
    auto* grid = new QGridLayout(panels_[p]);
    grid->addWidget(new QLabel(tr("Short Press"), panels_[p]), 0, 1);
    grid->addWidget(new QLabel(tr("Long Press"), panels_[p]), 0, 2);
    const std::vector<SettingDef>& defs = ButtonSettings(kPanelModels[p]);
    for (size_t r = 0; r < panel->rows.size(); ++r) {
      grid->addWidget(new QLabel(Caption(panel->rows[r].caption), panels_[p]), static_cast<int>(r) + 1, 0);
      for (int c = 0; c < 2; ++c) {
        // Each panel row uses two settings: short press at 2r and long press at 2r + 1. For
        // example, row 3 uses settings 6 and 7.
        const SettingDef& def = defs[2 * r + c];
        auto* combo = static_cast<QComboBox*>(MakeSettingControl(def, def.key.data(), panels_[p]));
        combo->setObjectName(Text(def.key));
        combo->setMinimumWidth(230);
        ConnectSettingControl(combo, def, getter);
        grid->addWidget(combo, static_cast<int>(r) + 1, c + 1);
        // Each setting is kept with its control so that Reload can load the panel's controls.
        buttonLists_[p].append({&def, combo});
      }
    }
    // Hidden until Reload picks the panel for the slot's model.
    panels_[p]->hide();
    buttonsLayout->addWidget(panels_[p]);
  }
  // One long-press duration control serves every panel. It is the last entry of MD390's button
  // settings.
  const SettingDef& longDef = ButtonSettings(kMD390).back();
  auto* longRow = new QHBoxLayout;
  longRow->addWidget(new QLabel(Caption(longDef.label), buttons));
  longPress_ = static_cast<QComboBox*>(MakeSettingControl(longDef, "LongPressDurationComboBox", buttons));
  longPress_->setToolTip(tr("The required time for your side button long presses"));
  ConnectSettingControl(longPress_, longDef, getter);
  longRow->addWidget(longPress_);
  longRow->addStretch(1);
  buttonsLayout->addLayout(longRow);
  buttonsLayout->addStretch(1);

  auto* touchBox = new QGroupBox(tr("One Touch Access "), this);
  const QStringList touchHeaders = {tr("No."), tr("Mode"), tr("Contact"), tr("Call Type"), tr("Message / DTMF Encode")};
  oneTouch_ = MakeList("OneTouchAccessListView", touchHeaders, kOneTouchCount, touchBox);
  // Columns as wide as their texts, so that the last caption shows whole beside the buttons; a
  // squeezed window cuts captions at their end, not in their middle.
  {
    const QFontMetrics fm = oneTouch_->fontMetrics();
    // The widest usual cell of each column: a mode, a 16-character contact name, a call type.
    const QStringList samples[] = {{},
                                   {Caption("None"), Caption("Digital"), Caption("Analogue")},
                                   {SampleText("North America 12")},
                                   {Caption("Call"), Caption("Text Message"), tr("DTMF-%1").arg(4)},
                                   {}};
    // The minimum width is the frame on both sides plus each column's width.
    int width = 2 * oneTouch_->frameWidth();
    for (int c = 0; c < 5; ++c) {
      int w = fm.horizontalAdvance(touchHeaders[c]);
      for (const QString& sample : samples[c]) w = std::max(w, fm.horizontalAdvance(sample));
      // Each column is as wide as its header or its widest sample, plus 16 pixels. For example, a
      // 40-pixel header and a 90-pixel sample give a column of 106 pixels.
      oneTouch_->setColumnWidth(c, w + 16);
      width += oneTouch_->columnWidth(c);
    }
    oneTouch_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    oneTouch_->setMinimumWidth(width);
  }
  auto* touchLayout = new QVBoxLayout(touchBox);
  touchLayout->addWidget(oneTouch_);
  connect(oneTouch_, &QTableWidget::cellDoubleClicked, this, &ButtonsPage::OpenOneTouchEditor);

  auto* keysBox = new QGroupBox(tr("Number Key Quick Contact Access "), this);
  numberKeys_ =
      MakeList("NumberKeyQuickContactAccessListView", {tr("Num Key"), tr("Contact")}, kNumberKeyCount, keysBox);
  numberKeys_->setColumnWidth(0, 80);
  auto* keysLayout = new QVBoxLayout(keysBox);
  keysLayout->addWidget(numberKeys_);
  // Only the contact column opens an editor, because the key column is only a label.
  connect(numberKeys_, &QTableWidget::cellDoubleClicked, this, [this](int row, int column) {
    if (column == 1) OpenNumberKeyEditor(row);
  });

  // The buttons beside the narrow number-key list, the wide one-touch list under both: the
  // page fits a small screen without cutting a list or a drop-down list.
  auto* top = new QHBoxLayout;
  top->addWidget(buttons);
  // The number-key box takes the spare width beside the buttons.
  top->addWidget(keysBox, 1);
  auto* outer = new QVBoxLayout(this);
  // The height is shared 6 to 4 between the top row and the one-touch list.
  outer->addLayout(top, 6);
  outer->addWidget(touchBox, 4);
}

void ButtonsPage::Reload() {
  // An open cell editor is removed before its table is refilled.
  CloseEditor();
  Codeplug* s = slot();
  setEnabled(s != nullptr);
  // An index of -1 (no slot, or a model without a panel) hides every panel.
  int shown = s ? PanelIndex(s->model) : -1;
  const ButtonPanel* panel = s ? ButtonPanelFor(s->model) : nullptr;
  for (int p = 0; p < 4; ++p) {
    panels_[p]->setVisible(p == shown);
    for (auto& [def, combo] : buttonLists_[p]) {
      // A hidden panel's controls are loaded with no slot, so none of them shows a value.
      LoadSettingControl(combo, *def, p == shown ? s : nullptr);
      // The TP660 shows its functions read-only.
      combo->setEnabled(panel && panel->stores);
    }
  }
  // Loaded even when the slot is null, like the panel controls.
  LoadSettingControl(longPress_, ButtonSettings(kMD390).back(), s);
  LoadLists();
}

void ButtonsPage::LoadLists() {
  Codeplug* s = slot();
  // Every cell first gets a fresh empty item, so the lists are blank without a slot and item(k, c)
  // below is never null.
  for (QTableWidget* t : {oneTouch_, numberKeys_})
    for (int r = 0; r < t->rowCount(); ++r)
      for (int c = 0; c < t->columnCount(); ++c) t->setItem(r, c, new QTableWidgetItem);
  if (!s) return;
  for (int k = 0; k < kOneTouchCount; ++k) {
    auto cells = OneTouchRowTexts(*s, k);
    for (int c = 0; c < 5; ++c) {
      QString text = QString::fromStdU16String(cells[c]);
      // The mode and the call type are captions; contact names and messages are the user's.
      if (c == 1 || c == 3) text = Caption(text);
      oneTouch_->item(k, c)->setText(text);
    }
  }
  for (int k = 0; k < kNumberKeyCount; ++k) {
    numberKeys_->item(k, 0)->setText(tr("Key %1").arg(k));
    // A number from 1 to the contact capacity shows that contact's name. Anything else, 0
    // included, shows "None".
    const int contact = NumberKeyContact(*s, k);
    // A contact by its name, whatever it is called; no contact is "None" in the window's language.
    numberKeys_->item(k, 1)->setText(
        contact >= 1 && contact <= ContactCapacity(*s) ? QString::fromStdU16String(NumberKeyText(*s, k)) : tr("None"));
  }
}

// Builds the choices, the current value and the setter for the cell's column. It returns without
// an editor for the number column, for a contact cell unless the mode is digital, for call type
// and message cells in "None" mode, and when the choices are empty.
void ButtonsPage::OpenOneTouchEditor(int row, int column) {
  CloseEditor();
  Codeplug* s = slot();
  const uint8_t* e = s ? OneTouchEntry(*s, row) : nullptr;
  if (!e) return;
  OneTouchMode mode = ReadOneTouchMode(e);
  QList<QPair<QString, int>> items;
  int current = -1;
  // current becomes the stored number only when that number is among the items. Otherwise it stays
  // -1 and the editor shows no item.
  auto fromNumbered = [&](const std::vector<NumberedItem>& list, int stored) {
    for (const NumberedItem& it : list) {
      items.append({QString::fromStdU16String(it.text), it.number});
      if (it.number == stored) current = it.number;
    }
  };
  std::function<void(int)> commit;
  switch (column) {
    case 1:
      items = {{tr("None"), 0}, {tr("Digital"), 1}, {tr("Analogue"), 2}};
      // The mode's integer value is matched against item data 0 to 2 and written back as a mode.
      current = static_cast<int>(mode);
      commit = [this, row](int v) { SetOneTouchMode(*slot(), row, static_cast<OneTouchMode>(v)); };
      break;
    case 2:
      if (mode != OneTouchMode::Digital) return;
      // The contact number is bytes 2 and 3, low byte first. For example, 0x2C and 0x01 give 300.
      fromNumbered(NamedContacts(*s), e[2] | (e[3] << 8));
      commit = [this, row](int number) { SetOneTouchContact(*slot(), row, number); };
      break;
    case 3:
      if (mode == OneTouchMode::Digital) {
        items = {{tr("Call"), 0}, {tr("Text Message"), 1}};
        // The low two bits of byte 0 hold the call type: two choices for digital and four DTMF
        // choices for analogue.
        current = e[0] & 3;
      } else if (mode == OneTouchMode::Analogue) {
        // DTMF choices are shown as 1 to 4 but stored as positions 0 to 3.
        for (int i = 0; i < 4; ++i) items.append({tr("DTMF-%1").arg(i + 1), i});
        current = e[0] & 3;
      } else {
        return;
      }
      commit = [this, row](int position) { SetOneTouchCallType(*slot(), row, position); };
      break;
    case 4:
      // Lists skip empty records: each item carries its record's own number.
      // A call names no message: choosing one there only sets byte 1 back to 1.
      if (mode == OneTouchMode::Digital)
        fromNumbered(NonEmptyTextMessages(*s), e[1]);
      else if (mode == OneTouchMode::Analogue)
        fromNumbered(NonEmptyDtmfEncodes(*s), e[1]);
      else
        return;
      commit = [this, row](int number) { SetOneTouchMessage(*slot(), row, number); };
      break;
    default:
      return;
  }
  // With nothing to choose from (for example, no named contacts), no editor opens.
  if (items.isEmpty()) return;
  OpenEditor(oneTouch_, row, column, items, current, commit);
}

void ButtonsPage::OpenNumberKeyEditor(int row) {
  CloseEditor();
  Codeplug* s = slot();
  if (!s) return;
  // "None" comes first and current starts at 0, so a stored contact that is not listed shows as
  // "None".
  QList<QPair<QString, int>> items = {{tr("None"), 0}};
  int stored = NumberKeyContact(*s, row);
  int current = 0;
  for (const NumberedItem& it : NamedContacts(*s)) {
    items.append({QString::fromStdU16String(it.text), it.number});
    if (it.number == stored) current = it.number;
  }
  OpenEditor(numberKeys_, row, 1, items, current,
             [this, row](int number) { SetNumberKeyContact(*slot(), row, number); });
}

void ButtonsPage::OpenEditor(QTableWidget* table, int row, int column, const QList<QPair<QString, int>>& items,
                             int current, std::function<void(int)> commit) {
  editor_ = new QComboBox(table);
  editor_->setObjectName("CellEditor");
  for (const auto& [text, value] : items) editor_->addItem(text, value);
  // If the current value is not among the items, findData gives -1 and no item is selected.
  editor_->setCurrentIndex(editor_->findData(current));
  FitComboPopup(editor_);
  // The filter lets Escape and losing focus close the editor.
  editor_->installEventFilter(this);
  // The cell is remembered so that CloseEditor can take the editor out of it.
  editorTable_ = table;
  editorRow_ = row;
  editorColumn_ = column;
  table->setCellWidget(row, column, editor_);
  connect(editor_, &QComboBox::activated, this, [this, commit](int index) {
    // Ignores a choice when the editor has already been closed or the slot is gone.
    if (!editor_ || !slot() || index < 0) return;
    commit(editor_->itemData(index).toInt());
    // The editor is the sender: take it down and reload once this signal has returned.
    QTimer::singleShot(0, this, [this] {
      CloseEditor();
      LoadLists();
    });
  });
  editor_->setFocus();
  // The popup opens at once, so one double-click shows the choices.
  editor_->showPopup();
}

void ButtonsPage::CloseEditor() {
  // Clearing editor_ before anything else makes a second close, such as a queued one, return here.
  if (!editor_) return;
  QComboBox* e = editor_;
  editor_ = nullptr;
  e->removeEventFilter(this);
  e->hidePopup();
  editorTable_->removeCellWidget(editorRow_, editorColumn_);
  // Focus goes back to the table whose cell held the editor.
  editorTable_->setFocus();
}

bool ButtonsPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched == editor_) {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
      // Escape is consumed, so the combo box does not act on it, and the editor closes after this
      // event returns.
      QTimer::singleShot(0, this, [this] { CloseEditor(); });
      return true;
    }
    // Opening the popup takes focus from the combo box, so focus loss closes the editor only while
    // the popup is not shown.
    if (event->type() == QEvent::FocusOut && !editor_->view()->isVisible())
      QTimer::singleShot(0, this, [this] { CloseEditor(); });
  }
  // Every other event goes on to the base page's filter.
  return EditorPage::eventFilter(watched, event);
}

}  // namespace varnholt
