#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Stones of a kind that are settled (no fall lock, no delayed explosion) and held at most
// by a net.
class BY_STONE_TYPE_NO_BLOCKERS : public IStoneSelector {
 public:
  constexpr explicit BY_STONE_TYPE_NO_BLOCKERS(const StoneType* stoneType) : _stoneType(stoneType) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  const StoneType* _stoneType;
};

}  // namespace vantrel::game::selector
