/*
 * Builds small sound files in memory and checks what the audio decoder makes of them. A WavSpec
 * describes one WAV, wav() turns it into bytes, and the tests vary its fields to get good and
 * broken input. Good input must come back as signed 16-bit samples with the right rate and
 * channels, and refused input must give no clip and an error text. The MPEG tests skip themselves
 * where the decoder reports MPEG as unavailable.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <random>
#include <string>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDecoder.h"

using host::audio::AudioDecoder;

namespace {

// Low byte first, as RIFF stores its numbers, whatever the byte order of the host.
void put16(std::string& out, unsigned v) {
  out += static_cast<char>(v & 0xff);
  out += static_cast<char>((v >> 8) & 0xff);
}
void put32(std::string& out, std::uint32_t v) {
  put16(out, v & 0xffff);
  put16(out, v >> 16);
}

// The defaults describe a valid 16-bit mono PCM header, so a test sets just the fields it is
// about. The data starts empty, which the decoder must refuse, so a good case has to fill it.
struct WavSpec {
  int format = 1;
  int channels = 1;
  std::uint32_t rate = 22050;
  int bits = 16;
  std::string data;
  bool withFormat = true;
  bool withData = true;
  // Written into the data chunk's size instead of the real one.
  std::int64_t claimedData = -1;
};

// The derived fields follow from the spec: 16-bit mono at 22050 gives 44100 bytes a second and 2
// bytes a frame. No pad byte follows data of odd length, so keep it even.
std::string wav(const WavSpec& s) {
  std::string body = "WAVE";
  if (s.withFormat) {
    body += "fmt ";
    put32(body, 16);
    put16(body, s.format);
    put16(body, s.channels);
    put32(body, s.rate);
    put32(body, s.rate * s.channels * s.bits / 8);
    put16(body, s.channels * s.bits / 8);
    put16(body, s.bits);
  }
  if (s.withData) {
    body += "data";
    // A claim changes this field alone; the bytes appended and the outer RIFF size stay real.
    put32(body, s.claimedData >= 0 ? static_cast<std::uint32_t>(s.claimedData) : s.data.size());
    body += s.data;
  }
  std::string out = "RIFF";
  put32(out, body.size());
  return out + body;
}

std::string pcm16(std::initializer_list<int> samples) {
  std::string out;
  // The casts keep a negative sample's two's complement bits: -2000 becomes 0xF830, written as 30
  // F8.
  for (int v : samples) put16(out, static_cast<std::uint16_t>(static_cast<std::int16_t>(v)));
  return out;
}

// Silent MPEG-1 layer III frames, 128 kbit/s, 44.1 kHz, mono: a header,
// empty side information and empty main data.
std::string silentMpeg(int frames) {
  std::string out;
  for (int i = 0; i < frames; ++i) {
    // A frame without padding takes 144 * 128000 / 44100 = 417 bytes, rounded down, and the next
    // header must start right after it.
    std::string frame(417, '\0');
    frame[0] = static_cast<char>(0xFF);
    frame[1] = static_cast<char>(0xFB);
    frame[2] = static_cast<char>(0x90);
    frame[3] = static_cast<char>(0xC0);
    out += frame;
  }
  return out;
}

}  // namespace

TEST(AudioDecoder, ReadsWavSamplesAsSigned16) {
  struct Case {
    const char* name;
    WavSpec spec;
    int channels;
    std::size_t frames;
    std::vector<std::int16_t> first;
  };
  WavSpec mono;
  mono.data = pcm16({1000, -2000, 32767});
  WavSpec eightBitStereo;
  eightBitStereo.bits = 8;
  eightBitStereo.channels = 2;
  // Unsigned 8-bit samples centre on 128, so 128 becomes 0, 255 becomes 127 << 8 and 0 becomes
  // -32768. Left and right alternate: four bytes are two frames.
  eightBitStereo.data = std::string{static_cast<char>(128), static_cast<char>(255), 0, static_cast<char>(128)};
  WavSpec real;
  real.format = 3;
  real.bits = 32;
  // 0.5 * 32767 is 16383.5 and 16383 is expected, so the fraction is dropped; 2.0 lies past full
  // scale and must clamp to 32767.
  for (float f : {0.5f, -1.0f, 2.0f}) {
    std::uint32_t w;
    std::memcpy(&w, &f, 4);
    put32(real.data, w);
  }
  WavSpec unfinished = mono;  // a writer that never filled the size in
  unfinished.claimedData = 0x7fffffff;
  const Case cases[] = {
      {"16-bit mono", mono, 1, 3, {1000, -2000, 32767}},
      {"8-bit stereo", eightBitStereo, 2, 2, {0, 127 << 8, -32768, 0}},
      {"float, clamped", real, 1, 3, {16383, -32767, 32767}},
      {"data size past the end", unfinished, 1, 3, {1000, -2000, 32767}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    auto clip = AudioDecoder::decode(wav(c.spec), "t.wav", &error);
    ASSERT_TRUE(clip) << error;
    EXPECT_EQ(clip->channels(), c.channels);
    EXPECT_EQ(clip->frames(), c.frames);
    EXPECT_EQ(clip->rate(), 22050);
    EXPECT_DOUBLE_EQ(clip->length(), static_cast<double>(c.frames) / 22050);
    const auto samples = clip->samples();
    ASSERT_GE(samples->size(), c.first.size());
    for (std::size_t i = 0; i < c.first.size(); ++i) EXPECT_EQ((*samples)[i], c.first[i]) << i;
  }
}

TEST(AudioDecoder, RefusesBrokenAndOversizedWav) {
  WavSpec ok;
  ok.data = pcm16({1, 2});
  auto with = [&](auto change) {
    WavSpec s = ok;
    change(s);
    return wav(s);
  };
  // The RIFF header takes 12 bytes and the chunk's name and size 8 more, so the cut leaves none of
  // the 16 bytes the chunk announces.
  std::string truncatedFormat = wav(ok).substr(0, 20);
  WavSpec tooLong;
  tooLong.rate = 1000;
  // One second past the limit, at 2 bytes a sample; the low rate keeps the buffer small.
  tooLong.data.assign(static_cast<std::size_t>(2 * 1000 * (AudioDecoder::MAX_DECODED_SECONDS + 1)), '\0');
  const std::pair<const char*, std::string> cases[] = {
      {"no format chunk", with([](WavSpec& s) { s.withFormat = false; })},
      {"no data chunk", with([](WavSpec& s) { s.withData = false; })},
      {"three channels", with([](WavSpec& s) { s.channels = 3; })},
      {"24-bit", with([](WavSpec& s) { s.bits = 24; })},
      {"compressed", with([](WavSpec& s) { s.format = 2; })},
      {"no rate", with([](WavSpec& s) { s.rate = 0; })},
      {"empty data", with([](WavSpec& s) { s.data.clear(); })},
      {"cut in the format chunk", truncatedFormat},
      {"longer than the limit", wav(tooLong)},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(AudioDecoder::decodeWav(bytes, "bad.wav", &error));
    EXPECT_EQ(error.rfind("bad.wav: ", 0), 0u) << error;
  }
}

TEST(AudioDecoder, DecodesMpegFrames) {
  std::string why;
  if (!AudioDecoder::mpegAvailable(&why)) GTEST_SKIP() << why;
  std::string error;
  auto clip = AudioDecoder::decode(silentMpeg(12), "silence.mp3", &error);
  ASSERT_TRUE(clip) << error;
  EXPECT_EQ(clip->rate(), 44100);
  EXPECT_EQ(clip->channels(), 1);
  // Twelve frames of 1152 samples make 13824; the lower bound lets the decoder drop up to four of
  // them.
  EXPECT_GE(clip->frames(), 8u * 1152);
  EXPECT_LE(clip->frames(), 12u * 1152);
}

TEST(AudioDecoder, RefusesGarbageAsMpeg) {
  std::string why;
  if (!AudioDecoder::mpegAvailable(&why)) GTEST_SKIP() << why;
  // The fixed seed gives the same noise on each run, so a failure can be repeated.
  std::mt19937 random(7);
  std::string noise(64 * 1024, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  const std::pair<const char*, std::string> cases[] = {
      {"empty", ""},
      {"text", std::string(4000, 'x') + "this is no sound"},
      {"zeros", std::string(10000, '\0')},
      {"random bytes", noise},
      {"a lone header", silentMpeg(1).substr(0, 4)},
      {"RIFF without WAVE body", "RIFF\x04\0\0\0WAVE"},
      {"over the input limit", std::string(AudioDecoder::MAX_INPUT_BYTES + 1, '\0')},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    std::string error;
    EXPECT_FALSE(AudioDecoder::decode(bytes, "junk.mp3", &error));
    EXPECT_FALSE(error.empty());
  }
}
