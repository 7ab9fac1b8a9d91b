/*
 * Compares the boss fight counter with the count of the first goal, as a ratio for nearness and as
 * a percentage for what is left.
 */
#include "vantrel/game/fuuu/FuuuBossFight.h"

#include <cmath>

#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/fuuu/FuuuLeftData.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementTypes.h"

namespace vantrel::game::fuuu {

FuuuBossFight::FuuuBossFight(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuBossFight::~FuuuBossFight() = default;

bool FuuuBossFight::isFuuu() {
  const double a = _counter->getValue(requirements::RequirementTypes::BOSS_FIGHT);
  const double b = _requirements.front()->getCount();
  // For a goal of 200, 170 is near, 169 is not, and 200 is already beaten.
  return a < b && a / b >= UP_LIMIT;
}

std::shared_ptr<FuuuLeftData> FuuuBossFight::left() {
  const std::int32_t a = _counter->getValue(requirements::RequirementTypes::BOSS_FIGHT);
  // Rounding the progress down keeps the share above 0 until the boss is beaten: 175 of 200 is
  // 87.5, floored to 87, leaving 13.
  const std::int32_t b = _requirements.front()->getCount();
  // A goal of 0 has nothing left to share out.
  const std::int32_t share = b > 0 ? 100 - static_cast<std::int32_t>(std::floor(100.0 * a / b)) : 0;
  return std::make_shared<FuuuLeftData>(*_requirements.front(), share);
}

}  // namespace vantrel::game::fuuu
