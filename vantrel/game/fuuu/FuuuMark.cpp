/*
 * Sets the near range for marked stones, 0 to 3 left, and leaves the counting to FuuuBase.
 */
#include "vantrel/game/fuuu/FuuuMark.h"

namespace vantrel::game::fuuu {

FuuuMark::FuuuMark(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuMark::~FuuuMark() = default;

bool FuuuMark::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
