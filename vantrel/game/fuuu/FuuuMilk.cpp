/*
 * Gives the milk checks their near range of 0 to 3, which FuuuMilk2 and FuuuMilk3 inherit while
 * replacing the count.
 */
#include "vantrel/game/fuuu/FuuuMilk.h"

namespace vantrel::game::fuuu {

FuuuMilk::FuuuMilk(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter,
                   std::string subType)
    : FuuuBase(field, std::move(requirement), std::move(counter), true), _subType(std::move(subType)) {}

FuuuMilk::~FuuuMilk() = default;

bool FuuuMilk::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
