// What every page and window borrows from the application: the state that owns the slots and
// the people-facing services.
#pragma once

#include <functional>

#include "support/UserInterfaces.h"
#include "workspace/CodeplugFile.h"
#include "workspace/Workspace.h"

namespace varnholt {

struct PageContext {
  Workspace& workspace;
  Prompter& prompter;
  ProgressSink& progress;
  Beeper& beeper;
  KeyboardState& keyboard;
  Clock& clock;

  FileOpsUi fileUi() const { return FileOpsUi{prompter, beeper, keyboard}; }
  // The selected slot when it holds a codeplug, else nullptr.
  Codeplug* loadedSlot() const {
    Codeplug* s = workspace.SelectedSlot();
    return s && s->loaded() ? s : nullptr;
  }
};

}  // namespace varnholt
