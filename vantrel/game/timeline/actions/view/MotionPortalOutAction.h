#pragma once
#include <memory>

#include "foundation/geom/Point.h"
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game {
class GameField;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions::view {

// Shows a motion stone rising from the exit portal and opens the entries of
// that portal pair for the next stone.
class MotionPortalOutAction : public BaseActionView {
 public:
  MotionPortalOutAction(std::shared_ptr<GameStone> motionStone, std::shared_ptr<GameStone> nextStone,
                        foundation::geom::Point margin, GameField* field);
  ~MotionPortalOutAction() override;

  void execute() override;
  const foundation::geom::Point& margin() const { return _margin; }

 private:
  std::shared_ptr<GameStone> _motionStone;
  std::shared_ptr<GameStone> _nextStone;
  foundation::geom::Point _margin;
  GameField* _field;
};

}  // namespace vantrel::game::timeline::actions::view
