#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace host::audio {

// Decoded sound: interleaved signed 16-bit frames of one or two channels.
// The samples are shared with whatever plays them, so unloading a clip
// that is still sounding lets that playback finish.
class AudioClip {
 public:
  using Samples = std::vector<std::int16_t>;

  AudioClip(std::string name, int channels, int rate, Samples samples);

  const std::string& name() const { return _name; }
  int channels() const { return _channels; }
  int rate() const { return _rate; }
  std::size_t frames() const { return _frames; }
  // Seconds; kept after the data is unloaded.
  double length() const { return _rate > 0 ? static_cast<double>(_frames) / _rate : 0.0; }
  bool loaded() const { return _samples != nullptr; }
  // The samples, none once unloaded.
  std::shared_ptr<const Samples> samples() const { return _samples; }
  void unloadAudioData() { _samples.reset(); }

 private:
  std::string _name;
  int _channels;
  int _rate;
  std::size_t _frames;
  std::shared_ptr<const Samples> _samples;
};

}  // namespace host::audio
