#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/AudioSource.h"

namespace host::audio {

class AudioClip;

// What one source was asked to play or stop, as the recording back-end
// keeps it.
struct AudioEvent {
  enum class Kind { Play, OneShot, Stop };
  Kind kind = Kind::Play;
  int source = 0;
  std::string clip;
  // The device clock when asked.
  double time = 0;
  // The volume it started at (source volume × one-shot scale).
  float volume = 0;
  bool loop = false;
};

// The process-wide sound output and our own mixer. Until a device is opened
// the back-end is the recording one: nothing is heard, every play and stop
// is kept for tests. openDefault() tries SDL's audio (SDL_AUDIODRIVER picks
// the driver, "dummy" where there is no sound card) and stays silent, with
// one log line, when no device opens. SDL2 is opened only then.
class AudioDevice {
 public:
  AudioDevice() = delete;

  enum class Backend { Recording, Sdl };

  // Voices sounding at once; past it the oldest one-shot is dropped.
  static constexpr std::size_t MAX_VOICES = 64;
  // Events the recording back-end keeps; older ones go first.
  static constexpr std::size_t MAX_RECORDED = 10000;
  static constexpr int OUTPUT_RATE = 44100;
  static constexpr int OUTPUT_CHANNELS = 2;

  static std::shared_ptr<AudioSource> createSource();

  static Backend backend();
  // True when an SDL device plays; `error` says why not otherwise.
  static bool openSdl(std::string* error = nullptr);
  // openSdl, or one line on the "Sound" channel and silence.
  static bool openDefault();
  // Back to the recording back-end; voices stop.
  static void close();
  // The driver's name ("pulseaudio", "dummy" ...), empty while recording.
  static std::string driverName();

  // Recording back-end.
  static std::vector<AudioEvent> recorded();
  static void clearRecorded();
  // The clock the events and the recording back-end's playing state follow
  // (seconds); none: a steady clock from the first use.
  static void setClock(std::function<double()> clock);
  static double now();

  // Mixes `frames` frames of interleaved signed 16-bit stereo at
  // OUTPUT_RATE into out; the device's callback. Tests of the mixer call it
  // on the recording back-end.
  static void mix(std::int16_t* out, std::size_t frames);
  static std::uint64_t framesMixed();
  static std::size_t activeVoices();

  // AudioSource's side.
  static void startVoice(const AudioSource& source, const std::shared_ptr<AudioSource::Shared>& shared,
                         const std::shared_ptr<AudioClip>& clip, float scale, bool loop, bool oneShot);
  static void stopVoices(int source, bool recorded);
  static bool hasMainVoice(int source);
};

}  // namespace host::audio
