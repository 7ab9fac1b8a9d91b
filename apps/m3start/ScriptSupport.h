#pragma once
// What m3start's scripted runs share: the printed "name: x y w h" line the
// window tests read, and the started level and open dialog they watch.
#include <ostream>
#include <string>

#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "vantrel/app/Repository.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/windows/base/DialogWindowLumen.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace m3start {

// The object's bounds on the stage, whole pixels; "none" off the stage.
inline void print(std::ostream& out, const std::string& what, lumen::display::DisplayObject* object) {
  if (!object || !object->stage()) {
    out << what << ": none\n";
    return;
  }
  const auto b = object->getBounds(object->stage());
  out << what << ": " << static_cast<int>(b.x) << " " << static_cast<int>(b.y) << " " << static_cast<int>(b.width)
      << " " << static_cast<int>(b.height) << "\n";
}

// The level state when it runs, started.
inline vantrel::state::LevelState* startedLevel() {
  auto* repository = vantrel::app::Repository::getInstance();
  auto* states = repository ? repository->stateManager() : nullptr;
  if (!states || !states->isStateStarted()) return nullptr;
  auto* level = dynamic_cast<vantrel::state::LevelState*>(states->currentState().get());
  return level && level->initialized() ? level : nullptr;
}

// The dialog on top, when it is one of the template dialogs.
inline vantrel::windows::base::DialogWindowLumen* currentWindow() {
  auto* repository = vantrel::app::Repository::getInstance();
  auto* manager = repository ? repository->dialogManager() : nullptr;
  return manager ? dynamic_cast<vantrel::windows::base::DialogWindowLumen*>(manager->currentWindow()) : nullptr;
}

}  // namespace m3start
