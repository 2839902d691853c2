// The "Digi Voice Encryption" page: the 16 basic and 8 enhanced privacy keys, edited in place
// as hexadecimal digits.
#pragma once

#include <functional>

#include "editors/EditorPage.h"

class QLabel;
class QTableWidget;

namespace varnholt {

class PrivacyKeysPage : public EditorPage {
  Q_OBJECT
 public:
  explicit PrivacyKeysPage(PageContext& ctx, QWidget* parent = nullptr);
  void Reload() override;

  QTableWidget* basicList() const { return basic_; }
  QTableWidget* enhancedList() const { return enhanced_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QTableWidget* MakeList(const char* name, int rows, bool enhanced);

  QLabel* basicTitle_ = nullptr;
  QLabel* enhancedTitle_ = nullptr;
  QTableWidget* basic_ = nullptr;
  QTableWidget* enhanced_ = nullptr;
};

}  // namespace varnholt
