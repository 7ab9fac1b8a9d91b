#include "vantrel/game/stones/RandomStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr RandomStoneInfo::construct() { return std::make_shared<RandomStoneInfo>(); }

}  // namespace vantrel::game::stones
