#include "vantrel/game/LandingFlag.h"

namespace vantrel::game {

long LandingFlag::_set = 0;

}  // namespace vantrel::game
