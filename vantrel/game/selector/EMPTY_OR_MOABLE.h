#pragma once
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

// Empty placeholders and movable stones, outside locked motion cells.
class EMPTY_OR_MOABLE : public IStoneSelector {
 public:
  // The check without the call, for the fall step's walks.
  static bool test(const GameCell* cell, const GameStone* stone) {
    if (!stone) return false;
    if (cell && cell->motionData && cell->motionData->locked) return false;
    return stone->getStoneType() == StoneType::EMPTY || stone->isMovable();
  }
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
