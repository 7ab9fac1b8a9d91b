/*
 * Forwards to the inline test in the header, so virtual and direct callers get the same answer for
 * a place.
 */
#include "vantrel/game/selector/EMPTY_OR_MOABLE.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/stonesComponents/MotionData.h"

namespace vantrel::game::selector {

bool EMPTY_OR_MOABLE::check(GameCell* cell, GameStone* stone) { return test(cell, stone); }

}  // namespace vantrel::game::selector
