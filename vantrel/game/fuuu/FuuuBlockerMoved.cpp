/*
 * Uses the base measure unchanged, the pieces left over all merged goals, and accepts 0 to 9.
 */
#include "vantrel/game/fuuu/FuuuBlockerMoved.h"

namespace vantrel::game::fuuu {

FuuuBlockerMoved::FuuuBlockerMoved(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuBlockerMoved::~FuuuBlockerMoved() = default;

bool FuuuBlockerMoved::isFuuu() { return checkFuuu(0, 9); }

}  // namespace vantrel::game::fuuu
