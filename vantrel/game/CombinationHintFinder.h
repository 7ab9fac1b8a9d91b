#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {

class Combination;
class GameField;
namespace directionRules {
class IDirectionRule;
}

// Lists the moves the player could make on a board.
class CombinationHintFinder : public foundation::Object {
 public:
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  // The moves that make matches among RANDOM placeholder stones.
  virtual CombinationList findPossibleCombinationForRandomStones(GameField* field) = 0;
  // Every possible move; checkRule is the match test of a line.
  virtual CombinationList findPossibleCombination(GameField* field, directionRules::IDirectionRule* checkRule) = 0;
};

}  // namespace vantrel::game
