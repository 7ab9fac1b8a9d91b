#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundation/MemoryLog.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "support/DataFolderFixture.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/sound/ISoundLoader.h"
#include "vantrel/sound/SoundExt.h"
#include "vantrel/sound/SoundManager.h"

namespace soundtest {

using host::audio::AudioClip;
using host::audio::AudioDevice;
using host::audio::AudioEvent;

// A clip of that many seconds at 1000 frames a second.
inline std::shared_ptr<vantrel::sound::SoundExt> makeSound(const std::string& id, double seconds = 0.1) {
  return std::make_shared<vantrel::sound::SoundExt>(std::make_shared<AudioClip>(
      id, 1, 1000, AudioClip::Samples(static_cast<std::size_t>(seconds * 1000), 1000)));
}

// The catalogue's side as the manager uses it, recorded; a music request
// registers the track when `hasMusic` says so and then reports "complete".
class FakeLoader : public foundation::events::EventDispatcher, public vantrel::sound::ISoundLoader {
 public:
  void useSound(const std::string& id) override { used.push_back(id); }
  void addMusicSound(const std::string& id) override {
    requested.push_back(id);
    if (hasMusic) vantrel::loader::AssetManager::addSound(id, makeSound(id, 2));
    foundation::events::Event complete("complete");
    dispatchEvent(complete);
  }
  void unloadMusic(const std::string& id) override { unloaded.push_back(id); }
  void addEventListenerOnLoaderOnComplete(const foundation::events::EventListener& l) override {
    addEventListener("complete", l);
  }
  void removeEventListenerOnLoaderOnComplete(const foundation::events::EventListener& l) override {
    removeEventListener("complete", l);
  }
  bool hasMusic = true;
  std::vector<std::string> used, requested, unloaded;
};

// A data folder, the delayed-call clock on the fixture's juggler, the
// recording back-end on that clock, a fake catalogue and registered sounds
// that are forgotten afterwards.
class SoundTest : public testsupport::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    AudioDevice::close();
    AudioDevice::clearRecorded();
    AudioDevice::setClock([this] { return juggler.totalTime(); });
    vantrel::PlatformInfo::setGameRunType("canvas");
    vantrel::sound::SoundManager::setSoundLoader(&loader);
  }
  void TearDown() override {
    vantrel::sound::SoundManager::setSoundLoader(nullptr);
    for (const auto& id : registered) vantrel::loader::AssetManager::removeSound(id);
    vantrel::PlatformInfo::setGameRunType("canvas");
    AudioDevice::setClock(nullptr);
    DataFolderTest::TearDown();
  }
  std::shared_ptr<vantrel::sound::SoundExt> add(const std::string& id, double seconds = 0.1) {
    auto sound = makeSound(id, seconds);
    vantrel::loader::AssetManager::addSound(id, sound);
    registered.push_back(id);
    return sound;
  }
  // Whole frames of `seconds` until `total` has passed.
  void run(double total, float frame = 0.05f) {
    for (double t = 0; t < total - 1e-9; t += frame) step(frame);
  }
  static std::vector<AudioEvent> events(AudioEvent::Kind kind, const std::string& clip = {}) {
    std::vector<AudioEvent> out;
    for (const auto& e : AudioDevice::recorded())
      if (e.kind == kind && (clip.empty() || e.clip == clip)) out.push_back(e);
    return out;
  }
  // Whether a line logged since the test began holds the text.
  bool logged(const std::string& text) const {
    const auto& lines = foundation::MemoryLog::instance().lines();
    return std::any_of(lines.begin() + static_cast<std::ptrdiff_t>(std::min(logMark, lines.size())), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
  }
  std::size_t logMark = foundation::MemoryLog::instance().lines().size();

  FakeLoader loader;
  std::vector<std::string> registered;
};

}  // namespace soundtest
