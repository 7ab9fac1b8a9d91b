/*
 * Fills a state's fixed fields once, at construction, taking over the label text but holding
 * `stateOnDestroy` as a bare pointer, so the description it points to must stay alive while it is
 * followed.
 */
#include "vantrel/game/hero/state/StateDescription.h"

#include <utility>

namespace vantrel::game::hero::state {

StateDescription::StateDescription(std::string animationToPlay_, const StateDescription* stateOnDestroy_, bool repeat_,
                                   std::int32_t priority_, bool canBeQueued_, bool repeatedFintished_)
    : animationToPlay(std::move(animationToPlay_)),
      stateOnDestroy(stateOnDestroy_),
      repeat(repeat_),
      priority(priority_),
      canBeQueued(canBeQueued_),
      repeatedFintished(repeatedFintished_) {}

std::string StateDescription::toString() const { return "State[" + animationToPlay + "]"; }

}  // namespace vantrel::game::hero::state
