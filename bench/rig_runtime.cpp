// 100 fast armatures of 20 bones and 20 slots stepped once per frame, posed
// live from their timelines and played from one shared frame cache, with the
// heap allocations of a warm frame and of an animation switch (counted by the
// replaced operator new). Each armature starts at its own seeded point of
// the animation, so that the 100 do not pose the same frame.
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <random>
#include <string>
#include <vector>

#include "ChainRig.h"
#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/ObjectDataParserAmf.h"
#include "animation/objects/RigData.h"
#include "animation/objects/SlotData.h"
#include "content/tools/rig/RigEncoder.h"
#include "content/tools/rig/RigSource.h"
#include "host/zlib/AmfCompressedInput.h"
#include "tests/animation/support/SlotsFromData.h"
#include "tests/support/CountingAllocator.h"


namespace {

using rig::fast::FastArmature;
using rig::fast::FastSlot;

constexpr int kArmatures = 100;
constexpr float kFrame = 1.0f / 60;
// The board view's cache rate on devices with more than 512 MB.
constexpr int kCacheRate = 60;

// A display slot that does no display work: the runtime's own cost.
class NullSlot : public FastSlot {
 public:
  void updateDisplay(const std::shared_ptr<foundation::Object>&) override {}
  std::int32_t getDisplayIndex() const override { return 0; }
  void addDisplayToContainer(lumen::display::DisplayObject*, std::int32_t) override {}
  void removeDisplayFromContainer() override {}
  void updateTransform() override {}
  void updateDisplayVisible(bool) override {}
  void updateDisplayBlendMode(const std::string&) override {}
};

std::shared_ptr<rig::objects::RigData> data() {
  static std::shared_ptr<rig::objects::RigData> parsed = [] {
    const auto source = contenttools::parseRigSource(benchsupport::chainRigSource(false, true), "bench");
    const auto encoded = contenttools::encodeSkeleton(source, {});
    host::zlib::AmfCompressedInput input(encoded);
    auto rigData = rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(input);
    rigData->armatureDataList()[0]->setSkinData(std::nullopt);
    return rigData;
  }();
  return parsed;
}

std::shared_ptr<FastArmature> build() {
  auto armatureData = data()->armatureDataList()[0];
  auto armature = std::make_shared<FastArmature>(nullptr);
  armature->setArmatureData(armatureData);
  armature->animation()->setAnimationDataList(armatureData->animationDataList());
  armature->animation()->setAnimationDataObj(armatureData->animationDataObj());
  armature->buildFastBones(nullptr);
  armature->initSlotList(armatureData->slotDataList().size());
  animtest::addSlotsFromData<NullSlot>(*armature, *armatureData);
  armature->advanceTime(0);
  return armature;
}

// Recorded once, as the graphics factory does for the first armature of a key.
std::shared_ptr<rig::cache::BaseAnimationCacheManager> manager() {
  static std::shared_ptr<rig::cache::BaseAnimationCacheManager> recorded =
      build()->enableAnimationCache(kCacheRate, nullptr, false);
  return recorded;
}

// kArmatures playing "play", live or from the shared cache, each at its own
// point of the loop, then warmed for two seconds.
std::vector<std::shared_ptr<FastArmature>> scene(bool cached) {
  std::mt19937 random(20);
  std::uniform_int_distribution<int> offset(0, 79);
  std::vector<std::shared_ptr<FastArmature>> armatures;
  for (int i = 0; i < kArmatures; ++i) {
    auto armature = build();
    if (cached) {
      manager()->bindCacheUserArmature(armature.get());
      armature->setEnableCache(true);
    }
    armature->animation()->gotoAndPlay("play", 0);
    armature->advanceTime(static_cast<float>(offset(random)) * kFrame);
    armatures.push_back(std::move(armature));
  }
  for (int f = 0; f < 120; ++f) {
    for (auto& a : armatures) a->advanceTime(kFrame);
  }
  return armatures;
}

void stepFrames(benchmark::State& state, bool cached) {
  auto armatures = scene(cached);
  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    for (auto& a : armatures) a->advanceTime(kFrame);
    allocations += testsupport::allocations.load() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}

void BM_LiveFrame(benchmark::State& state) { stepFrames(state, false); }
BENCHMARK(BM_LiveFrame)->Unit(benchmark::kMicrosecond);

void BM_CachedFrame(benchmark::State& state) { stepFrames(state, true); }
BENCHMARK(BM_CachedFrame)->Unit(benchmark::kMicrosecond);

// One armature going back and forth between two animations, after a first
// round that warms the pool of timeline states.
void switchAnimations(benchmark::State& state, bool cached) {
  auto armature = build();
  if (cached) {
    manager()->bindCacheUserArmature(armature.get());
    armature->setEnableCache(true);
  }
  for (const char* name : {"play", "sway", "play"}) armature->animation()->gotoAndPlay(name, 0);
  long allocations = 0;
  long switches = 0;
  bool sway = true;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    armature->animation()->gotoAndPlay(sway ? "sway" : "play", 0);
    armature->advanceTime(kFrame);
    allocations += testsupport::allocations.load() - before;
    sway = !sway;
    ++switches;
  }
  state.counters["allocs_per_switch"] = static_cast<double>(allocations) / static_cast<double>(switches);
}

void BM_SwitchAnimation(benchmark::State& state) { switchAnimations(state, false); }
BENCHMARK(BM_SwitchAnimation)->Unit(benchmark::kMicrosecond);

void BM_SwitchCachedAnimation(benchmark::State& state) { switchAnimations(state, true); }
BENCHMARK(BM_SwitchCachedAnimation)->Unit(benchmark::kMicrosecond);

// Recording both animations of one armature at the cache rate: what the
// first armature of a key costs once.
void BM_RecordCache(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto generator = build();
    state.ResumeTiming();
    benchmark::DoNotOptimize(generator->enableAnimationCache(kCacheRate, nullptr, false));
  }
}
BENCHMARK(BM_RecordCache)->Unit(benchmark::kMicrosecond);

}  // namespace
