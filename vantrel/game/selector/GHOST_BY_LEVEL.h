/*
 * Declares a ghost selector whose level is set at construction and has no setter, so another level
 * needs another selector.
 */
#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Ghosts at the given level.
class GHOST_BY_LEVEL : public IStoneSelector {
 public:
  constexpr explicit GHOST_BY_LEVEL(int level) : _level(level) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  int _level;
};

}  // namespace vantrel::game::selector
