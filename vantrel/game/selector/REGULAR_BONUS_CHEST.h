#pragma once
#include <unordered_map>
#include <utility>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Free regular bonus stones a chest may take, outside chest-locked cells, of a kind not
// excluded.
class REGULAR_BONUS_CHEST : public IStoneSelector {
 public:
  explicit REGULAR_BONUS_CHEST(std::unordered_map<const StoneType*, bool> reqStoneTypes)
      : _reqStoneTypes(std::move(reqStoneTypes)) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  std::unordered_map<const StoneType*, bool> _reqStoneTypes;
};

}  // namespace vantrel::game::selector
