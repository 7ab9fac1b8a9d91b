/*
 * Sets the near range for puddles, 0 to 4 left, and leaves the counting to FuuuBase.
 */
#include "vantrel/game/fuuu/FuuuPuddle.h"

namespace vantrel::game::fuuu {

FuuuPuddle::FuuuPuddle(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuPuddle::~FuuuPuddle() = default;

bool FuuuPuddle::isFuuu() { return checkFuuu(0, 4); }

}  // namespace vantrel::game::fuuu
