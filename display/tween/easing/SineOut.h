/*
 * Declares a sine ease that slows towards its end.
 */
#pragma once
#include "display/tween/easing/Ease.h"

namespace tween::easing {

// sin(p * pi / 2).
class SineOut : public Ease {
 public:
  // Being constexpr lets the shared instance be defined constinit.
  constexpr SineOut() = default;
  float getRatio(float p) const override;
  static const SineOut instance;
  static const Ease* const ease;
  static const float _HALF_PI;
};

}  // namespace tween::easing
