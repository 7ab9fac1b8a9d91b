#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class GameStone;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Flowers without blocker layers whose colours are not made yet.
class FLOWER_NO_CREATED : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  virtual bool checkStone(GameStone* stone);
};

}  // namespace vantrel::game::selector
