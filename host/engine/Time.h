#pragma once
#include <cstdint>

namespace host::engine {

// The frame clock. The headless back-end advances it by what the caller asks;
// the window advances it by the measured frame time (at most MAX_DELTA).
class Time {
 public:
  static constexpr double MAX_DELTA = 0.25;
  // The gap between two event timestamps of one frame.
  static constexpr double EVENT_STEP = 0.001;

  // Seconds of the current frame.
  float deltaTime() const { return static_cast<float>(_delta); }
  // Seconds since the scene was loaded, at the start of this frame.
  double time() const { return _time; }
  std::uint64_t frameCount() const { return _frames; }
  // A timestamp for an input event of this frame: the frame's time, advanced
  // by EVENT_STEP per event so that no two events ever share a timestamp.
  double nextEventTimestamp();

  // Back-end side: starts a frame that lasts `delta` seconds.
  void advance(double delta);

 private:
  double _delta = 0;
  double _time = 0;
  double _lastStamp = -1;
  std::uint64_t _frames = 0;
};

}  // namespace host::engine
