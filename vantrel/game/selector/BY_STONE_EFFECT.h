/*
 * Holds the effect that check compares with the one on each stone.
 */
#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneEffect;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Stones with the given effect.
class BY_STONE_EFFECT : public IStoneSelector {
 public:
  constexpr explicit BY_STONE_EFFECT(const StoneEffect* stoneEffect) : _stoneEffect(stoneEffect) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  // Not owned; only the address is compared, so the forward declaration above is enough.
  const StoneEffect* _stoneEffect;
};

}  // namespace vantrel::game::selector
