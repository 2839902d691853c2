// Base of the sixteen editor pages. A page owns nothing of the codeplug: it reads the selected
// slot when it reloads and writes every edit straight into the image through core operations.
#pragma once

#include <QWidget>

#include "editors/PageContext.h"

namespace varnholt {

class EditorPage : public QWidget {
  Q_OBJECT
 public:
  EditorPage(PageContext& ctx, QWidget* parent = nullptr);

  // Re-reads every field from the selected slot (the main window's RefreshAllPages).
  virtual void Reload() = 0;
  // Runs when the page's tab becomes active.
  virtual void RefreshPage() { Reload(); }
  // The preferred decimal sign changed: redisplay frequencies.
  virtual void RedisplayFrequencies() {}

 protected:
  PageContext& ctx_;
  Codeplug* slot() const { return ctx_.loadedSlot(); }
};

}  // namespace varnholt
