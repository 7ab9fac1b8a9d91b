/*
 * Looks up an event's animation name in its state when asked, giving an empty string without one.
 */
#include "animation/events/AnimationEvent.h"

#include "animation/core/BaseAnimationState.h"

namespace rig::events {

std::string AnimationEvent::animationName() const {
  return animationState != nullptr ? animationState->name() : std::string();
}

}  // namespace rig::events
