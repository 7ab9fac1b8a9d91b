#include "vantrel/state/LevelState.h"

#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"

namespace vantrel::state {

GameState::~GameState() = default;

LevelState::LevelState(std::int32_t level, std::shared_ptr<inject::Injector> injector)
    : _level(level), _injector(std::move(injector)) {
  stateName = "level_state";
}
LevelState::~LevelState() = default;

StateManager::StateManager() = default;
StateManager::~StateManager() = default;

INJECT_EXTERNAL_CLASS(StateManager, "com.tramlo.vantrel.state.StateManager", nullptr, nullptr).ctor<>();

}  // namespace vantrel::state
