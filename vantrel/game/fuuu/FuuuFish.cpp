/*
 * Checks the fish goal by stone levels on the board instead of counter progress, with 0 to 6
 * levels taken as near.
 */
#include "vantrel/game/fuuu/FuuuFish.h"

#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/selector/FISH.h"

namespace vantrel::game::fuuu {

FuuuFish::FuuuFish(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuFish::~FuuuFish() = default;

std::int32_t FuuuFish::count() {
  // Built on the first call and then shared by all instances.
  static selector::FISH selector;
  return getCountByLevel(&selector, LevelType::STONE_LEVEL);
}

bool FuuuFish::isFuuu() { return checkFuuu(0, 6); }

}  // namespace vantrel::game::fuuu
