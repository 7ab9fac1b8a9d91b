#include "vantrel/game/selector/GEM_COLLECT.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool GEM_COLLECT::check(GameCell*, GameStone* stone) {
  if (!stone || !_cheskers || stone->lockExplode || stone->isIndestructible()) return false;
  const StoneType* type = stone->stoneType();
  return type != StoneType::GHOST && _cheskers->stoneActive(type->name());
}

}  // namespace vantrel::game::selector
