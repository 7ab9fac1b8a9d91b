#include "vantrel/game/stones/HornStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr HornStoneInfo::construct() { return std::make_shared<HornStoneInfo>(); }

bool HornStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
