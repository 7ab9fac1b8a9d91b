#pragma once

namespace vantrel::graphics::wrapperAnimators {

// Whatever moves a stone's view now (a fall, the shuffle, a conveyor).
class IWrapperAnimator {
 public:
  virtual ~IWrapperAnimator() = default;
  // Ends the animation at once, leaving the view where it would end.
  virtual void finish() = 0;
};

}  // namespace vantrel::graphics::wrapperAnimators
