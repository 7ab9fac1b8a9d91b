/*
 * Sets the near range for ghosts, 0 to 3 left, and leaves the counting to FuuuBase.
 */
#include "vantrel/game/fuuu/FuuuGhost.h"

namespace vantrel::game::fuuu {

FuuuGhost::FuuuGhost(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuGhost::~FuuuGhost() = default;

bool FuuuGhost::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
