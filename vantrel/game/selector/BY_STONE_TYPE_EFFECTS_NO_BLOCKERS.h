#pragma once
#include <vector>

#include "vantrel/game/selector/IStoneSelector.h"

namespace vantrel::game {
class GameStone;
class StoneEffect;
class StoneType;
}  // namespace vantrel::game

namespace vantrel::game::selector {

// Other free, unmarked stones of the target's kind with one of the given effects. The
// kind is taken from the target once; the target is kept only to be told apart.
class BY_STONE_TYPE_EFFECTS_NO_BLOCKERS : public IStoneSelector {
 public:
  BY_STONE_TYPE_EFFECTS_NO_BLOCKERS(const GameStone* target, std::vector<const StoneEffect*> effects,
                                    bool skipLockCombination);
  bool check(GameCell* cell, GameStone* stone) override;
  int getMaximumCountToSelect() override { return 0; }

 private:
  const GameStone* _target;
  std::vector<const StoneEffect*> _effects;
  bool _skipLockCombination;
  const StoneType* _stoneType;
};

}  // namespace vantrel::game::selector
