/*
 * Picks keys by effect rather than kind, and leaves out an empty kind even when it carries the key
 * effect.
 */
#include "vantrel/game/selector/KEY_STONES.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool KEY_STONES::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() != StoneType::EMPTY && stone->effect() == StoneEffect::KEY;
}

}  // namespace vantrel::game::selector
