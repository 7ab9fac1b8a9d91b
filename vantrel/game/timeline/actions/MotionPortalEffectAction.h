#pragma once
#include <memory>

#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::core::controllers::motion {
class MotionMove;
}

namespace vantrel::game::timeline::actions {

// Inside a portal: frees the cells, hides the stone and goes on after the
// passage.
class MotionPortalEffectAction : public BaseAction {
 public:
  MotionPortalEffectAction(std::shared_ptr<core::controllers::motion::MotionMove> motionMove,
                           std::shared_ptr<GameStone> stone, float duration);
  ~MotionPortalEffectAction() override;

  void execute() override;
  bool lockCycle() const override;

 private:
  std::shared_ptr<core::controllers::motion::MotionMove> _motionMove;
  std::shared_ptr<GameStone> _stone;
  float _duration;
};

}  // namespace vantrel::game::timeline::actions
