#pragma once
#include <memory>
#include <string>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::timeline {
class ActionsFactory;
}

namespace vantrel::game::timeline::actions {

// Starts a motion stone's planned steps: makes the game's motion move for
// the stone, injects it and plays its first step.
class MotionMoveAction : public BaseAction {
 public:
  // What plays the steps when the game constants name no class.
  static constexpr const char* DEFAULT_MOVE_CLASS = "com.tramlo.vantrel.game.core.controllers.motion.LinedMotionMove";

  explicit MotionMoveAction(std::shared_ptr<GameStone> motion);
  ~MotionMoveAction() override;

  void execute() override;
  bool lockCycle() const override;

  // For the level's set-up: names the factory's move class and describes it
  // in the level's injector, so that the first motion of the process reads
  // neither.
  static void prepare(ActionsFactory& factory);

 private:
  // The class the constants name (the engine's own without them), kept by
  // the factory.
  static const std::string& moveClassName(ActionsFactory& factory);
  std::shared_ptr<GameStone> _motion;
};

}  // namespace vantrel::game::timeline::actions
