/*
 * Tells listeners what happened to an animation state: the type string says which change, and the
 * sender fills in animationState after construction.
 */
#pragma once
#include <string>

#include "animation/events/RigEvent.h"

namespace rig::core {
class BaseAnimationState;
}

namespace rig::events {

class AnimationEvent : public RigEvent {
 public:
  static constexpr const char* FADE_IN = "fadeIn";
  static constexpr const char* FADE_OUT = "fadeOut";
  static constexpr const char* START = "start";
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* LOOP_COMPLETE = "loopComplete";
  static constexpr const char* FADE_IN_COMPLETE = "fadeInComplete";
  static constexpr const char* FADE_OUT_COMPLETE = "fadeOutComplete";
  // The same string as FADE_IN, so the two names share their listeners.
  static const char* MOVEMENT_CHANGE() { return FADE_IN; }

  explicit AnimationEvent(std::string type, bool cancelable = false) : RigEvent(std::move(type), cancelable) {}

  virtual std::string movementID() const { return animationName(); }
  virtual std::string animationName() const;

  // Borrowed, not owned: the name must not be asked for after the state is gone.
  core::BaseAnimationState* animationState = nullptr;
};

}  // namespace rig::events
