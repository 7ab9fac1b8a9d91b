#include "vantrel/game/stones/RuneStoneInfo.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneType.h"

namespace vantrel::game::stones {

StoneInfoPtr RuneStoneInfo::construct() { return std::make_shared<RuneStoneInfo>(); }

bool RuneStoneInfo::isIndestructible() const {
  return _stone->getTotalLevel() == 1 && _stoneType->rune && _stone->getEscaped() == nullptr;
}

}  // namespace vantrel::game::stones
