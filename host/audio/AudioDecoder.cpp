/*
 * Turns the bytes of a sound file into an AudioClip of interleaved 16-bit samples. decode() looks
 * at the header and hands the bytes to the WAV chunk walker or to the libmpg123 loop; both check
 * format, channel count, rate and duration before they build the clip. Each refusal goes through
 * refuse(), which gives a null clip and a reason, so samples gathered up to that point are dropped
 * with the local vector.
 */
#include "host/audio/AudioDecoder.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/Mpg123Library.h"

namespace host::audio {

namespace {

// Returns null so that callers can refuse in one return statement; the reason is lost when the
// caller passed no error string.
std::shared_ptr<AudioClip> refuse(std::string* error, const std::string& name, const std::string& why) {
  if (error) *error = name + ": " + why;
  return nullptr;
}

// Assembled byte by byte, so it works at any alignment and on any host byte order: 44 AC 00 00
// gives 44100.
std::uint32_t le32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | p[1] << 8); }

bool plausibleRate(long rate) { return rate >= 1000 && rate <= 192000; }

// The limit is in frames, so it grows with the rate: 44100 Hz allows 44100 * 600 = 26460000
// frames.
std::size_t maxFrames(long rate) { return static_cast<std::size_t>(rate * AudioDecoder::MAX_DECODED_SECONDS); }

std::string limitText() {
  return "longer than " + std::to_string(static_cast<int>(AudioDecoder::MAX_DECODED_SECONDS)) + " s";
}

}  // namespace

// The size field in bytes 4 to 7 is not looked at, so a wrong one does not matter here.
bool AudioDecoder::isWav(std::string_view bytes) {
  return bytes.size() >= 12 && bytes.compare(0, 4, "RIFF") == 0 && bytes.compare(8, 4, "WAVE") == 0;
}

std::shared_ptr<AudioClip> AudioDecoder::decode(std::string_view bytes, const std::string& name, std::string* error) {
  if (bytes.size() > MAX_INPUT_BYTES)
    return refuse(error, name, "file over " + std::to_string(MAX_INPUT_BYTES >> 20) + " MiB");
  if (isWav(bytes)) return decodeWav(bytes, name, error);
  return decodeMpeg(bytes, name, error);
}

std::shared_ptr<AudioClip> AudioDecoder::decodeWav(std::string_view bytes, const std::string& name,
                                                   std::string* error) {
  // Checked again because this function can be called without going through decode().
  if (bytes.size() > MAX_INPUT_BYTES)
    return refuse(error, name, "file over " + std::to_string(MAX_INPUT_BYTES >> 20) + " MiB");
  if (!isWav(bytes)) return refuse(error, name, "not a RIFF/WAVE file");
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const std::size_t size = bytes.size();
  int format = 0, channels = 0, bits = 0;
  long rate = 0;
  const unsigned char* pcm = nullptr;
  std::size_t pcmBytes = 0;
  // Chunks begin after the 12 bytes of RIFF, size and WAVE.
  std::size_t at = 12;
  while (at + 8 <= size) {
    const std::uint32_t chunk = le32(data + at + 4);
    const unsigned char* body = data + at + 8;
    // Cannot wrap below zero, because the loop condition guarantees the 8 header bytes.
    const std::size_t room = size - at - 8;
    if (std::memcmp(data + at, "fmt ", 4) == 0) {
      if (chunk < 16 || chunk > room) return refuse(error, name, "broken format chunk");
      format = le16(body);
      channels = le16(body + 2);
      rate = static_cast<long>(le32(body + 4));
      bits = le16(body + 14);
      // The extensible form names the real format in its sub-format's first two bytes.
      if (format == 0xFFFE) {
        if (chunk < 40) return refuse(error, name, "broken format chunk");
        format = le16(body + 24);
      }
    } else if (std::memcmp(data + at, "data", 4) == 0) {
      pcm = body;
      // A writer that never went back to fill the size leaves it too big.
      pcmBytes = chunk > room ? room : chunk;
      // The walk ends at the first data chunk, so a format chunk placed after it is not seen and
      // the file is refused below.
      break;
    }
    if (chunk > room) return refuse(error, name, "chunk runs past the end");
    // Chunks are padded to an even length: a 5-byte chunk advances by 8 + 5 + 1 = 14.
    at += 8 + chunk + (chunk & 1);
  }
  if (format == 0) return refuse(error, name, "no format chunk");
  if (!pcm) return refuse(error, name, "no data chunk");
  // Format 1 is integer PCM and format 3 is IEEE float.
  const bool integer = format == 1 && (bits == 8 || bits == 16);
  const bool real = format == 3 && bits == 32;
  if (!integer && !real) return refuse(error, name, "unsupported sample format");
  if (channels < 1 || channels > MAX_CHANNELS) return refuse(error, name, "unsupported channel count");
  if (!plausibleRate(rate)) return refuse(error, name, "unsupported sample rate");
  // The checks above keep this divisor from being zero. For 16-bit stereo it is 4, so 10 data
  // bytes make 2 frames and the last 2 bytes are ignored.
  const std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
  const std::size_t frames = pcmBytes / frameBytes;
  if (frames == 0) return refuse(error, name, "no samples");
  if (frames > maxFrames(rate)) return refuse(error, name, limitText());
  AudioClip::Samples samples(frames * channels);
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (bits == 8) {
      // 8-bit WAV samples are unsigned around 128: 0 becomes -32768, 128 becomes 0 and 255 becomes
      // 32512.
      samples[i] = static_cast<std::int16_t>((static_cast<int>(pcm[i]) - 128) << 8);
    } else if (bits == 16) {
      samples[i] = static_cast<std::int16_t>(le16(pcm + 2 * i));
    } else {
      const std::uint32_t word = le32(pcm + 4 * i);
      float f;
      std::memcpy(&f, &word, sizeof f);
      // NaN would pass through both comparisons of the clamp, and converting it to an integer is
      // undefined.
      if (!(f == f)) f = 0;  // NaN
      f = f > 1 ? 1 : (f < -1 ? -1 : f);
      samples[i] = static_cast<std::int16_t>(f * 32767.0f);
    }
  }
  return std::make_shared<AudioClip>(name, channels, static_cast<int>(rate), std::move(samples));
}

bool AudioDecoder::mpegAvailable(std::string* error) {
  const Mpg123Library& lib = Mpg123Library::get();
  if (!lib.ok() && error) *error = lib.error();
  return lib.ok();
}

std::shared_ptr<AudioClip> AudioDecoder::decodeMpeg(std::string_view bytes, const std::string& name,
                                                    std::string* error) {
  if (bytes.size() > MAX_INPUT_BYTES)
    return refuse(error, name, "file over " + std::to_string(MAX_INPUT_BYTES >> 20) + " MiB");
  if (bytes.empty()) return refuse(error, name, "empty file");
  const Mpg123Library& lib = Mpg123Library::get();
  if (!lib.ok()) return refuse(error, name, lib.error());
  Mpg123Library::Decoder decoder(lib);
  if (!decoder.open()) return refuse(error, name, "cannot start the MPEG decoder");
  if (!decoder.feed(bytes)) return refuse(error, name, "the MPEG decoder refused the data");
  AudioClip::Samples samples;
  long rate = 0;
  int channels = 0;
  std::vector<unsigned char> buffer(32768);
  for (;;) {
    std::size_t done = 0;
    const Mpg123Library::Step step = decoder.read(buffer.data(), buffer.size(), &done);
    // No continue here: the same step may also carry samples, which are then stored under the
    // format just read.
    if (step == Mpg123Library::Step::Format) {
      long r = 0;
      int c = 0;
      decoder.format(&r, &c);
      // One stream, one format: a change half-way is no file of ours.
      if ((rate && r != rate) || (channels && c != channels)) return refuse(error, name, "the format changes mid-stream");
      if (!plausibleRate(r) || c < 1 || c > MAX_CHANNELS) return refuse(error, name, "unsupported MPEG format");
      rate = r;
      channels = c;
    }
    if (done) {
      // rate and channels are set together, so this check also protects the division by channels
      // below.
      if (!rate) return refuse(error, name, "samples before a format");
      const std::size_t count = done / 2;
      const std::size_t old = samples.size();
      // Tested before the resize, so a small file that decodes to a very long sound cannot make
      // the vector grow past the limit.
      if ((old + count) / channels > maxFrames(rate)) return refuse(error, name, limitText());
      samples.resize(old + count);
      std::memcpy(samples.data() + old, buffer.data(), count * 2);
    }
    // End and Error are tested after the copy, so samples delivered along with the End step are
    // kept.
    if (step == Mpg123Library::Step::End) break;
    if (step == Mpg123Library::Step::Error) return refuse(error, name, "not MPEG audio (" + decoder.errorText() + ")");
  }
  if (!rate || samples.size() < static_cast<std::size_t>(channels))
    return refuse(error, name, "not MPEG audio (no frame decoded)");
  // Cuts an incomplete last frame: 7 stereo samples become 6.
  samples.resize(samples.size() - samples.size() % channels);
  return std::make_shared<AudioClip>(name, channels, static_cast<int>(rate), std::move(samples));
}

}  // namespace host::audio
