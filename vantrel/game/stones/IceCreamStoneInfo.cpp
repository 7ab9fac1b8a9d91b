#include "vantrel/game/stones/IceCreamStoneInfo.h"

#include "vantrel/game/StoneType.h"

namespace vantrel::game::stones {

StoneInfoPtr IceCreamStoneInfo::construct() { return std::make_shared<IceCreamStoneInfo>(); }

const StoneType* IceCreamStoneInfo::relativeStoneType() const { return StoneType::ICE_CREAM; }

}  // namespace vantrel::game::stones
