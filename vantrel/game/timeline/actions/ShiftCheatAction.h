#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions {

// The debug console's cheat on one stone, recorded in the replay: Steps the stone's colour to the next of the console's colours.
// A value outside the list, or the last one, steps to the first.
class ShiftCheatAction : public BaseAction {
 public:
  explicit ShiftCheatAction(std::shared_ptr<GameStone> stone);
  ~ShiftCheatAction() override;

  void execute() override;

 private:
  std::shared_ptr<GameStone> _stone;
};

}  // namespace vantrel::game::timeline::actions
