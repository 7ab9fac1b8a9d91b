/*
 * The base check must stay first: it refuses a null stone, and effect() is read through that same
 * pointer.
 */
#include "vantrel/game/selector/NO_RUNES_NO_SQUARE_NO_ENEMY_COLOOR.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"

namespace vantrel::game::selector {

bool NO_RUNES_NO_SQUARE_NO_ENEMY_COLOOR::check(GameCell* cell, GameStone* stone) {
  return NO_RUNES_NO_ENEMY_COLOOR::check(cell, stone) && stone->effect() != StoneEffect::SQUARE;
}

}  // namespace vantrel::game::selector
