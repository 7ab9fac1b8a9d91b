#pragma once
#include <memory>

#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseSwapViewAction.h"

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::timeline::actions::view {

// One stone's view slides between two points (a motion stone, a portal
// entry, a climber); its creator times what follows by its own measure.
class MoveStoneSwapActionView : public BaseSwapViewAction {
 public:
  MoveStoneSwapActionView(std::shared_ptr<GameStone> stone, const foundation::geom::Point& fromPoint,
                          const foundation::geom::Point& toPoint, float duration);
  ~MoveStoneSwapActionView() override;

  void execute() override;

  const std::shared_ptr<GameStone>& stone() const { return _stone; }
  const foundation::geom::Point& fromPoint() const { return _fromPoint; }
  const foundation::geom::Point& toPoint() const { return _toPoint; }
  float duration() const { return _duration; }

 private:
  std::shared_ptr<GameStone> _stone;
  foundation::geom::Point _fromPoint;
  foundation::geom::Point _toPoint;
  float _duration;
};

}  // namespace vantrel::game::timeline::actions::view
