#pragma once
#include <memory>

#include "display/tween/easing/Ease.h"

namespace tween::easing {

// Back (overshoot) eases; the overshoot s is 1.70158 unless configured.
class BackIn : public Ease {
 public:
  constexpr explicit BackIn(float overshoot = 1.70158f) : Ease(overshoot, 0) {}
  float getRatio(float p) const override;
  // A new ease of this class with the overshoot; this one is unchanged.
  virtual std::shared_ptr<Ease> config(float overshoot = 1.70158f) const;
  static const BackIn* const ease;
};

class BackOut : public Ease {
 public:
  constexpr explicit BackOut(float overshoot = 1.70158f) : Ease(overshoot, 0) {}
  float getRatio(float p) const override;
  virtual std::shared_ptr<Ease> config(float overshoot = 1.70158f) const;
  static const BackOut* const ease;
};

class BackInOut : public Ease {
 public:
  constexpr explicit BackInOut(float overshoot = 1.70158f) : Ease(overshoot, overshoot * 1.525f) {}
  float getRatio(float p) const override;
  virtual std::shared_ptr<Ease> config(float overshoot = 1.70158f) const;
  static const BackInOut* const ease;
};

// Holder of the back eases.
class Back {
 public:
  static const Ease* const easeIn;
  static const Ease* const easeOut;
  static const Ease* const easeInOut;
};

}  // namespace tween::easing
