#include "vantrel/game/selector/ALL_RADIUS_GOAL.h"

#include <cmath>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::selector {

void ALL_RADIUS_GOAL::frame() {
  _x0 = _y0 = 0;
  _x1 = _y1 = -1;
  bool any = false;
  for (const auto& given : given()) {
    if (!given) continue;
    if (!any || given->posX() < _x0) _x0 = given->posX();
    if (!any || given->posX() > _x1) _x1 = given->posX();
    if (!any || given->posY() < _y0) _y0 = given->posY();
    if (!any || given->posY() > _y1) _y1 = given->posY();
    any = true;
  }
}

bool ALL_RADIUS_GOAL::check(GameCell* cell, GameStone* stone) {
  if (!cell || !stone || !_goalUtils || _radius < 0) return false;
  const int x = cell->posX();
  const int y = cell->posY();
  // A place more than the radius away on one axis is farther in all.
  if (x < _x0 - _radius || x > _x1 + _radius || y < _y0 - _radius || y > _y1 + _radius) return false;
  const long long inside = static_cast<long long>(_radius) * _radius;
  const long long outside = static_cast<long long>(_radius + 1) * (_radius + 1);
  for (const auto& given : given()) {
    if (!given) continue;
    const long long dx = x - given->posX();
    const long long dy = y - given->posY();
    const long long square = dx * dx + dy * dy;
    // Whole squares settle all but the places between the radius and the
    // next whole number, which take the distance as it is kept: in single
    // precision.
    if (square >= outside) continue;
    if (square > inside) {
      const float distance = static_cast<float>(std::sqrt(static_cast<double>(square)));
      if (distance > static_cast<float>(_radius)) continue;
    }
    return _goalUtils->checkStone(stone);
  }
  return false;
}

}  // namespace vantrel::game::selector
