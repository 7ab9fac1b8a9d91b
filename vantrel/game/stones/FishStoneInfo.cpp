#include "vantrel/game/stones/FishStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr FishStoneInfo::construct() { return std::make_shared<FishStoneInfo>(); }

bool FishStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
