#pragma once

namespace vantrel::game {
class GameStone;
}

namespace vantrel::game::generators {

// What the board table needs of the level's stone generators while it
// applies the level's cells.
class IGeneratorContainer {
 public:
  virtual ~IGeneratorContainer() = default;
  // Takes the stone's kind away from the kinds the generators may still give.
  virtual void decreaseAvailableCounters(GameStone* stone) = 0;
};

}  // namespace vantrel::game::generators
