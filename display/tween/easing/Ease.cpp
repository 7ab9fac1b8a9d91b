/*
 * Evaluates a base ease at one progress value.
 */
#include "display/tween/easing/Ease.h"

namespace tween::easing {

const float Ease::_baseParams[4] = {0, 0, 1, 1};

float Ease::getRatio(float p) const {
  // A set function wins; type and power are then ignored.
  if (_func) return _func(p);
  return typePowerRatio(_type, _power, p);
}

}  // namespace tween::easing
