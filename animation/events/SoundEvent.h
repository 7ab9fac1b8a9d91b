/*
 * An event that carries a sound string in a public field, empty until it is set.
 */
#pragma once
#include <string>

#include "animation/events/RigEvent.h"

namespace rig::events {

class SoundEvent : public RigEvent {
 public:
  static constexpr const char* SOUND = "sound";

  explicit SoundEvent(std::string type, bool cancelable = false) : RigEvent(std::move(type), cancelable) {}

  std::string sound;
};

}  // namespace rig::events
