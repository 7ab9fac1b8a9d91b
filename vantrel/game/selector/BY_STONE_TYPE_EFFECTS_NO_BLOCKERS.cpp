/*
 * Finds other stones like a target: the constructor reads the target's kind, and check compares
 * each candidate with that stored kind before it goes through the effect list.
 */
#include "vantrel/game/selector/BY_STONE_TYPE_EFFECTS_NO_BLOCKERS.h"

#include <utility>

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

// A null target is allowed: the kind is then null too, and no stone is left out as being the
// target.
BY_STONE_TYPE_EFFECTS_NO_BLOCKERS::BY_STONE_TYPE_EFFECTS_NO_BLOCKERS(const GameStone* target,
                                                                     std::vector<const StoneEffect*> effects,
                                                                     bool skipLockCombination)
    : _target(target),
      _effects(std::move(effects)),
      _skipLockCombination(skipLockCombination),
      _stoneType(target ? target->getStoneType() : nullptr) {}

bool BY_STONE_TYPE_EFFECTS_NO_BLOCKERS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  // Compares addresses only; the target is not read again after construction.
  if (stone == _target) return false;
  if (_skipLockCombination && stone->lockCombination) return false;
  if (stone->stoneType() != _stoneType || stone->mark) return false;
  if (stone->isNet() || stone->isAmber() || stone->isSand() || stone->isInkElement()) return false;
  const StoneEffect* effect = stone->effect();
  // Linear search by pointer; an empty list accepts nothing.
  for (const StoneEffect* e : _effects) {
    if (e == effect) return true;
  }
  return false;
}

}  // namespace vantrel::game::selector
