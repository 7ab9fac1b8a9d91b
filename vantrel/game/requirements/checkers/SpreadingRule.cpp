/*
 * Judges goals on spreading elements from two counters, what is left and what was destroyed.
 * Opponent levels and the mode trigger complete by the number destroyed, other cases by clearing
 * the board.
 */
#include "vantrel/game/requirements/checkers/SpreadingRule.h"

#include <algorithm>
#include <utility>

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game::requirements::checkers {

// _destroyed is built from the member _left, not from the moved-from parameter, so _left must stay
// declared first. "slime" gives "slime_destroy".
SpreadingRule::SpreadingRule(std::string left, bool opponentProgressByLeft)
    : _left(std::move(left)), _destroyed(_left + "_destroy"), _opponentProgressByLeft(opponentProgressByLeft) {}

std::int32_t SpreadingRule::count(const LevelRequirement& requirement, const LevelCounter& counter,
                                  bool opponentLevel) const {
  const std::int32_t destroyed = counter.getValue(_destroyed);
  if (opponentLevel) return destroyed;
  const std::int32_t left = counter.getValue(_left);
  // Until one is destroyed the goal count is a floor: goal 10 with 4 left shows 10, and 4 only
  // once something was destroyed.
  return destroyed == 0 ? std::max(left, requirement.getCount()) : left;
}

bool SpreadingRule::isComplete(const LevelRequirement& requirement, const LevelCounter& counter, bool forModeTrigger,
                               bool opponentLevel) const {
  const std::int32_t destroyed = counter.getValue(_destroyed);
  if (forModeTrigger || opponentLevel) return destroyed >= requirement.getCount();
  // New elements may spread after many were destroyed: done only when none is left.
  return destroyed > 0 && counter.getValue(_left) < 1;
}

double SpreadingRule::progress(const LevelRequirement& requirement, const LevelCounter& counter,
                               bool opponentLevel) const {
  const std::int32_t target = requirement.getCount();
  // Also keeps the divisions below from dividing by zero.
  if (target < 1) return 1;
  if (opponentLevel) {
    const std::int32_t value = counter.getValue(_opponentProgressByLeft ? _left : _destroyed);
    return std::min(static_cast<double>(value) / target, 1.0);
  }
  // Goal 10 with 4 left gives 0.6; 12 left would give -0.2 and is held at 0.
  return std::max(static_cast<double>(target - counter.getValue(_left)) / target, 0.0);
}

}  // namespace vantrel::game::requirements::checkers
