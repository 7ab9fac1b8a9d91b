/*
 * Checks the plate goal by stone levels on the board, so a plate with several levels weighs more
 * than one; 0 to 5 is near.
 */
#include "vantrel/game/fuuu/FuuuPlate.h"

#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/selector/PLATE.h"

namespace vantrel::game::fuuu {

FuuuPlate::FuuuPlate(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuPlate::~FuuuPlate() = default;

std::int32_t FuuuPlate::count() {
  // Built once and shared by all instances.
  static selector::PLATE selector;
  return getCountByLevel(&selector, LevelType::STONE_LEVEL);
}

bool FuuuPlate::isFuuu() { return checkFuuu(0, 5); }

}  // namespace vantrel::game::fuuu
