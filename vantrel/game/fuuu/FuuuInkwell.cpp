/*
 * Checks the inkwell goal by stone levels on the board, so an inkwell with several levels weighs
 * more than one; 0 to 3 is near.
 */
#include "vantrel/game/fuuu/FuuuInkwell.h"

#include "vantrel/game/fuuu/LevelType.h"
#include "vantrel/game/selector/INKWELL.h"

namespace vantrel::game::fuuu {

FuuuInkwell::FuuuInkwell(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuInkwell::~FuuuInkwell() = default;

std::int32_t FuuuInkwell::count() {
  // Built once and shared by all instances.
  static selector::INKWELL selector;
  return getCountByLevel(&selector, LevelType::STONE_LEVEL);
}

bool FuuuInkwell::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
