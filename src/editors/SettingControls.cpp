#include "editors/SettingControls.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QSignalBlocker>
#include <QSlider>

#include "codeplug/Encodings.h"
#include "editors/EscapeRevert.h"
#include "editors/PageHelpers.h"
#include "editors/ToggleSwitch.h"

namespace varnholt {

void FitComboPopup(QComboBox* combo) {
  combo->setMaxVisibleItems(30);
  QFontMetrics fm(combo->font());
  int widest = 0;
  for (int i = 0; i < combo->count(); ++i) widest = std::max(widest, fm.horizontalAdvance(combo->itemText(i)));
  combo->view()->setMinimumWidth(widest + 40);
}

QWidget* MakeSettingControl(const SettingDef& def, const char* object_name, QWidget* parent) {
  QWidget* w = nullptr;
  switch (def.kind) {
    case SettingKind::Choice: {
      auto* c = new QComboBox(parent);
      // Shown in the window's language; the item's code is what is stored.
      for (const ChoiceItem& item : def.choices()) c->addItem(Caption(item.caption), item.code);
      c->setSizeAdjustPolicy(QComboBox::AdjustToContents);
      FitComboPopup(c);
      w = c;
      break;
    }
    case SettingKind::Switch:
    case SettingKind::ByteSwitch:
      w = new ToggleSwitch(parent, Caption(def.on), Caption(def.off));
      break;
    case SettingKind::Number: {
      auto* s = new QSlider(Qt::Horizontal, parent);
      s->setRange(static_cast<int>(def.min), static_cast<int>(def.max));
      s->setPageStep(1);
      s->setTickPosition(QSlider::TicksBelow);
      s->setMinimumWidth(160);
      w = s;
      break;
    }
    case SettingKind::DmrId: {
      auto* e = new QLineEdit(parent);
      e->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), e));
      e->setMaxLength(10);
      w = e;
      break;
    }
    case SettingKind::Text: {
      auto* e = new QLineEdit(parent);
      e->setMaxLength(def.units);
      // Printable ASCII only: typed and pasted text alike.
      e->setValidator(new QRegularExpressionValidator(QRegularExpression("[\\x20-\\x7E]*"), e));
      w = e;
      break;
    }
    default:
      return nullptr;
  }
  w->setObjectName(QString::fromLatin1(object_name));
  return w;
}

void LoadSettingControl(QWidget* control, const SettingDef& def, const Codeplug* slot) {
  QSignalBlocker block(control);
  if (auto* c = qobject_cast<QComboBox*>(control)) {
    int index = slot ? ChoiceIndex(def.choices(), ReadSettingValue(*slot, def)) : -1;
    c->setCurrentIndex(index);
    // A stored code without an item leaves the list unselected and says what is stored.
    c->setPlaceholderText(
        slot && index < 0
            ? QCoreApplication::translate("varnholt::SettingControls", "unknown (%1)").arg(ReadSettingValue(*slot, def))
            : QString());
  } else if (auto* t = qobject_cast<ToggleSwitch*>(control)) {
    t->setChecked(slot && SwitchShownOn(*slot, def));
  } else if (auto* s = qobject_cast<QSlider*>(control)) {
    // A stored value outside the range shows at the nearest end and stays stored as it is.
    s->setValue(slot ? static_cast<int>(ReadSettingValue(*slot, def)) : static_cast<int>(def.min));
  } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
    e->setText(slot ? QString::fromStdString(SettingText(*slot, def)) : QString());
  }
}

void ConnectSettingControl(QWidget* control, const SettingDef& def, SlotGetter slot, std::function<void()> edited) {
  auto done = [edited] {
    if (edited) edited();
  };
  if (auto* c = qobject_cast<QComboBox*>(control)) {
    QObject::connect(c, &QComboBox::activated, c, [c, def, slot, done](int index) {
      Codeplug* s = slot();
      if (!s || index < 0 || def.read_only) return;
      WriteChoice(*s, def, c->itemData(index).toUInt());
      done();
    });
  } else if (auto* t = qobject_cast<ToggleSwitch*>(control)) {
    QObject::connect(t, &QAbstractButton::clicked, t, [def, slot, done](bool on) {
      Codeplug* s = slot();
      if (!s) return;
      WriteSwitch(*s, def, on);
      done();
    });
  } else if (auto* sl = qobject_cast<QSlider*>(control)) {
    QObject::connect(sl, &QSlider::valueChanged, sl, [def, slot, done](int v) {
      Codeplug* s = slot();
      if (!s) return;
      WriteNumber(*s, def, static_cast<uint32_t>(v));
      done();
    });
  } else if (auto* e = qobject_cast<QLineEdit*>(control)) {
    QObject::connect(e, &QLineEdit::textEdited, e, [e, def, slot, done](const QString& text) {
      Codeplug* s = slot();
      if (!s) return;
      if (def.kind == SettingKind::DmrId) {
        std::optional<uint32_t> stored = SetDmrIdText(*s, def, text.toStdString());
        // A clamped number is shown as stored.
        if (stored && QString::number(*stored) != text.trimmed()) {
          QSignalBlocker block(e);
          e->setText(QString::number(*stored));
        }
      } else if (def.kind == SettingKind::Text && !WriteSettingText(*s, def, text.toStdU16String())) {
        // A name read from a file may hold characters the radio cannot show; an edit that still
        // holds one is refused where it is seen: the box goes back to what is stored.
        QString refused;
        for (QChar c : text)
          if (!TextCharAccepted(c.unicode()) && !refused.contains(c)) refused += c;
        int cursor = e->cursorPosition() - static_cast<int>(text.size());
        QSignalBlocker block(e);
        e->setText(QString::fromStdString(SettingText(*s, def)));
        e->setCursorPosition(std::max(0, static_cast<int>(e->text().size()) + cursor));
        ShowStatusNote(e, QCoreApplication::translate("varnholt::SettingControls",
                                                      "%1: not stored. The radio takes only ASCII characters (space "
                                                      "to ~), not \"%2\"; delete it to edit this text.")
                              .arg(Caption(def.label).trimmed(), refused));
        return;
      }
      done();
    });
    new EscapeRevert(e, slot);
  }
}

}  // namespace varnholt
