/*
 * Filters motion stones by effect: without a map all pass, while an effect missing from a given
 * map counts as false.
 */
#include "vantrel/game/selector/MOTION_STONE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool MOTION_STONE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  if (stone->getStoneType() != StoneType::MOTION) return false;
  if (!_effects) return true;
  // Uses find because indexing would add missing effects to the map.
  auto it = _effects->find(stone->effect());
  return it != _effects->end() && it->second;
}

}  // namespace vantrel::game::selector
