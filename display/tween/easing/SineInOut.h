/*
 * Declares a sine ease that is slow at both ends.
 */
#pragma once
#include "display/tween/easing/Ease.h"

namespace tween::easing {

// -0.5 * (cos(pi * p) - 1).
class SineInOut : public Ease {
 public:
  // Being constexpr lets the shared instance be defined constinit.
  constexpr SineInOut() = default;
  float getRatio(float p) const override;
  static const SineInOut instance;
  static const Ease* const ease;
};

}  // namespace tween::easing
