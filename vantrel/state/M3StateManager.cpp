/*
 * Defines the groups of state names and reloads the map or tree that is on screen. restartMapState
 * reads the current state's name and asks for that same name again, so a tutorial map or tree
 * restarts as its tutorial variant. Other states, or no state, are left alone.
 */
#include "vantrel/state/M3StateManager.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/domain/DowntimeController.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"

namespace vantrel::state {

const std::array<const char*, 3> M3StateManager::MAP = {M3StatesList::MAP_STATE, M3StatesList::TUTORIAL_MAP,
                                                        M3StatesList::FRIEND_STATE};
const std::array<const char*, 2> M3StateManager::TREE = {M3StatesList::TREE_STATE, M3StatesList::TUTORIAL_TREE};
const std::array<const char*, 3> M3StateManager::LEVEL = {M3StatesList::LEVEL_STATE, M3StatesList::TUTORIAL_LEVEL,
                                                          M3StatesList::PERFOMANCE_TEST};

void M3StateManager::initialize(foundation::events::Event* event) {
  // Handed over ahead of the base initialization, so the controller already knows this manager
  // when the base starts its work.
  if (_downtimeController) _downtimeController->initialise(this);
  StateManager::initialize(event);
}

void M3StateManager::restartMapState() {
  if (!_currentState) return;
  const std::string name = _currentState->stateName();
  if (name == M3StatesList::MAP_STATE || name == M3StatesList::TUTORIAL_MAP) {
    domain::M3User* user = domain::M3Repository::getInstance()->user();
    // Without a user the map falls back to location 0; if the chosen location does not exist, the
    // current map simply stays.
    const std::int32_t last = user ? user->findLastOpenedLocation() : 0;
    if (!location::LocationManager::isLocationExist(last)) return;
    auto data = std::make_shared<GameStateData>();
    data->location = location::LocationManager::getLocationById(last);
    manualStateRequest(name, data);
  } else if (name == M3StatesList::TREE_STATE || name == M3StatesList::TUTORIAL_TREE) {
    // A tree is requested by name alone, as it needs no location data.
    manualStateRequest(name);
  }
}

// The field name stands both in the JSON and in the field call, so rename the two together.
INJECT_CLASS(M3StateManager, "com.tramlo.vantrel.state.M3StateManager", "com.tramlo.vantrel.state.StateManager",
             R"({"vars":[{"name":"_downtimeController","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.domain.DowntimeController"}]})")
    .ctor<>()
    .field("_downtimeController", &M3StateManager::_downtimeController);

}  // namespace vantrel::state
