#include "vantrel/graphics/Utils.h"

#include <cmath>

#include "display/animation/Juggler.h"
#include "foundation/geom/Point.h"

namespace vantrel::graphics {

double Utils::GetTimerSeconds() {
  const lumen::animation::Juggler* juggler = lumen::animation::Juggler::current();
  return juggler != nullptr ? juggler->totalTime() : 0.0;
}

float Utils::getAngle(const foundation::geom::Point& a, const foundation::geom::Point& b) {
  return std::atan2(b.y - a.y, b.x - a.x);
}

}  // namespace vantrel::graphics
