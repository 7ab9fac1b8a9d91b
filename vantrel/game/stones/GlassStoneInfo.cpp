#include "vantrel/game/stones/GlassStoneInfo.h"

namespace vantrel::game::stones {

StoneInfoPtr GlassStoneInfo::construct() { return std::make_shared<GlassStoneInfo>(); }

}  // namespace vantrel::game::stones
