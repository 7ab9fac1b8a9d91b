#include "vantrel/graphics/effects/TableEffects.h"

#include <cmath>

#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/sound/Sounds.h"

namespace vantrel::graphics::effects {

}  // namespace vantrel::graphics::effects
