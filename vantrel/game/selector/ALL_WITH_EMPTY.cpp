/*
 * Accepts any stone, empty placeholders included, and refuses only null.
 */
#include "vantrel/game/selector/ALL_WITH_EMPTY.h"

namespace vantrel::game::selector {

bool ALL_WITH_EMPTY::check(GameCell*, GameStone* stone) { return stone != nullptr; }

}  // namespace vantrel::game::selector
