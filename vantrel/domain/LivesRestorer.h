#pragma once

namespace vantrel::domain {

// Once a second: gives back the lives refilled since the last restoration,
// reports the seconds to the next life and ends expired unlimited lives.
class LivesRestorer {
 public:
  LivesRestorer() = delete;
  static void onTimerTick(float frameTime = 0);
};

}  // namespace vantrel::domain
