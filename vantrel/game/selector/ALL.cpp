/*
 * Selects a stone that is present and not of type EMPTY, whatever its cell.
 */
#include "vantrel/game/selector/ALL.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool ALL::check(GameCell*, GameStone* stone) { return stone && stone->stoneType() != StoneType::EMPTY; }

}  // namespace vantrel::game::selector
