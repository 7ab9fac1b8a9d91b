#include "vantrel/game/selector/CRAFT.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool CRAFT::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->getStoneType() == StoneType::CRAFT;
}

// No stone has the kind: the idle views' walks end at once.
bool CRAFT::acceptsNothingNow() const { return !StoneTally::mayHoldKind(StoneType::CRAFT); }

}  // namespace vantrel::game::selector
