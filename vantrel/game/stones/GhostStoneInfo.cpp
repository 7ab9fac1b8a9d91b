#include "vantrel/game/stones/GhostStoneInfo.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::stones {

StoneInfoPtr GhostStoneInfo::construct() { return std::make_shared<GhostStoneInfo>(); }

bool GhostStoneInfo::isIndestructible() const { return _stone->getLevel() > 1; }

bool GhostStoneInfo::isMovable() const { return false; }

}  // namespace vantrel::game::stones
