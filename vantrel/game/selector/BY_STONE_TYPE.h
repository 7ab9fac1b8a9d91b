#pragma once
#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Stones of a kind, optionally only marked ones, at a level (negative: any); bombs match
// any level.
class BY_STONE_TYPE : public IStoneSelector {
 public:
  constexpr BY_STONE_TYPE(const StoneType* stoneType, bool mark, int level)
      : _stoneType(stoneType), _mark(mark), _level(level) {}
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  const StoneType* _stoneType;
  bool _mark;
  int _level;
};

}  // namespace vantrel::game::selector
