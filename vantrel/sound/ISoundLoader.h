#pragma once
#include <string>

#include "foundation/events/EventDispatcher.h"

namespace vantrel::sound {

// What the sound manager needs of the resource catalogue: make a packed
// sound playable, load and unload one music or jingle file, and tell when
// the loader has finished. The catalogue installs itself with
// SoundManager::setSoundLoader; without one, missing music stays silent.
class ISoundLoader {
 public:
  virtual ~ISoundLoader() = default;
  virtual void useSound(const std::string& id) = 0;
  virtual void addMusicSound(const std::string& id) = 0;
  virtual void unloadMusic(const std::string& id) = 0;
  virtual void addEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) = 0;
  virtual void removeEventListenerOnLoaderOnComplete(const foundation::events::EventListener& listener) = 0;
};

}  // namespace vantrel::sound
