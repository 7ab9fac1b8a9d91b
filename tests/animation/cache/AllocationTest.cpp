// Warm frames and animation switches, live and from a frame cache, allocate
// nothing once the pool of timeline states is warm.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/fast/FastArmature.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "animation/support/AmfBytes.h"
#include "animation/support/CacheFixture.h"
#include "support/CountingAllocator.h"

namespace {

using testsupport::allocations;

// Warms up four armatures, then counts allocations over plain frames and over animation switches,
// first live and then from a frame cache. The counter is read before and after each stretch, so
// setup is left out. Both animations must be played before counting starts, because timeline
// states are created when the pool has none to give.
const char* kSource = R"(skeleton t frameRate=24
armature a
bone root
bone arm parent=root
bone hand parent=arm
skin default
slot arm parent=arm z=0
display one type=image
display two type=image
slot hand parent=hand z=1
display three type=image
animation wave duration=24 loop=0
timeline root
key duration=24
timeline arm
key duration=12 x=0 skX=10 skY=10 displayIndex=0 aM=100
key duration=12 x=20 skX=-10 skY=-10 displayIndex=1 aM=40
timeline hand
key duration=12 y=0 rM=50
key duration=12 y=8 rM=100
animation nod duration=12 loop=0
timeline root
key duration=12
timeline arm
key duration=6 y=0
key duration=6 y=5 displayIndex=1
timeline hand
key duration=12 x=3
)";

TEST(RigAllocation, WarmFramesAndSwitchesAllocateNothing) {
  auto data = amftest::parseSource(kSource);
  auto armatureData = data->armatureDataList()[0];
  armatureData->setSkinData(std::nullopt);
  // Cached from an armature of its own; the four under test only bind to the result.
  auto manager = cachetest::build(armatureData)->enableAnimationCache(30, nullptr, false);
  for (const bool cached : {false, true}) {
    SCOPED_TRACE(cached ? "cached" : "live");
    std::vector<std::shared_ptr<rig::fast::FastArmature>> armatures;
    for (int i = 0; i < 4; ++i) {
      armatures.push_back(cachetest::build(armatureData));
      if (cached) {
        // The armature is bound to the cache before caching is switched on.
        manager->bindCacheUserArmature(armatures.back().get());
        armatures.back()->setEnableCache(true);
      }
      // Every armature through both animations: the pool holds their states.
      for (const char* name : {"wave", "nod", "wave"}) armatures.back()->animation()->gotoAndPlay(name, 0);
      // Sets the armatures 0.1 s apart, so they do not all cross keys in the same frame.
      armatures.back()->advanceTime(0.1f * static_cast<float>(i));
    }
    long before = allocations.load();
    // 90 steps of 1/60 s make 1.5 s, enough to carry the one-second wave past its end and into
    // another pass.
    for (int f = 0; f < 90; ++f) {
      for (auto& a : armatures) a->advanceTime(1.0f / 60);
    }
    EXPECT_EQ(allocations.load() - before, 0) << "warm frames";
    before = allocations.load();
    for (int k = 0; k < 10; ++k) {
      for (auto& a : armatures) {
        // Warm-up ended on "wave", so starting with "nod" makes each of the ten rounds a real
        // change.
        a->animation()->gotoAndPlay(k % 2 == 0 ? "nod" : "wave", 0);
        a->advanceTime(1.0f / 60);
      }
    }
    EXPECT_EQ(allocations.load() - before, 0) << "switches";
    // Confirms the round ran in the intended mode; otherwise the cached round could pass by
    // playing live.
    EXPECT_EQ(armatures[0]->animation()->lastAnimationState()->isUseCache(), cached);
  }
}

}  // namespace
