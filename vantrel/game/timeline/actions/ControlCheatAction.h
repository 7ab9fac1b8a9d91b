#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// The debug console's cheat on one stone, recorded in the replay: Steps the stone's bonus effect to the next of the console's effects.
// A value outside the list, or the last one, steps to the first.
class ControlCheatAction : public BaseAction {
 public:
  explicit ControlCheatAction(std::shared_ptr<GameStone> stone);
  ~ControlCheatAction() override;

  void execute() override;

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions
