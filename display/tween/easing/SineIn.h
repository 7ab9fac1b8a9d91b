#pragma once
#include "display/tween/easing/Ease.h"

namespace tween::easing {

class SineIn : public Ease {
 public:
  constexpr SineIn() = default;
  float getRatio(float p) const override;
  static const Ease* const ease;
  static const float _HALF_PI;
};

class SineOut : public Ease {
 public:
  constexpr SineOut() = default;
  float getRatio(float p) const override;
  static const Ease* const ease;
  static const float _HALF_PI;
};

class SineInOut : public Ease {
 public:
  constexpr SineInOut() = default;
  float getRatio(float p) const override;
  static const Ease* const ease;
};

// Holder of the sine eases.
class Sine {
 public:
  static const Ease* const easeIn;
  static const Ease* const easeOut;
  static const Ease* const easeInOut;
};

}  // namespace tween::easing
