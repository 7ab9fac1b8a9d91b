/*
 * Checks the ice goal by the ice level of cells, not the level of the stones on them; 0 to 4
 * layers is near.
 */
#include "vantrel/game/fuuu/FuuuIce.h"

#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/selector/ICE.h"

namespace vantrel::game::fuuu {

FuuuIce::FuuuIce(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuIce::~FuuuIce() = default;

std::int32_t FuuuIce::count() {
  // Built once and shared by all instances.
  static selector::ICE selector;
  return getCountByCellLevel(&selector, LevelType::CELL_ICE_LEVEL);
}

bool FuuuIce::isFuuu() { return checkFuuu(0, 4); }

}  // namespace vantrel::game::fuuu
