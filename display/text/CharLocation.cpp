/*
 * Hands out glyph locations and the lists that hold them from one static pool, so a recharge
 * invalidates every pointer given out before it.
 */
#include "display/text/CharLocation.h"

#include "display/text/LocationPool.h"

namespace lumen::text {

namespace {
LocationPool<CharLocation>& pool() {
  static LocationPool<CharLocation> p(256, 256);
  return p;
}
}  // namespace

CharLocation* CharLocation::instanceFromPool(BitmapChar* chr) {
  CharLocation* l = pool().instance();
  l->chr = chr;
  return l;
}

std::vector<CharLocation*>* CharLocation::vectorFromPool() { return pool().list(); }

void CharLocation::rechargePool() { pool().recharge(); }

}  // namespace lumen::text
