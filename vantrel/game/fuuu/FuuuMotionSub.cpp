/*
 * Sets both bounds for motion stones by subtype to 1, so neither 0 nor 2 left is in range.
 */
#include "vantrel/game/fuuu/FuuuMotionSub.h"

namespace vantrel::game::fuuu {

FuuuMotionSub::FuuuMotionSub(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter), true) {}

FuuuMotionSub::~FuuuMotionSub() = default;

bool FuuuMotionSub::isFuuu() { return checkFuuu(1, 1); }

}  // namespace vantrel::game::fuuu
