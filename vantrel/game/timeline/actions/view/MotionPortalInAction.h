#pragma once
#include <memory>

#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::core::controllers::motion {
class MotionMove;
}
namespace vantrel::game::stonesComponents {
class MotionSwap;
}

namespace vantrel::game::timeline::actions::view {

// A motion stone sinks into a portal; the stone it pushed out slides away,
// and after that the passage goes on through the portal effect.
class MotionPortalInAction : public BaseActionView {
 public:
  // How long the pushed stone's view travels out of the portal.
  static constexpr float TRAVEL_TIME = 0.3f;

  MotionPortalInAction(std::shared_ptr<core::controllers::motion::MotionMove> move,
                       std::shared_ptr<stonesComponents::MotionSwap> swap, std::shared_ptr<GameStone> motionStone,
                       std::shared_ptr<GameStone> nextStone, foundation::geom::Point margin);
  ~MotionPortalInAction() override;

  void execute() override;
  float getDuration() const override { return TRAVEL_TIME; }
  const foundation::geom::Point& margin() const { return _margin; }

 private:
  std::shared_ptr<core::controllers::motion::MotionMove> _move;
  std::shared_ptr<stonesComponents::MotionSwap> _swap;
  std::shared_ptr<GameStone> _motionStone;
  std::shared_ptr<GameStone> _nextStone;
  foundation::geom::Point _margin;
};

}  // namespace vantrel::game::timeline::actions::view
