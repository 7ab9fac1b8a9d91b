#pragma once
#include "display/tween/easing/Ease.h"

namespace tween::easing {

// Holder of the cubic eases (power 2).
class Power2 {
 public:
  static const Ease* const easeIn;
  static const Ease* const easeOut;
  static const Ease* const easeInOut;
};

}  // namespace tween::easing
