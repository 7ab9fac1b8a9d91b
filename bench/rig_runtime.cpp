// 100 fast armatures of 20 bones and 20 slots stepped once per frame, and the
// heap allocations of a warm frame (counted by the replaced operator new).
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>
#include <memory>
#include <new>
#include <sstream>
#include <string>
#include <vector>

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

// A chain of 20 bones, one slot each with two displays; every bone turns and
// moves over four keys, every slot fades and switches its display.
std::string source() {
  std::ostringstream s;
  s << "skeleton bench frameRate=30\narmature a\n";
  for (int i = 0; i < 20; ++i) {
    s << "bone b" << i;
    if (i > 0) s << " parent=b" << i - 1;
    s << "\n";
  }
  s << "skin default\n";
  for (int i = 0; i < 20; ++i) {
    s << "slot b" << i << " parent=b" << i << " z=" << i << "\n";
    s << "display d" << i << " type=image\ndisplay e" << i << " type=image\n";
  }
  s << "animation play duration=40 loop=0\n";
  for (int i = 0; i < 20; ++i) {
    s << "timeline b" << i << "\n";
    for (int k = 0; k < 4; ++k) {
      s << "key duration=10 x=" << (k * 3 + i) << " skX=" << k * 10 << " skY=" << k * 10
        << " displayIndex=" << (k % 2) << " aM=" << (100 - k * 10) << "\n";
    }
  }
  return s.str();
}

std::shared_ptr<rig::objects::RigData> data() {
  static std::shared_ptr<rig::objects::RigData> parsed = [] {
    const auto encoded = contenttools::encodeSkeleton(contenttools::parseRigSource(source(), "bench"), {});
    host::zlib::AmfCompressedInput input(encoded);
    return rig::objects::ObjectDataParserAmf::parseSkeletonDataInput(input);
  }();
  return parsed;
}

std::shared_ptr<FastArmature> build() {
  auto armatureData = data()->armatureDataList()[0];
  armatureData->setSkinData(std::nullopt);
  auto armature = std::make_shared<FastArmature>(nullptr);
  armature->setArmatureData(armatureData);
  armature->animation()->setAnimationDataList(armatureData->animationDataList());
  armature->animation()->setAnimationDataObj(armatureData->animationDataObj());
  armature->buildFastBones(nullptr);
  armature->initSlotList(armatureData->slotDataList().size());
  animtest::addSlotsFromData<NullSlot>(*armature, *armatureData);
  armature->animation()->gotoAndPlay("play", 0);
  return armature;
}

void BM_LiveFrame(benchmark::State& state) {
  std::vector<std::shared_ptr<FastArmature>> armatures;
  for (int i = 0; i < 100; ++i) armatures.push_back(build());
  for (int f = 0; f < 120; ++f) {
    for (auto& a : armatures) a->advanceTime(1.0f / 60);  // warm up
  }
  long allocations = 0;
  long frames = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    for (auto& a : armatures) a->advanceTime(1.0f / 60);
    allocations += testsupport::allocations.load() - before;
    ++frames;
  }
  state.counters["allocs_per_frame"] = static_cast<double>(allocations) / static_cast<double>(frames);
}
BENCHMARK(BM_LiveFrame)->Unit(benchmark::kMicrosecond);

void BM_SwitchAnimation(benchmark::State& state) {
  auto armature = build();
  armature->animation()->gotoAndPlay("play", 0);  // warm the pool
  long allocations = 0;
  long switches = 0;
  for (auto _ : state) {
    const long before = testsupport::allocations.load();
    armature->resetAnimation();
    armature->animation()->gotoAndPlay("play", 0);
    allocations += testsupport::allocations.load() - before;
    ++switches;
  }
  state.counters["allocs_per_switch"] = static_cast<double>(allocations) / static_cast<double>(switches);
}
BENCHMARK(BM_SwitchAnimation)->Unit(benchmark::kMicrosecond);

}  // namespace
