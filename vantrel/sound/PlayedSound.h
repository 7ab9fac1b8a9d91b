/*
 * Pairs a jingle's id with its sound in one shared object, whose pointer identity separates
 * repeated plays.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"

namespace vantrel::sound {

class SoundExt;

// One jingle that is sounding.
class PlayedSound : public foundation::Object {
 public:
  PlayedSound(std::string id, std::shared_ptr<SoundExt> sound) : id(std::move(id)), sound(std::move(sound)) {}
  std::string id;
  std::shared_ptr<SoundExt> sound;
};

}  // namespace vantrel::sound
