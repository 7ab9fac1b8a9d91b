/*
 * Pools the placed glyphs of dynamic-font layouts apart from the bitmap-font ones, so recharging
 * here leaves those valid; each instance takes its own copy of the character record.
 */
#include "display/text/CharLocationInfo.h"

#include "display/text/LocationPool.h"

namespace lumen::text {

namespace {
LocationPool<CharLocationInfo>& pool() {
  static LocationPool<CharLocationInfo> p(256, 256);
  return p;
}
}  // namespace

CharLocationInfo* CharLocationInfo::instanceFromPool(const host::font::CharacterInfo& info) {
  CharLocationInfo* l = pool().instance();
  l->chrInfo = info;
  return l;
}

std::vector<CharLocationInfo*>* CharLocationInfo::vectorFromPool() { return pool().list(); }

void CharLocationInfo::rechargePool() { pool().recharge(); }

}  // namespace lumen::text
