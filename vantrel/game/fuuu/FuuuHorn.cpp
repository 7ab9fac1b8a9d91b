/*
 * Checks the horn goal by stone levels on the board, so a horn with several levels weighs more
 * than one; 0 to 3 is near.
 */
#include "vantrel/game/fuuu/FuuuHorn.h"

#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/selector/HORN_STONES.h"

namespace vantrel::game::fuuu {

FuuuHorn::FuuuHorn(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuHorn::~FuuuHorn() = default;

std::int32_t FuuuHorn::count() {
  // Built once and shared by all instances.
  static selector::HORN_STONES selector;
  return getCountByLevel(&selector, LevelType::STONE_LEVEL);
}

bool FuuuHorn::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
