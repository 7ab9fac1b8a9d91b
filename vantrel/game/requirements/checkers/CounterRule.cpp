/*
 * Compares one counter value with a goal's count, as a yes or no and as a fraction.
 */
#include "vantrel/game/requirements/checkers/CounterRule.h"

#include <algorithm>

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game::requirements::checkers {

std::int32_t CounterRule::count(const LevelCounter& counter, std::string_view key) { return counter.getValue(key); }

bool CounterRule::isComplete(const LevelRequirement& requirement, std::int32_t count) {
  return count >= requirement.getCount();
}

double CounterRule::progress(const LevelRequirement& requirement, std::int32_t count, bool capped) {
  const std::int32_t target = requirement.getCount();
  // Also keeps a zero target out of the division.
  if (target < 1) return 1;
  // Divides as double: 3 of 4 gives 0.75, and 6 of 4 gives 1.5, or 1 when capped.
  const double value = static_cast<double>(count) / target;
  return capped ? std::min(value, 1.0) : value;
}

}  // namespace vantrel::game::requirements::checkers
