#pragma once
#include <unordered_map>
#include <utility>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Free plain regular stones a chest may take, of a kind not excluded; with allowMoving
// also moving ones and on chest-locked cells.
class REGULAR_CHEST : public IStoneSelector {
 public:
  REGULAR_CHEST(std::unordered_map<const StoneType*, bool> reqStoneTypes, bool allowMoving = false)
      : _reqStoneTypes(std::move(reqStoneTypes)), _allowMoving(allowMoving) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  std::unordered_map<const StoneType*, bool> _reqStoneTypes;
  bool _allowMoving;
};

}  // namespace vantrel::game::selector
