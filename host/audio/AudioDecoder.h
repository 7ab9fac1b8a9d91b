#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace host::audio {

class AudioClip;

// Turns the bytes of a sound file into a clip: RIFF/WAVE (PCM 8/16-bit or
// 32-bit float) or MPEG audio (through libmpg123, opened on first use).
// Outside input: anything else, anything damaged and anything past the
// limits is refused with a reason, never half-read.
class AudioDecoder {
 public:
  AudioDecoder() = delete;

  // Bigger files are refused before they are read.
  static constexpr std::size_t MAX_INPUT_BYTES = 32u << 20;
  // Longer sounds are refused; the longest demo track is a few seconds.
  static constexpr double MAX_DECODED_SECONDS = 600;
  static constexpr int MAX_CHANNELS = 2;

  // WAV or MPEG by the file's first bytes. Null with `error` set on refusal.
  static std::shared_ptr<AudioClip> decode(std::string_view bytes, const std::string& name,
                                           std::string* error = nullptr);
  static std::shared_ptr<AudioClip> decodeWav(std::string_view bytes, const std::string& name,
                                              std::string* error = nullptr);
  static std::shared_ptr<AudioClip> decodeMpeg(std::string_view bytes, const std::string& name,
                                               std::string* error = nullptr);
  static bool isWav(std::string_view bytes);
  // Whether libmpg123 could be opened (the reason in `error` otherwise).
  static bool mpegAvailable(std::string* error = nullptr);
};

}  // namespace host::audio
