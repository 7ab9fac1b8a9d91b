#include "vantrel/game/stones/PlateStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr PlateStoneInfo::construct() { return std::make_shared<PlateStoneInfo>(); }

bool PlateStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
