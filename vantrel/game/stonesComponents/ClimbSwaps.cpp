/*
 * Records a pair of stones to swap together with a snapshot of their positions.
 */
#include "vantrel/game/stonesComponents/ClimbSwaps.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/Position.h"

namespace vantrel::game::stonesComponents {

namespace {

std::shared_ptr<data::Position> positionOf(const GameStone* stone) {
  return stone ? std::make_shared<data::Position>(stone->posX(), stone->posY()) : nullptr;
}

}  // namespace

// Members are initialised in declaration order, so the positions read the stored stones. The
// parameters are already moved from and would give null positions.
ClimbSwaps::ClimbSwaps(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2, int motionType,
                       int motionPause)
    : motionPause(motionPause),
      _stone1(std::move(stone1)),
      _stone2(std::move(stone2)),
      _position1(positionOf(_stone1.get())),
      _position2(positionOf(_stone2.get())),
      _motionType(motionType) {}

ClimbSwaps::~ClimbSwaps() = default;

}  // namespace vantrel::game::stonesComponents
