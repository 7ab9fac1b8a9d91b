#include "vantrel/game/selector/ALL_RADIUS_GOAL.h"

#include <cmath>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::selector {

bool ALL_RADIUS_GOAL::check(GameCell* cell, GameStone* stone) {
  if (!cell || !stone || !_goalUtils) return false;
  for (const auto& given : _stones) {
    if (!given) continue;
    const double dx = cell->posX() - given->posX();
    const double dy = cell->posY() - given->posY();
    // Compared in single precision, as the distance is kept.
    const float distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    if (distance <= static_cast<float>(_radius)) return _goalUtils->checkStone(stone);
  }
  return false;
}

}  // namespace vantrel::game::selector
