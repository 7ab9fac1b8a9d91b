#include "vantrel/game/selector/RUNE.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool RUNE::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->stoneType() != StoneType::EMPTY && stone->stoneType()->rune;
}

}  // namespace vantrel::game::selector
