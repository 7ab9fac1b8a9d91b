#pragma once
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game::timeline::actions {

// Ends the game by the level status: "levelFail" for a loss, "levelComplete"
// for a win, nothing while the level goes on or waits for a chest.
class GameEndAction : public BaseAction {
 public:
  static constexpr const char* LEVEL_FAIL = "levelFail";
  static constexpr const char* LEVEL_COMPLETE = "levelComplete";

  GameEndAction();
  ~GameEndAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
