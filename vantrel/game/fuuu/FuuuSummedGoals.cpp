/*
 * Sums leftOf over the merged goals and pairs that total with one representative goal.
 */
#include "vantrel/game/fuuu/FuuuSummedGoals.h"

#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/requirements/LevelRequirement.h"

namespace vantrel::game::fuuu {

std::shared_ptr<FuuuLeftData> FuuuSummedGoals::left() {
  // back() needs at least one goal. With 4, 1 and 1 left, the second goal is shown with a count of
  // 6.
  const RequirementPtr* shown = &_requirements.back();
  for (const auto& goal : _requirements) {
    if (leftOf(*goal) == 1) {
      shown = &goal;
      break;
    }
  }
  return std::make_shared<FuuuLeftData>(**shown, count());
}

std::int32_t FuuuSummedGoals::count() {
  std::int32_t sum = 0;
  for (const auto& goal : _requirements) sum += leftOf(*goal);
  return sum;
}

}  // namespace vantrel::game::fuuu
