#include "vantrel/game/fuuu/FuuuFlower.h"

#include <algorithm>

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/checkers/FlowerChecker.h"

namespace vantrel::game::fuuu {

FuuuFlower::FuuuFlower(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuFlower::~FuuuFlower() = default;

std::int32_t FuuuFlower::leftOf(const requirements::LevelRequirement& requirement) const {
  return std::max(0, requirement.getCount() - requirements::checkers::FlowerChecker::getDestroyed(requirement, *_counter));
}

bool FuuuFlower::isFuuu() { return checkFuuu(0, 3); }

std::shared_ptr<FuuuLeftData> FuuuFlower::left() {
  const RequirementPtr* shown = &_requirements.back();
  for (const auto& goal : _requirements) {
    if (leftOf(*goal) == 1) {
      shown = &goal;
      break;
    }
  }
  return std::make_shared<FuuuLeftData>(**shown, count());
}

std::int32_t FuuuFlower::count() {
  std::int32_t sum = 0;
  for (const auto& goal : _requirements) sum += leftOf(*goal);
  return sum;
}

}  // namespace vantrel::game::fuuu
