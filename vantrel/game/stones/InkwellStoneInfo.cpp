#include "vantrel/game/stones/InkwellStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr InkwellStoneInfo::construct() { return std::make_shared<InkwellStoneInfo>(); }

bool InkwellStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
