#include "vantrel/game/selector/NEED_KEY_DESTROY.h"

#include "vantrel/game/selector/GHOST_BY_LEVEL.h"
#include "vantrel/game/selector/LOCK.h"
#include "vantrel/game/selector/PORTAL_IN.h"

namespace vantrel::game::selector {

namespace {
constinit PORTAL_IN portalIn;
constinit LOCK lock;
constinit GHOST_BY_LEVEL ghost2(2);
}  // namespace

bool NEED_KEY_DESTROY::check(GameCell* cell, GameStone* stone) {
  if (!stone) return false;
  return portalIn.check(cell, stone) || lock.check(cell, stone) || ghost2.check(cell, stone);
}

}  // namespace vantrel::game::selector
