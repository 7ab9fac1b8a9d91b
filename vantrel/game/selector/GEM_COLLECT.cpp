/*
 * Accepts stones whose kind has an open goal, remembering the goal table's answers by kind id for
 * the selector's life. Both check and neededTraitsAmong go through kindActive, so they share one
 * pair of bit masks. A selector kept past a goal change would go on giving the old answer.
 */
#include "vantrel/game/selector/GEM_COLLECT.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool GEM_COLLECT::kindActive(const StoneType* type) {
  const int id = type->id();
  // Ids outside the 64-bit masks are looked up each time, as shifting by them would be undefined.
  if (id < 0 || id >= 64) return _cheskers->stoneActive(type->name());
  const std::uint64_t bit = std::uint64_t{1} << id;
  if ((_asked & bit) == 0) {
    _asked |= bit;
    if (_cheskers->stoneActive(type->name())) _active |= bit;
  } else {
#ifdef M3_GEM_GOAL_CHECK
    if (((_active & bit) != 0) != _cheskers->stoneActive(type->name())) {
      std::fprintf(stderr, "a kept goal answer for %s differs from the goals'\n", std::string(type->name()).c_str());
      std::abort();
    }
#endif
  }
  return (_active & bit) != 0;
}

bool GEM_COLLECT::check(GameCell*, GameStone* stone) {
  if (!stone || !_cheskers || stone->lockExplode || stone->isIndestructible()) return false;
  const StoneType* type = stone->stoneType();
  if (type == StoneType::GHOST) return false;
  return kindActive(type);
}

std::uint64_t GEM_COLLECT::neededTraitsAmong(std::uint64_t shown) {
  // A stone is taken for its shown kind: only the kinds on the board with an
  // open goal are asked for.
  if (!_cheskers) return traits::NOTHING;
  std::uint64_t needed = 0;
  // The mask drops the layer bits, and each round clears the lowest kind: 0b101000 gives id 3,
  // then 5.
  for (std::uint64_t kinds = shown & (traits::kind(traits::KIND_BITS) - 1); kinds != 0; kinds &= kinds - 1) {
    const int id = std::countr_zero(kinds);
    const StoneType* type = StoneType::byId(id);
    if (type == nullptr || type == StoneType::GHOST) continue;
    if (kindActive(type)) needed |= traits::kind(id);
  }
  // Zero would mean that the check cannot say, so finding no open kind is told as NOTHING.
  return needed != 0 ? needed : traits::NOTHING;
}

}  // namespace vantrel::game::selector
