/*
 * Slides one stone's view between two given points in a given time, and does nothing without views
 * or a stone.
 */
#include "vantrel/game/timeline/actions/view/MoveStoneSwapActionView.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

MoveStoneSwapActionView::MoveStoneSwapActionView(std::shared_ptr<GameStone> stone,
                                                 const foundation::geom::Point& fromPoint,
                                                 const foundation::geom::Point& toPoint, float duration)
    : _stone(std::move(stone)), _fromPoint(fromPoint), _toPoint(toPoint), _duration(duration) {}

MoveStoneSwapActionView::~MoveStoneSwapActionView() = default;

void MoveStoneSwapActionView::execute() {
  // The points are the copies made at construction, so a stone that has since changed cells still
  // slides along the way its creator chose.
  if (hasViews() && _stone) moveStone(*_stone, _fromPoint, _toPoint, _duration);
}

}  // namespace vantrel::game::timeline::actions::view
