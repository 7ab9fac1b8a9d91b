#include "vantrel/game/stones/CraftStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr CraftStoneInfo::construct() { return std::make_shared<CraftStoneInfo>(); }

}  // namespace vantrel::game::stones
