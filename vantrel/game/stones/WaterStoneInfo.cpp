#include "vantrel/game/stones/WaterStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr WaterStoneInfo::construct() { return std::make_shared<WaterStoneInfo>(); }

bool WaterStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
