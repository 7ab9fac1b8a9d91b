#include "vantrel/game/LandingFlag.h"

#include <algorithm>

namespace vantrel::game {

// Room from the start rather than growing in the first looks; flags set by
// other statics before this runs stay listed.
const bool LandingFlag::_roomReserved = [] {
  flagged().reserve(256);
  return true;
}();

void LandingFlag::grow() {
  std::vector<LandingFlag*>& all = flagged();
  all.reserve(std::max<std::size_t>(256, 2 * all.capacity()));
}

}  // namespace vantrel::game
