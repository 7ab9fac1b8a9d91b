/*
 * Sets both bounds for motion stones to 1, so neither 0 nor 2 left falls in the near range.
 */
#include "vantrel/game/fuuu/FuuuMotion.h"

namespace vantrel::game::fuuu {

FuuuMotion::FuuuMotion(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuMotion::~FuuuMotion() = default;

bool FuuuMotion::isFuuu() { return checkFuuu(1, 1); }

}  // namespace vantrel::game::fuuu
