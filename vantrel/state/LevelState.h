#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace inject {
class Injector;
}

namespace vantrel::state {

// A screen state of the game. Stands in for the application shell's states;
// so far what the level's commands read of them.
class GameState : public foundation::Object {
 public:
  ~GameState() override;

  // The state's name ("level_state", "map_state", ...).
  std::string stateName;
  // The state has finished its start.
  bool initialized = false;
};

// The level being played: its number and its injector.
class LevelState : public GameState {
 public:
  LevelState(std::int32_t level, std::shared_ptr<inject::Injector> injector);
  ~LevelState() override;

  virtual std::int32_t getLevel() const { return _level; }
  virtual inject::Injector* injector() const { return _injector.get(); }

 private:
  std::int32_t _level;
  std::shared_ptr<inject::Injector> _injector;
};

// Keeps the running screen state. Stands in for the application shell's
// state manager; so far only the current state.
class StateManager : public foundation::Object {
 public:
  StateManager();
  ~StateManager() override;

  std::shared_ptr<GameState> currentState;
};

}  // namespace vantrel::state
