/*
 * Checks the sand goal with two measures: nearness sums sand layers, with 0 to 5 as near, while
 * the reported rest counts stones.
 */
#include "vantrel/game/fuuu/FuuuSand.h"

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/selector/SAND.h"

namespace vantrel::game::fuuu {

selector::SAND FuuuSand::selectorSand;

FuuuSand::FuuuSand(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter), true) {}

FuuuSand::~FuuuSand() = default;

bool FuuuSand::isFuuu() { return checkFuuu(0, 5); }

std::shared_ptr<FuuuLeftData> FuuuSand::left() {
  // A stone under 2 layers is one stone here but adds 2 layers in count().
  return std::make_shared<FuuuLeftData>(*_requirements.front(), countStones(&selectorSand));
}

std::int32_t FuuuSand::count() { return getCountByLevel(&selectorSand, LevelType::STONE_SAND_LEVEL); }

// The mechanic keeps what is left on the board under this key.
std::int32_t FuuuSand::getCountType(const requirements::LevelRequirement& requirement) {
  // The value is already the rest, so it is not subtracted from the goal count.
  return _counter->getValue(requirement.getSubType().value_or(""));
}

}  // namespace vantrel::game::fuuu
