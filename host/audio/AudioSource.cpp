/*
 * Forwards play, stop and query calls to AudioDevice under the source's id, handing over the
 * shared volume block so a later change reaches voices already sounding.
 */
#include "host/audio/AudioSource.h"

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"

namespace host::audio {

AudioSource::AudioSource(int id) : _id(id), _shared(std::make_shared<Shared>()) {}

AudioSource::~AudioSource() { AudioDevice::stopVoices(_id, false); }

void AudioSource::volume(float value) {
  if (!(value == value)) value = 0;  // NaN
  _shared->volume.store(value < 0 ? 0 : (value > 1 ? 1 : value), std::memory_order_relaxed);
}

void AudioSource::play() {
  // Stopping comes before the clip test, so play() with a null clip still ends what was sounding.
  AudioDevice::stopVoices(_id, false);
  if (_clip) AudioDevice::startVoice(*this, _shared, _clip, 1.0f, _loop, false);
}

void AudioSource::stop() { AudioDevice::stopVoices(_id, true); }

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale) {
  if (clip) AudioDevice::startVoice(*this, _shared, clip, volumeScale, false, true);
}

bool AudioSource::isPlaying() const { return AudioDevice::hasMainVoice(_id); }

}  // namespace host::audio
