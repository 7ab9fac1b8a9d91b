/*
 * Checks the flower goals by supplying the rest of a single goal, while FuuuSummedGoals merges
 * them.
 */
#include "vantrel/game/fuuu/FuuuFlower.h"

#include <algorithm>

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/checkers/FlowerChecker.h"

namespace vantrel::game::fuuu {

FuuuFlower::FuuuFlower(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuSummedGoals(field, std::move(requirement), std::move(counter)) {}

FuuuFlower::~FuuuFlower() = default;

std::int32_t FuuuFlower::leftOf(const requirements::LevelRequirement& requirement) const {
  // Clamped per goal, so surplus in one goal can't hide a shortage in another: 5 of 3 gives 0, 2
  // of 4 gives 2.
  return std::max(0, requirement.getCount() - requirements::checkers::FlowerChecker::getDestroyed(requirement, *_counter));
}

bool FuuuFlower::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
