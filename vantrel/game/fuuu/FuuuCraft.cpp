/*
 * Sets the near range for craft stones, 0 to 3 left, and leaves the counting to FuuuBase.
 */
#include "vantrel/game/fuuu/FuuuCraft.h"

namespace vantrel::game::fuuu {

FuuuCraft::FuuuCraft(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuCraft::~FuuuCraft() = default;

bool FuuuCraft::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
