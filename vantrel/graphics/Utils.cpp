#include "vantrel/graphics/Utils.h"

#include "display/animation/Juggler.h"

namespace vantrel::graphics {

double Utils::GetTimerSeconds() {
  const lumen::animation::Juggler* juggler = lumen::animation::Juggler::current();
  return juggler != nullptr ? juggler->totalTime() : 0.0;
}

}  // namespace vantrel::graphics
