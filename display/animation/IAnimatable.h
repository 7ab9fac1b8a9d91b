#pragma once

namespace lumen::animation {

// Anything the display clock advances once per displayed frame.
class IAnimatable {
 public:
  virtual ~IAnimatable() = default;
  // Seconds of the frame, already scaled by the global time scale.
  virtual void advanceTime(float time) = 0;
};

}  // namespace lumen::animation
