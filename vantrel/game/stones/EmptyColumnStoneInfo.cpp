#include "vantrel/game/stones/EmptyColumnStoneInfo.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::stones {

StoneInfoPtr EmptyColumnStoneInfo::construct() { return std::make_shared<EmptyColumnStoneInfo>(); }

int EmptyColumnStoneInfo::getLevel() const { return 0; }

bool EmptyColumnStoneInfo::isDestroyed() const { return false; }

bool EmptyColumnStoneInfo::isMovable() const { return false; }

bool EmptyColumnStoneInfo::availableMarkExplode() const { return _stone->netLevel > 0; }

}  // namespace vantrel::game::stones
