#pragma once

namespace vantrel::graphics {

class Utils {
 public:
  // Seconds on the display clock that drives the level (the current
  // juggler's accumulated time), 0 without one. Never the wall clock: what
  // is timed with it must replay the same way headless and in a window.
  static double GetTimerSeconds();
};

}  // namespace vantrel::graphics
