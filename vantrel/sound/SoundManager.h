#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::sound {

// Sounds and music by id. So far it plays nothing and only remembers the
// last music asked for; the playback back-end comes with the resources.
class SoundManager : public foundation::Object {
 public:
  SoundManager();
  ~SoundManager() override;

  virtual void playMusic(const std::string& id, bool loop = false);
  // Plays the sound once when sounds are on; nothing plays yet.
  virtual void playSound(const std::string& /*id*/) {}
  virtual void playJingle(const std::string& /*id*/) {}
  const std::string& lastMusic() const { return _lastMusic; }

 private:
  std::string _lastMusic;
};

}  // namespace vantrel::sound
