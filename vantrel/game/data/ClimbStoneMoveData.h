#pragma once
#include <memory>

#include "foundation/Object.h"

namespace vantrel::game {
class GameStone;
namespace stonesComponents {
class MotionSwap;
}
}  // namespace vantrel::game

namespace vantrel::game::data {

// One step of a climbing stone.
class ClimbStoneMoveData : public foundation::Object {
 public:
  explicit ClimbStoneMoveData(std::shared_ptr<GameStone> climb) : climb(std::move(climb)) {}

  int pause = 0;  // rounds in which the climber found no free step
  std::shared_ptr<GameStone> stone;  // the stone it changed places with
  std::shared_ptr<GameStone> climb;
  int startX = 0;
  int startY = 0;
  std::shared_ptr<stonesComponents::MotionSwap> move;
};

}  // namespace vantrel::game::data
