// Reads arbitrary bytes as a sound file: the WAV reader and the MPEG decoder.
// Nothing may throw; a refusal is a null clip.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto clip = host::audio::AudioDecoder::decode(bytes, "fuzz", &error)) (void)clip->length();
  if (auto clip = host::audio::AudioDecoder::decodeWav(bytes, "fuzz", &error)) (void)clip->samples()->size();
  return 0;
}
