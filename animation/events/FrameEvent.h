/*
 * An event whose payload sits in public fields: the label starts empty and both pointers start
 * null until someone sets them.
 */
#pragma once
#include <string>

#include "animation/events/RigEvent.h"

namespace rig::core {
class BaseAnimationState;
}
namespace rig::fast {
class FastBone;
}

namespace rig::events {

class FrameEvent : public RigEvent {
 public:
  static constexpr const char* ANIMATION_FRAME_EVENT = "animationFrameEvent";
  static constexpr const char* BONE_FRAME_EVENT = "boneFrameEvent";
  // Returns the ANIMATION_FRAME_EVENT string itself, so both names reach the same listeners.
  static const char* MOVEMENT_FRAME_EVENT() { return ANIMATION_FRAME_EVENT; }

  explicit FrameEvent(std::string type, bool cancelable = false) : RigEvent(std::move(type), cancelable) {}

  std::string frameLabel;
  // Bone frame events only.
  fast::FastBone* bone = nullptr;
  // Not owned, like the bone.
  core::BaseAnimationState* animationState = nullptr;
};

}  // namespace rig::events
