#pragma once
#include <memory>

#include "display/tween/easing/Ease.h"

namespace tween::easing {

// A back (overshoot) ease; the overshoot s is 1.70158 unless configured.
class BackOut : public Ease {
 public:
  constexpr explicit BackOut(float overshoot = 1.70158f) : Ease(overshoot, 0) {}
  float getRatio(float p) const override;
  // A new ease of this class with the overshoot; this one is unchanged.
  virtual std::shared_ptr<Ease> config(float overshoot = 1.70158f) const;
  static const BackOut instance;
  static const BackOut* const ease;
};

}  // namespace tween::easing
