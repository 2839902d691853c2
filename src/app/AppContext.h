// What every page and window borrows from the application: the state that owns the slots and
// the people-facing services.
#pragma once

#include <functional>

#include "codeplug/Codeplug.h"
#include "codeplug/CodeplugFile.h"
#include "codeplug/UserInterfaces.h"

namespace varnholt {

struct AppContext {
  CCommon& common;
  Prompter& prompter;
  ProgressSink& progress;
  Beeper& beeper;
  KeyboardState& keyboard;
  Clock& clock;

  FileOpsUi fileUi() const { return FileOpsUi{prompter, beeper, keyboard}; }
  // The selected slot when it holds a codeplug, else nullptr.
  c_codeplug* loadedSlot() const {
    c_codeplug* s = common.SelectedSlot();
    return s && s->loaded() ? s : nullptr;
  }
};

}  // namespace varnholt
