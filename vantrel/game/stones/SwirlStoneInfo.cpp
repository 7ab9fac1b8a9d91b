#include "vantrel/game/stones/SwirlStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr SwirlStoneInfo::construct() { return std::make_shared<SwirlStoneInfo>(); }

bool SwirlStoneInfo::isBarrier() const { return true; }

}  // namespace vantrel::game::stones
