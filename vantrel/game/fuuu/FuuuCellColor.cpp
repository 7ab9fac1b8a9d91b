/*
 * Adds up what the merged goals have left, each read from its subtype's counter, and accepts 0 to
 * 4.
 */
#include "vantrel/game/fuuu/FuuuCellColor.h"

namespace vantrel::game::fuuu {

FuuuCellColor::FuuuCellColor(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter), true) {}

FuuuCellColor::~FuuuCellColor() = default;

bool FuuuCellColor::isFuuu() { return checkFuuu(0, 4); }

}  // namespace vantrel::game::fuuu
