// Esc in a form field that stores as it is typed (a name, a DMR ID, a password, a frequency)
// takes the typing back: the bytes it changed get their stored values again, the page shows
// them, and the key goes no further (the window does not close). Esc with nothing typed since
// the field got the focus, or since Enter, is left to the window.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "workspace/Workspace.h"

class QLineEdit;

namespace varnholt {

class EscapeRevert : public QObject {
 public:
  // Watches `field`, whose own textEdited handler (connected before this) writes into the slot
  // that `slot` returns (nullptr without a codeplug).
  EscapeRevert(QLineEdit* field, std::function<Codeplug*()> slot);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Begin();
  bool Revert();

  QLineEdit* field_;
  std::function<Codeplug*()> slot_;
  const Codeplug* begun_for_ = nullptr;  // the slot the edit began in
  QString text_;                         // what the field showed when the edit began
  std::map<size_t, uint8_t> stored_;     // each byte the typing changed, with its value before
  std::vector<uint8_t> before_key_;      // the image just before the key being handled
  bool restart_ = true;                  // the next key begins a new edit
};

}  // namespace varnholt
