/*
 * Accepts a stone that passes the kind, effect and mark tests in turn.
 */
#include "vantrel/game/selector/BY_STONE_TYPE_EFFECTS.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::selector {

bool BY_STONE_TYPE_EFFECTS::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  if (stone->stoneType() != _stoneType) return false;
  // Only the keys count, the mapped bool is not read; a map that is present but empty refuses
  // every stone.
  if (_effects && _effects->find(stone->effect()) == _effects->end()) return false;
  return !_mark || stone->mark;
}

}  // namespace vantrel::game::selector
