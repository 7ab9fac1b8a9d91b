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

// A motion stone sinks into a portal; the stone it pushed out rises from the
// portal's edge to the cell the motion stone left, and after that the
// passage goes on through the portal effect. Its length is a rule of play:
// the passage's next step is filed after it.
class MotionPortalInAction : public BaseActionView {
 public:
  // Seconds a board unit of the rising stone's way takes.
  static constexpr float SECONDS_PER_UNIT = 0.0046875f;
  static constexpr float PORTAL_EFFECT_DURATION = 1.75f;

  MotionPortalInAction(std::shared_ptr<core::controllers::motion::MotionMove> move,
                       std::shared_ptr<stonesComponents::MotionSwap> swap, std::shared_ptr<GameStone> motionStone,
                       std::shared_ptr<GameStone> nextStone, foundation::geom::Point margin);
  ~MotionPortalInAction() override;

  void execute() override;
  bool lockCycle() const override;
  // getDistance × SECONDS_PER_UNIT.
  float getDuration() const override;
  // From wrapperPoint to inPoint.
  float getDistance() const;
  // The centre of the step's current cell.
  foundation::geom::Point wrapperPoint() const;
  // The edge of the portal cell under the motion stone on its pivot's side,
  // moved by the margin.
  foundation::geom::Point inPoint() const;
  float portalEffectDuration() const { return PORTAL_EFFECT_DURATION; }
  // The motion layer plays the effect of the portal under the motion stone.
  void portalEffect();
  const foundation::geom::Point& margin() const { return _margin; }

 private:
  std::shared_ptr<core::controllers::motion::MotionMove> _motionMove;
  std::shared_ptr<stonesComponents::MotionSwap> _motionSwap;
  std::shared_ptr<GameStone> _motionStone;
  std::shared_ptr<GameStone> _nextStone;
  foundation::geom::Point _margin;
};

}  // namespace vantrel::game::timeline::actions::view
