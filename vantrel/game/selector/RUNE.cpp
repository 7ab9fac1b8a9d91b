#include "vantrel/game/selector/RUNE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneTally.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool RUNE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() != StoneType::EMPTY && stone->stoneType()->rune;
}

// No stone has a rune kind: the idle views' walks end at once.
bool RUNE::acceptsNothingNow() const {
  for (const StoneType* kind : StoneType::runes())
    if (StoneTally::mayHoldKind(kind)) return false;
  return true;
}

}  // namespace vantrel::game::selector
