/*
 * Passes the bounds 0 and 9 to the base class's check and inherits everything else, measuring
 * included.
 */
#include "vantrel/game/fuuu/FuuuStones.h"

namespace vantrel::game::fuuu {

FuuuStones::FuuuStones(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuStones::~FuuuStones() = default;

bool FuuuStones::isFuuu() { return checkFuuu(0, 9); }

}  // namespace vantrel::game::fuuu
