#include "vantrel/game/stones/EmptyNetStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr EmptyNetStoneInfo::construct() { return std::make_shared<EmptyNetStoneInfo>(); }

bool EmptyNetStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
