#pragma once
#include "display/tween/easing/Ease.h"

namespace tween::easing {

// p itself; the five fields are one object.
class Linear : public Ease {
 public:
  constexpr Linear() : Ease(nullptr, 1, 0) {}
  static const Ease* const easeNone;
  static const Ease* const ease;
  static const Ease* const easeIn;
  static const Ease* const easeOut;
  static const Ease* const easeInOut;
};

}  // namespace tween::easing
