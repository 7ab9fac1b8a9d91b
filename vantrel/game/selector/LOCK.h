/*
 * Declares a stateless lock selector whose constexpr constructor lets a static instance be set up
 * before any code runs.
 */
#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game::selector {

// Locks.
class LOCK : public IStoneSelector {
 public:
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }
  constexpr LOCK() = default;
};

}  // namespace vantrel::game::selector
