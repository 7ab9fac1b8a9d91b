// A burst of identical sound requests in one frame, as a big cascade makes
// them: 1000 requests for one id and the frame's tick, which plays it once.
// The id changes every frame, drawn by a seeded generator from the board's
// most used sounds (some ids are longer than a short string holds).
// Counters: playbacks per frame (the target is 1); the target time is under
// 100 microseconds per frame. The mobile case also pushes back the sound's
// unload on each request.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "foundation/Object.h"
#include "host/audio/AudioClip.h"
#include "host/audio/AudioDevice.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/IAssetWrapper.h"
#include "vantrel/loader/resourceDecoders/SoundDecoder.h"
#include "vantrel/sound/ISoundLoader.h"
#include "vantrel/sound/SoundExt.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/sound/Sounds.h"

namespace {

using vantrel::sound::Sounds;

std::shared_ptr<vantrel::sound::SoundExt> sound(const std::string& id) {
  return std::make_shared<vantrel::sound::SoundExt>(
      std::make_shared<host::audio::AudioClip>(id, 1, 22050, host::audio::AudioClip::Samples(2205, 100)));
}

// Sounds on without touching the preferences.
class BenchSounds : public vantrel::sound::SoundManager {
 public:
  BenchSounds(bool mobile) {
    _soundEnable = true;
    _isMobile = mobile;
    updateTickListener();
  }
};

// A built-in pack in memory.
class Pack : public foundation::Object, public vantrel::loader::IAssetWrapper {
 public:
  void dispose() override {}
  bool hasFile(std::string_view) const override { return true; }
  std::string getText(std::string_view) const override { return {}; }
  std::vector<std::string> getFileList() const override {
    std::vector<std::string> names;
    for (const char* id : Sounds::FIELD_MOST_USED) names.push_back(std::string(id) + ".mp3");
    return names;
  }
  std::string getBytes(std::string_view) const override { return {}; }
  void getBitmapData(std::string_view, const BitmapCallback& callback) const override { callback(nullptr); }
  std::shared_ptr<vantrel::sound::SoundExt> getSound(std::string_view path) const override {
    return sound(std::string(path));
  }
};

class DecoderLoader : public foundation::events::EventDispatcher, public vantrel::sound::ISoundLoader {
 public:
  explicit DecoderLoader(vantrel::loader::resourceDecoders::SoundDecoder& d) : decoder(d) {}
  void useSound(const std::string& id) override { decoder.useSound(id); }
  void addMusicSound(const std::string&) override {}
  void unloadMusic(const std::string& id) override { decoder.clearSoundLib(id); }
  void addEventListenerOnLoaderOnComplete(const foundation::events::EventListener&) override {}
  void removeEventListenerOnLoaderOnComplete(const foundation::events::EventListener&) override {}
  vantrel::loader::resourceDecoders::SoundDecoder& decoder;
};

void burst(benchmark::State& state, bool mobile) {
  tween::Tween::destroy();
  lumen::animation::Juggler juggler;
  lumen::animation::Juggler::setCurrent(&juggler);
  host::audio::AudioDevice::setClock([&juggler] { return juggler.totalTime(); });
  vantrel::loader::resourceDecoders::SoundDecoder decoder({}, mobile);
  DecoderLoader loader(decoder);
  if (mobile) {
    decoder.decode(foundation::Value(std::make_shared<Pack>()), "field_core_sounds.zip");
    vantrel::sound::SoundManager::setSoundLoader(&loader);
  } else {
    for (const char* id : Sounds::FIELD_MOST_USED) vantrel::loader::AssetManager::addSound(id, sound(id));
  }
  {
    BenchSounds sounds(mobile);
    std::mt19937 random(20261230);
    std::uniform_int_distribution<std::size_t> pick(0, Sounds::FIELD_MOST_USED.size() - 1);
    host::audio::AudioDevice::clearRecorded();
    long frames = 0;
    for (auto _ : state) {
      const char* id = Sounds::FIELD_MOST_USED[pick(random)];
      for (int i = 0; i < 1000; ++i) sounds.playSound(id);
      juggler.advanceTime(static_cast<float>(vantrel::sound::SoundManager::PLAY_INTERVAL));
      ++frames;
    }
    long plays = 0;
    for (const auto& e : host::audio::AudioDevice::recorded())
      if (e.kind == host::audio::AudioEvent::Kind::OneShot) ++plays;
    // The record keeps the last MAX_RECORDED events.
    const long counted = std::min<long>(frames, static_cast<long>(host::audio::AudioDevice::MAX_RECORDED));
    state.counters["playbacks_per_frame"] = counted ? static_cast<double>(plays) / static_cast<double>(counted) : 0;
  }
  vantrel::sound::SoundManager::setSoundLoader(nullptr);
  for (const char* id : Sounds::FIELD_MOST_USED) vantrel::loader::AssetManager::removeSound(id);
  decoder.clearSoundLib("field_core_sounds.zip");
  host::audio::AudioDevice::setClock(nullptr);
  tween::Tween::destroy();
  lumen::animation::Juggler::setCurrent(nullptr);
}

void BM_ThousandIdenticalRequests(benchmark::State& state) { burst(state, false); }
void BM_ThousandIdenticalRequestsMobile(benchmark::State& state) { burst(state, true); }

}  // namespace

BENCHMARK(BM_ThousandIdenticalRequests)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ThousandIdenticalRequestsMobile)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
