#pragma once
#include <cstdint>
#include <string>

namespace vantrel::game::hero::state {

// One state's fixed description. Two descriptions are the same state only
// when they are the same object, even with the same label.
class StateDescription {
 public:
  StateDescription(std::string animationToPlay, const StateDescription* stateOnDestroy, bool repeat = false,
                   std::int32_t priority = 0, bool canBeQueued = false, bool repeatedFintished = true);
  StateDescription(const StateDescription&) = delete;
  StateDescription& operator=(const StateDescription&) = delete;

  std::string toString() const;

  const std::string animationToPlay;
  // Where a one-shot animation goes when it ends; none leaves the queue to decide.
  const StateDescription* const stateOnDestroy;
  const bool repeat;
  const std::int32_t priority;
  const bool canBeQueued;
  const bool repeatedFintished;
};

}  // namespace vantrel::game::hero::state
