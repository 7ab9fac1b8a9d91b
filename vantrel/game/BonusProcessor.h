#pragma once
#include <memory>
#include <vector>

#include "foundation/Object.h"

namespace vantrel::game {

class Combination;
class GameStone;

// Bonus targets and bonus pairs, as the board asks for them.
class BonusProcessor : public foundation::Object {
 public:
  using StoneList = std::vector<std::shared_ptr<GameStone>>;
  using CombinationList = std::vector<std::shared_ptr<Combination>>;

  ~BonusProcessor() override;

  // Null unless exactly two stones are given; otherwise `result`, holding
  // the combinations of that pair as a bonus pair (possibly none).
  virtual CombinationList* findSuperCombinations(const StoneList& stones, CombinationList& result) = 0;
};

}  // namespace vantrel::game
