#pragma once
#include <memory>

#include "display/tween/easing/Ease.h"

namespace tween::easing {

// A back (overshoot) ease (uses s x 1.525); the overshoot s is 1.70158 unless configured.
class BackInOut : public Ease {
 public:
  constexpr explicit BackInOut(float overshoot = 1.70158f) : Ease(overshoot, overshoot * 1.525f) {}
  float getRatio(float p) const override;
  // A new ease of this class with the overshoot; this one is unchanged.
  virtual std::shared_ptr<Ease> config(float overshoot = 1.70158f) const;
  static const BackInOut instance;
  static const BackInOut* const ease;
};

}  // namespace tween::easing
