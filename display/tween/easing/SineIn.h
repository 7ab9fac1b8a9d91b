/*
 * Declares a sine ease whose curve lives in its getRatio override.
 */
#pragma once
#include "display/tween/easing/Ease.h"

namespace tween::easing {

// 1 - cos(p * pi / 2).
class SineIn : public Ease {
 public:
  // The base's type stays 0, so type and power do not describe this curve.
  constexpr SineIn() = default;
  float getRatio(float p) const override;
  static const SineIn instance;
  static const Ease* const ease;
  static const float _HALF_PI;
};

}  // namespace tween::easing
