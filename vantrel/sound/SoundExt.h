#pragma once
#include <memory>

#include "foundation/Object.h"

namespace host::audio {
class AudioClip;
}

namespace vantrel::sound {

// One loaded sound: the host's clip, its length and the release of its
// data. Whether it is sounding is not tracked.
class SoundExt : public foundation::Object {
 public:
  SoundExt() = default;
  explicit SoundExt(std::shared_ptr<host::audio::AudioClip> clip) : mSound(std::move(clip)) {}
  ~SoundExt() override = default;
  std::string className() const override { return "com.tramlo.vantrel.sound.SoundExt"; }

  const std::shared_ptr<host::audio::AudioClip>& clip() const { return mSound; }
  // Seconds; 0 without a clip.
  virtual double soundLength() const;
  // Unloads the clip's audio data; what is sounding plays on.
  virtual void dispose();
  bool isPlaying() const { return false; }

 private:
  std::shared_ptr<host::audio::AudioClip> mSound;
};

}  // namespace vantrel::sound
