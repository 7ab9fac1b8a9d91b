/*
 * Accepts a stone that passes the kind, mark and level tests in turn.
 */
#include "vantrel/game/selector/BY_STONE_TYPE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool BY_STONE_TYPE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  if (stone->stoneType() != _stoneType) return false;
  if (_mark && !stone->mark) return false;
  // With _level 2, a level 3 stone passes only as a bomb; with -1 the level is not asked.
  return _level < 0 || stone->getLevel() == _level || stone->effect() == StoneEffect::BOMB;
}

}  // namespace vantrel::game::selector
