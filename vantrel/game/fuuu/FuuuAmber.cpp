/*
 * Judges the amber goal, counted by subtype, by summed layers.
 */
#include "vantrel/game/fuuu/FuuuAmber.h"

#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/selector/AMBER.h"

namespace vantrel::game::fuuu {

FuuuAmber::FuuuAmber(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter), true) {}

FuuuAmber::~FuuuAmber() = default;

std::int32_t FuuuAmber::count() {
  static selector::AMBER selector;
  return getCountByLevel(&selector, LevelType::STONE_AMBER_LEVEL);
}

// With 3 left and amber levels 1, 2, 2 and 3, the sum is 5 and the goal is near.
bool FuuuAmber::isFuuu() { return checkFuuu(0, 6); }

}  // namespace vantrel::game::fuuu
