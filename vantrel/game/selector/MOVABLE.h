#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Stones their rules let move.
class MOVABLE : public IStoneSelector {
 public:
  // Shared by every user; it has no state.
  static MOVABLE* const instance;

  constexpr MOVABLE() = default;

  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
};

}  // namespace vantrel::game::selector
