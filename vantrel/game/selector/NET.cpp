#include "vantrel/game/selector/NET.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool NET::check(GameCell*, GameStone* stone) {
  if (!stone) return false;
  return stone->isNet() || stone->stoneType() == StoneType::EMPTY_NET;
}

}  // namespace vantrel::game::selector
