/*
 * Holds one climb swap as a record whose stones, positions and motion type are set at construction
 * and only read afterwards; motionPause alone stays open to change.
 */
#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
}
namespace vantrel::game::data {
class Position;
}

namespace vantrel::game::stonesComponents {

// One swap of two stones in a climb; keeps where both stood when it was made.
class ClimbSwaps : public foundation::Object {
 public:
  ClimbSwaps(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2, int motionType = 0,
             int motionPause = 0);
  ~ClimbSwaps() override;

  const std::shared_ptr<GameStone>& getStone1() const { return _stone1; }
  const std::shared_ptr<GameStone>& getStone2() const { return _stone2; }
  // Null when the matching stone was null. It does not follow the stone if that moves later.
  const std::shared_ptr<data::Position>& getPosition1() const { return _position1; }
  const std::shared_ptr<data::Position>& getPosition2() const { return _position2; }
  int getMotionType() const { return _motionType; }

  int motionPause;

 private:
  std::shared_ptr<GameStone> _stone1;
  std::shared_ptr<GameStone> _stone2;
  // Must stay declared after the stones, because the constructor computes the positions from them.
  std::shared_ptr<data::Position> _position1;
  std::shared_ptr<data::Position> _position2;
  int _motionType;
};

}  // namespace vantrel::game::stonesComponents
