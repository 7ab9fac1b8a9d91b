#pragma once

namespace lumen::events {

// The phase names of a touch; constants only.
class TouchPhase {
 public:
  TouchPhase() = delete;
  static constexpr const char* HOVER = "hover";
  static constexpr const char* BEGAN = "began";
  static constexpr const char* MOVED = "moved";
  static constexpr const char* STATIONARY = "stationary";
  static constexpr const char* ENDED = "ended";
};

}  // namespace lumen::events
