/*
 * Builds a clip; _frames has to be initialised before _samples, whose initialiser moves away the
 * vector being counted.
 */
#include "host/audio/AudioClip.h"

namespace host::audio {

AudioClip::AudioClip(std::string name, int channels, int rate, Samples samples)
    : _name(std::move(name)),
      _channels(channels < 1 ? 1 : channels),
      _rate(rate),
      _frames(samples.size() / static_cast<std::size_t>(_channels)),
      _samples(std::make_shared<const Samples>(std::move(samples))) {}

}  // namespace host::audio
