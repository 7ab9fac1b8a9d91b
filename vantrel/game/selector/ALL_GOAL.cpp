/*
 * Leaves the verdict to checkStone of the goal utils, asked only when both pointers are set.
 */
#include "vantrel/game/selector/ALL_GOAL.h"

#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace vantrel::game::selector {

bool ALL_GOAL::check(GameCell*, GameStone* stone) { return stone && _goalUtils && _goalUtils->checkStone(stone); }

}  // namespace vantrel::game::selector
