#pragma once
#include <memory>

#include "foundation/Object.h"

namespace host::audio {
class AudioSource;
}

namespace vantrel::sound {

// One host sound source; tweens fade it through its property "volume".
class ChanellWrapper : public foundation::Object {
 public:
  explicit ChanellWrapper(std::shared_ptr<host::audio::AudioSource> source);
  std::string className() const override { return "com.tramlo.vantrel.sound.ChanellWrapper"; }

  float volume() const;
  void volume(float value);

  std::shared_ptr<host::audio::AudioSource> source;
};

}  // namespace vantrel::sound
