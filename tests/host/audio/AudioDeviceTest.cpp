/*
 * Plays clips through audio sources and checks what the device logs, mixes and reports as playing.
 * Most tests use the recording back-end, where no sound hardware pulls the mix: the test moves the
 * clock and asks for frames itself, so results are exact. The last two go through SDL, once with
 * its dummy driver and once with a driver that does not exist. The device's state is static and
 * shared by the tests, so the fixture resets it around each one.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <thread>
#include <vector>

#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "host/audio/AudioSource.h"

using host::audio::AudioClip;
using host::audio::AudioDevice;
using host::audio::AudioEvent;

namespace {

// With one value throughout, a mixed sample can be worked out by hand, whatever the position in
// the clip.
std::shared_ptr<AudioClip> constant(const char* name, std::int16_t value, std::size_t frames, int rate = 44100) {
  return std::make_shared<AudioClip>(name, 1, rate, AudioClip::Samples(frames, value));
}

// Each test starts on the recording back-end with a clock it moves itself.
class AudioDeviceTest : public ::testing::Test {
 protected:
  // The log outlives a test, so it is emptied here; otherwise counts of events would include those
  // of earlier tests.
  void SetUp() override {
    AudioDevice::close();
    AudioDevice::clearRecorded();
    AudioDevice::setClock([this] { return now; });
  }
  // The clock captures this fixture, so it must be taken away before the fixture is destroyed.
  void TearDown() override {
    AudioDevice::close();
    AudioDevice::setClock(nullptr);
  }
  // Samples are interleaved, so with two output channels frame n starts at index 2 * n. Each call
  // carries on where the last one stopped.
  std::vector<std::int16_t> mix(std::size_t frames) {
    std::vector<std::int16_t> out(frames * AudioDevice::OUTPUT_CHANNELS);
    AudioDevice::mix(out.data(), frames);
    return out;
  }
  double now = 0;
};

}  // namespace

TEST_F(AudioDeviceTest, RecordsWhatWasPlayedWhenAndHow) {
  auto music = AudioDevice::createSource();
  auto effects = AudioDevice::createSource();
  music->clip(constant("theme", 100, 44100));
  music->loop(true);
  music->volume(0.5f);
  music->play();
  now = 0.25;
  effects->volume(0.8f);
  effects->playOneShot(constant("click", 100, 441), 0.5f);
  now = 0.5;
  music->stop();
  // Setting a clip, loop or volume logs nothing; the two starts and the stop make the three
  // events.
  const auto events = AudioDevice::recorded();
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].kind, AudioEvent::Kind::Play);
  EXPECT_EQ(events[0].clip, "theme");
  EXPECT_TRUE(events[0].loop);
  EXPECT_FLOAT_EQ(events[0].volume, 0.5f);
  EXPECT_EQ(events[0].source, music->id());
  EXPECT_EQ(events[1].kind, AudioEvent::Kind::OneShot);
  EXPECT_DOUBLE_EQ(events[1].time, 0.25);
  // The logged volume is the source's times the shot's own: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(events[1].volume, 0.4f);
  EXPECT_FALSE(events[1].loop);
  EXPECT_EQ(events[2].kind, AudioEvent::Kind::Stop);
  EXPECT_EQ(events[2].source, music->id());
  EXPECT_FALSE(music->isPlaying());
}

TEST_F(AudioDeviceTest, PlayingStateFollowsTheClockWithoutADevice) {
  auto source = AudioDevice::createSource();
  source->clip(constant("short", 1, 4410));  // 0.1 s
  source->play();
  EXPECT_TRUE(source->isPlaying());
  // Nothing is mixed in this test, so the end of the sound can come from the clock alone: 4410
  // frames at 44100 last 0.1 s.
  now = 0.11;
  EXPECT_FALSE(source->isPlaying());
  source->loop(true);
  source->play();
  now = 100;
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioDeviceTest, MixesOverlappingOneShotsAtTheirVolumes) {
  auto source = AudioDevice::createSource();
  auto clip = constant("c", 1000, 4);
  source->playOneShot(clip, 1.0f);
  source->playOneShot(clip, 0.5f);
  // Six frames are asked of a clip of four: 1000 + 500 = 1500 up to index 7, the last of frame 3,
  // then silence from index 8.
  auto out = mix(6);
  // Both sound in the first four frames, on both output channels; then silence.
  EXPECT_EQ(out[0], 1500);
  EXPECT_EQ(out[1], 1500);
  EXPECT_EQ(out[6], 1500);
  EXPECT_EQ(out[8], 0);
  EXPECT_EQ(AudioDevice::activeVoices(), 0u);
  // Louder than full scale is clipped, not wrapped.
  for (int i = 0; i < 3; ++i) source->playOneShot(constant("loud", 20000, 2));
  // At full volume the three would sum to 60000, beyond what 16 bits hold.
  EXPECT_EQ(mix(1)[0], 32767);
}

TEST_F(AudioDeviceTest, SourceVolumeAppliesWhileSoundingAndLoopsWrap) {
  auto source = AudioDevice::createSource();
  source->clip(std::make_shared<AudioClip>("ramp", 1, 44100, AudioClip::Samples{100, 200}));
  source->loop(true);
  source->play();
  EXPECT_EQ(mix(3)[4], 100);  // frame 2 is frame 0 again
  source->volume(0.5f);
  EXPECT_EQ(mix(1)[0], 100);  // frame 3 = 200 at half volume
  // A volume above the range is clamped to 1, not refused.
  source->volume(7);
  EXPECT_FLOAT_EQ(source->volume(), 1.0f);
}

TEST_F(AudioDeviceTest, UnloadingAClipLetsItsPlaybackFinishAndLaterPlaysNothing) {
  auto source = AudioDevice::createSource();
  auto clip = constant("u", 500, 8);
  source->clip(clip);
  source->play();
  clip->unloadAudioData();
  EXPECT_FALSE(clip->loaded());
  EXPECT_DOUBLE_EQ(clip->length(), 8.0 / 44100);
  EXPECT_EQ(mix(1)[0], 500);
  // Seven frames of the first playback are still left here. The silence that follows shows that a
  // new play() replaces the old voice, and that the unloaded clip adds nothing, though the call is
  // still logged.
  source->play();
  EXPECT_EQ(mix(1)[0], 0);
  EXPECT_EQ(AudioDevice::recorded().back().clip, "u");
}

TEST_F(AudioDeviceTest, VoicesAreBoundedDroppingTheOldestOneShot) {
  auto source = AudioDevice::createSource();
  // A second long and never mixed here, so no voice ends by itself and the count shows the bound
  // alone.
  auto clip = constant("many", 1, 44100);
  for (std::size_t i = 0; i < AudioDevice::MAX_VOICES + 10; ++i) source->playOneShot(clip);
  EXPECT_EQ(AudioDevice::activeVoices(), AudioDevice::MAX_VOICES);
}

TEST_F(AudioDeviceTest, SdlDummyDriverPullsTheMix) {
  ::setenv("SDL_AUDIODRIVER", "dummy", 1);
  std::string error;
  if (!AudioDevice::openSdl(&error)) GTEST_SKIP() << error;
  EXPECT_EQ(AudioDevice::backend(), AudioDevice::Backend::Sdl);
  EXPECT_EQ(AudioDevice::driverName(), "dummy");
  auto source = AudioDevice::createSource();
  source->playOneShot(constant("tone", 1000, 441));
  // The tone is queued before this count is taken, so 2048 further frames are more than enough to
  // use up its 441. The device mixes on its own time, hence the wait of at most about two seconds.
  const auto start = AudioDevice::framesMixed();
  for (int i = 0; i < 200 && AudioDevice::framesMixed() < start + 2048; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  EXPECT_GE(AudioDevice::framesMixed(), start + 2048);
  // The device has consumed the short sound; nothing is recorded on it.
  EXPECT_EQ(AudioDevice::activeVoices(), 0u);
  EXPECT_TRUE(AudioDevice::recorded().empty());
  AudioDevice::close();
  EXPECT_EQ(AudioDevice::backend(), AudioDevice::Backend::Recording);
}

TEST_F(AudioDeviceTest, NoDeviceLeavesTheRecordingBackEnd) {
  ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  std::string error;
  EXPECT_FALSE(AudioDevice::openSdl(&error));
  EXPECT_FALSE(error.empty());
  // The bad driver name is still set, so the default way of opening must fail too and leave the
  // back-end as it was.
  EXPECT_FALSE(AudioDevice::openDefault());
  EXPECT_EQ(AudioDevice::backend(), AudioDevice::Backend::Recording);
  ::unsetenv("SDL_AUDIODRIVER");
}
