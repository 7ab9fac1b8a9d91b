#pragma once
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/selector/IStoneSelector.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

// What a key opens: filled portals, locks and second-level ghosts.
class NEED_KEY_DESTROY final : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  // Reads the stone and its cell's portal only: the squares ask on every
  // board where nothing needs a key, so the check comes before liveness.
  bool ownFlagsOnly() const override { return true; }

  // LOCK, PORTAL_IN and GHOST_BY_LEVEL(2) in one inline test: each square
  // asks it of every place on the board (FieldTable::anyTaken).
  static bool takes(const GameCell* cell, const GameStone& stone) {
    if (stone.getStoneType() == StoneType::LOCK) return true;
    if (cell && cell->motionData && cell->motionData->motionType == stonesComponents::MotionData::TYPE_PORTAL_IN &&
        cell->motionData->keyCount > 0)
      return true;
    return stone.stoneType() == StoneType::GHOST && stone.getLevel() == 2;
  }
};

}  // namespace vantrel::game::selector
