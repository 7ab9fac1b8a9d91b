/*
 * Replaces the milk count with stone levels on the board; the near range of 0 to 3 still comes
 * from FuuuMilk::isFuuu.
 */
#include "vantrel/game/fuuu/FuuuMilk2.h"

#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/selector/MILK_2.h"

namespace vantrel::game::fuuu {

FuuuMilk2::FuuuMilk2(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter,
                     std::string subType)
    : FuuuMilk(field, std::move(requirement), std::move(counter), std::move(subType)) {}

FuuuMilk2::~FuuuMilk2() = default;

std::int32_t FuuuMilk2::count() {
  // Built once and shared by all instances.
  static selector::MILK_2 selector;
  return getCountByLevel(&selector, LevelType::STONE_LEVEL);
}

}  // namespace vantrel::game::fuuu
