/*
 * Measures the water goal from two sources: the stones matched by one selector that all instances
 * share, and the level counter, read by goal type.
 */
#include "vantrel/game/fuuu/FuuuWater.h"

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/WATER.h"

namespace vantrel::game::fuuu {

selector::WATER FuuuWater::selectorWater;

FuuuWater::FuuuWater(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuWater::~FuuuWater() = default;

bool FuuuWater::isFuuu() { return checkFuuu(0, 5); }

std::shared_ptr<FuuuLeftData> FuuuWater::left() {
  // front() needs a goal in the list. The number shown comes from countStones, not from count(),
  // which goes by stone level, so the two can differ.
  return std::make_shared<FuuuLeftData>(*_requirements.front(), countStones(&selectorWater));
}

std::int32_t FuuuWater::count() { return getCountByLevel(&selectorWater, LevelType::STONE_LEVEL); }

// The mechanic keeps what is left on the board under this key.
std::int32_t FuuuWater::getCountType(const requirements::LevelRequirement& requirement) {
  return _counter->getValue(requirement.getType());
}

}  // namespace vantrel::game::fuuu
