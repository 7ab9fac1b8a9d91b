#pragma once
#include "display/tween/easing/Ease.h"

namespace tween::easing {

// Holder of the sine eases.
class Sine {
 public:
  static const Ease* const easeIn;
  static const Ease* const easeOut;
  static const Ease* const easeInOut;
};

}  // namespace tween::easing
