#include "vantrel/game/selector/GEM_COLLECT.h"

#include <cstdio>
#include <cstdlib>
#include <string>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::selector {

bool GEM_COLLECT::check(GameCell*, GameStone* stone) {
  if (!stone || !_cheskers || stone->lockExplode || stone->isIndestructible()) return false;
  const StoneType* type = stone->stoneType();
  if (type == StoneType::GHOST) return false;
  const int id = type->id();
  if (id < 0 || static_cast<std::size_t>(id) >= _active.size()) return _cheskers->stoneActive(type->name());
  std::uint8_t& known = _active[static_cast<std::size_t>(id)];
  if (known == 0) {
    known = _cheskers->stoneActive(type->name()) ? 2 : 1;
  } else {
#ifdef M3_GEM_GOAL_CHECK
    if ((known == 2) != _cheskers->stoneActive(type->name())) {
      std::fprintf(stderr, "a kept goal answer for %s differs from the goals'\n", std::string(type->name()).c_str());
      std::abort();
    }
#endif
  }
  return known == 2;
}

}  // namespace vantrel::game::selector
