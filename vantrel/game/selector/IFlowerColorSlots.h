#pragma once

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::selector {

// What FLOWER_STONES_BY_TYPE asks of the flower mechanic.
class IFlowerColorSlots {
 public:
  virtual ~IFlowerColorSlots() = default;
  // The flower's first open colour slot that gameStone fills, or -1.
  virtual int indexOfFlowerColor(GameStone* gameStone, GameStone* flowerStone) = 0;
};

}  // namespace vantrel::game::selector
