/*
 * Hands the base class's check the bounds 0 and 3; goals, counter and measuring stay with the base
 * class.
 */
#include "vantrel/game/fuuu/FuuuSwirl.h"

namespace vantrel::game::fuuu {

FuuuSwirl::FuuuSwirl(GameField* field, RequirementPtr requirement, std::shared_ptr<LevelCounter> counter)
    : FuuuBase(field, std::move(requirement), std::move(counter)) {}

FuuuSwirl::~FuuuSwirl() = default;

bool FuuuSwirl::isFuuu() { return checkFuuu(0, 3); }

}  // namespace vantrel::game::fuuu
