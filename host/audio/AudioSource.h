#pragma once
#include <atomic>
#include <memory>

namespace host::audio {

class AudioClip;

// One sound channel: a clip with a volume and a loop flag, played from the
// start and stopped, plus one-shot clips that overlap on it. Made by
// AudioDevice::createSource; main thread only.
class AudioSource {
 public:
  // The part the mixer reads while the source plays.
  struct Shared {
    std::atomic<float> volume{1.0f};
  };

  explicit AudioSource(int id);
  ~AudioSource();
  AudioSource(const AudioSource&) = delete;
  AudioSource& operator=(const AudioSource&) = delete;

  int id() const { return _id; }
  float volume() const { return _shared->volume.load(std::memory_order_relaxed); }
  // Clamped to 0..1; applies at once to what is sounding.
  void volume(float value);
  const std::shared_ptr<AudioClip>& clip() const { return _clip; }
  void clip(std::shared_ptr<AudioClip> value) { _clip = std::move(value); }
  bool loop() const { return _loop; }
  void loop(bool value) { _loop = value; }

  // The clip from its start (what this source played before stops).
  void play();
  // Everything this source plays, one-shots included.
  void stop();
  // Once, at volume × scale, over whatever else sounds.
  void playOneShot(const std::shared_ptr<AudioClip>& clip, float volumeScale = 1.0f);
  bool isPlaying() const;

 private:
  int _id;
  std::shared_ptr<Shared> _shared;
  std::shared_ptr<AudioClip> _clip;
  bool _loop = false;
};

}  // namespace host::audio
