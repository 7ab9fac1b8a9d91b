#pragma once
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/stonesComponents/ColumnData.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

// Empty places stones may fall into: a real cell without fall lock, working column or
// locked motion, holding a movable empty placeholder.
class EMPTY_ALLOW_MOVE final : public IStoneSelector {
 public:
  // The check without the call, for the fall step's walks; most places hold
  // a stone, so the kind goes first.
  static bool test(const GameCell* cell, const GameStone* stone) {
    if (!stone || stone->getStoneType() != StoneType::EMPTY || !stone->allowedMove || stone->lockFall) return false;
    if (!cell || cell->isNull || cell->lockFall) return false;
    if (cell->columnData && !cell->columnData->desroyed) return false;
    return !(cell->motionData && cell->motionData->locked);
  }
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
