#pragma once
#include <string>

namespace vantrel::graphics::gfx {

// A request to play a named extra animation on a stone visual.
struct PlayAnimationData {
  PlayAnimationData(std::string animId_, float delay_, bool single = false)
      : animId(std::move(animId_)), delay(delay_), singleInQueue(single) {}

  std::string animId;
  float delay = 0;
  // A visual that queues requests keeps at most one with this animId.
  bool singleInQueue = false;
  // Set by a queueing visual when it starts the request.
  bool played = false;
};

}  // namespace vantrel::graphics::gfx
