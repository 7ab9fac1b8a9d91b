#pragma once
// What m3start's scripted runs share: the printed "name: x y w h" line the
// window tests read, and the started level and open dialog they watch.
#include <memory>
#include <ostream>
#include <string>

#include "display/display/DisplayObject.h"
#include "display/display/Stage.h"
#include "host/engine/Input.h"
#include "vantrel/app/Repository.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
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

// Whether the map runs.
inline bool onMap() {
  auto* repository = vantrel::app::Repository::getInstance();
  auto* states = repository ? repository->stateManager() : nullptr;
  auto* current = states ? states->currentState().get() : nullptr;
  return current && current->stateName() == vantrel::state::M3StatesList::MAP_STATE && current->initialized();
}

// The first location's map, unless the map runs already.
inline void openMap() {
  if (onMap()) return;
  auto* repository = vantrel::app::Repository::getInstance();
  auto* states = repository ? repository->stateManager() : nullptr;
  if (!states) return;
  auto state = std::make_shared<vantrel::state::GameStateData>();
  state->location = vantrel::location::LocationManager::getLocationById(1);
  states->manualStateRequest(vantrel::state::M3StatesList::MAP_STATE, state);
}

// A press at an element's centre the frame after it was aimed at, its
// release two frames later; over a few frames after that.
class ElementTap {
 public:
  // Off the stage, or none: no tap.
  void aim(lumen::display::DisplayObject* element, long drawn) {
    _from = -1;
    if (!element || !element->stage()) return;
    const auto b = element->getBounds(element->stage());
    _x = b.x + b.width / 2;
    _y = b.y + b.height / 2;
    _from = drawn;
  }
  bool pending() const { return _from >= 0; }
  // Plays the pending tap; true once it has ended.
  bool run(long drawn, host::engine::Input& input) {
    if (_from < 0) return true;
    if (drawn == _from + 1) input.queuePointerDown(_x, _y);
    if (drawn == _from + 3) input.queuePointerUp(_x, _y);
    if (drawn < _from + 8) return false;
    _from = -1;
    return true;
  }

 private:
  long _from = -1;
  float _x = 0, _y = 0;
};

}  // namespace m3start
