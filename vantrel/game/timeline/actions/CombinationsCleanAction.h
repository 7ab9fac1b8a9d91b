#pragma once
#include <cstddef>
#include <memory>
#include <vector>

#include "foundation/memory/SpareVectors.h"
#include "vantrel/game/timeline/BaseAction.h"

namespace vantrel::game {
class Combination;
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::timeline::actions {

// Looks again at matches found a moment ago and explodes those that still
// stand; a match whose centre has moved again waits for its next landing.
class CombinationsCleanAction : public BaseAction {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  // Where the action's lists go when it ends: the landing look makes one
  // for nearly every landing that matches.
  using SpareCombinations = foundation::memory::SpareVectors<std::shared_ptr<Combination>, CombinationsCleanAction>;
  using SpareStones = foundation::memory::SpareVectors<std::shared_ptr<GameStone>, CombinationsCleanAction>;

  // The stones of a landing's look on a 9x9 board (a cascade's lines share
  // some), and its matches, mostly a few.
  static constexpr std::size_t HOLD_ROOM = 96;
  static constexpr std::size_t COMBINATIONS_ROOM = 8;

  explicit CombinationsCleanAction(CombinationList combinations);
  // Spare lists with room until `count` of each wait: a board's set-up
  // makes them for the actions of its busiest cascade.
  static void keepSpares(std::size_t count);
  ~CombinationsCleanAction() override;

  void execute() override;
  const CombinationList& combinations() const { return _combinations; }

 private:
  CombinationList _combinations;
  // The combinations point at their stones without owning them; a stone
  // removed from the board meanwhile must still be readable here.
  StoneList _holdStones;
};

}  // namespace vantrel::game::timeline::actions
