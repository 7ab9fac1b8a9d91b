/*
 * Works out what a bonus goal has left from the destroyed total that BonusChecker derives from the
 * counters.
 */
#include "vantrel/game/fuuu/FuuuBonus.h"

#include <algorithm>

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/checkers/BonusChecker.h"

namespace vantrel::game::fuuu {

FuuuBonus::FuuuBonus(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuSummedGoals(field, std::move(requirement), std::move(counter)) {}

FuuuBonus::~FuuuBonus() = default;

std::int32_t FuuuBonus::leftOf(const requirements::LevelRequirement& requirement) const {
  // A goal of 5 with 7 destroyed leaves 0, not -2, so a surplus never counts as negative.
  return std::max(0, requirement.getCount() - requirements::checkers::BonusChecker::getDestroyed(requirement, *_counter));
}

bool FuuuBonus::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
