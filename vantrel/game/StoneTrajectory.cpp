/*
 * Shares ownership of the given stone, which therefore lives at least as long as the trajectory;
 * the path starts empty.
 */
#include "vantrel/game/StoneTrajectory.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"

namespace vantrel::game {

StoneTrajectory::StoneTrajectory(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
StoneTrajectory::~StoneTrajectory() = default;

}  // namespace vantrel::game
