/*
 * Sets the near range for locks, 0 to 3 left, and leaves the counting to FuuuBase.
 */
#include "vantrel/game/fuuu/FuuuLock.h"

namespace vantrel::game::fuuu {

FuuuLock::FuuuLock(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuLock::~FuuuLock() = default;

bool FuuuLock::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
