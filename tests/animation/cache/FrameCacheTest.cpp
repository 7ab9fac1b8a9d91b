// Frame caches of a small encoder-written armature: what is recorded, what
// cached play shows, and the cases where there is nothing to show.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "animation/cache/AnimationCache.h"
#include "animation/cache/AnimationCacheManager.h"
#include "animation/cache/BaseAnimationCacheManager.h"
#include "animation/cache/ISlotCacheGenerator.h"
#include "animation/cache/SlotFrameCache.h"
#include "animation/cache/SlotTimelineCache.h"
#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/events/AnimationEvent.h"
#include "animation/fast/FastAnimationState.h"
#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "animation/objects/AnimationData.h"
#include "animation/objects/ArmatureData.h"
#include "animation/objects/RigData.h"
#include "animation/support/AmfBytes.h"
#include "animation/support/CacheFixture.h"
#include "display/events/Event.h"
#include "foundation/Callback.h"
#include "foundation/errors/ArgumentError.h"

namespace {

using rig::cache::AnimationCache;
using rig::cache::SlotFrameCache;
using rig::cache::SlotTimelineCache;
using rig::fast::FastArmature;
using rig::fast::FastSlot;
using rig::objects::ColorTransformLite;

// "move" lasts 1 s at 24 frames a second and moves the arm 24 along x;
// the still bone has no track in it. The one-key animations tint the arm.
const char* kSource = R"(skeleton t frameRate=24
armature a
bone root
bone arm parent=root
bone still parent=root
skin default
slot arm parent=arm z=0
display one type=image
display two type=image
slot still parent=still z=1
display three type=image
animation move duration=24 loop=1
timeline root
key duration=24
timeline arm
key duration=12 x=0 displayIndex=0
key duration=12 x=24 displayIndex=1
animation half duration=12
timeline arm
key duration=12 aM=50
animation red duration=12
timeline arm
key duration=12 rM=50 aM=50
animation bright duration=12
timeline arm
key duration=12 aM=150
animation flat duration=12
timeline arm
key duration=12 x=7
)";

// Parsed data for one test. Each test makes its own, which lets some of them change a duration or
// a scale without touching the others. The order of the fields matters: armatureData is
// initialised from data, so data has to be declared first.
struct Rig {
  std::shared_ptr<rig::objects::RigData> data = amftest::parseSource(kSource);
  std::shared_ptr<rig::objects::ArmatureData> armatureData = data->armatureDataList()[0];
  Rig() { armatureData->setSkinData(std::nullopt); }
  // Gives a new armature on each call, all built on the same armatureData. Generator and users are
  // therefore separate objects with equal slots and bones.
  std::shared_ptr<FastArmature> armature(int displayType = 0) const { return cachetest::build(armatureData, displayType); }
};

// Returns a reference to the recorded frame itself, not a copy, so tests can compare addresses to
// prove that a slot shows this very frame. The slot must have a timeline cache in the animation,
// as there is no null check; an index past the end throws from at().
const SlotFrameCache& frameOf(const AnimationCache& cache, const std::string& slot, std::size_t i) {
  return *cache.getSlotTimelineCache(slot)->frameCacheList.at(i)->asSlotFrame();
}

// Casts down to the class that has frameNum and the slot timelines. A name without a cache stays
// null through the cast.
std::shared_ptr<AnimationCache> frames(const rig::cache::BaseAnimationCacheManager& manager, const std::string& name) {
  return std::dynamic_pointer_cast<AnimationCache>(manager.getAnimationCache(name));
}

TEST(FrameCache, OneSecondAtTwentyFourFramesEndsOnTheEndOrTheStartPose) {
  Rig rig;
  for (const bool loop : {false, true}) {
    SCOPED_TRACE(loop ? "loop" : "once");
    auto generator = rig.armature();
    const std::vector<std::string> names{"move"};
    auto manager = generator->enableAnimationCache(24, &names, loop);
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(generator->enableCache());
    // The manager lets go of its generator once recording ends. Other tests here record from a
    // temporary armature and go on using the manager after it.
    EXPECT_EQ(manager->cacheGeneratorArmature, nullptr);
    EXPECT_EQ(generator->animation()->animationCacheManager(), manager);
    auto cache = frames(*manager, "move");
    ASSERT_NE(cache, nullptr);
    EXPECT_EQ(cache->frameNum, 24);
    ASSERT_EQ(cache->getSlotTimelineCache("arm")->frameCacheList.size(), 24u);
    // The first frame is one interval in: 1/24 of the way to x 24 over half a second.
    EXPECT_NEAR(frameOf(*cache, "arm", 0).globalTransformMatrix.tx, 2, 0.05);
    // Frame 23 is 24 intervals in, exactly 1 s, which is the end of the animation. Played once it
    // holds the last key, x 24 and display 1; looped, the same time wraps to the start, x 0 and
    // display 0.
    EXPECT_NEAR(frameOf(*cache, "arm", 23).globalTransformMatrix.tx, loop ? 0 : 24, 0.1);
    EXPECT_EQ(frameOf(*cache, "arm", 23).displayIndex, loop ? 0 : 1);
    // Recording leaves the generator stopped and dispatching again.
    EXPECT_FALSE(generator->animation()->isPlaying());
    EXPECT_TRUE(generator->enableEventDispatch());
  }
}

TEST(FrameCache, SlotsGetCachesOnlyWhereTheAnimationMovesTheirBone) {
  Rig rig;
  // Called without a manager or a generator: this lays out the slot caches from the data alone and
  // records nothing.
  auto cache = AnimationCache::initWithAnimationData(*rig.armatureData->getAnimationData("move"), *rig.armatureData);
  EXPECT_EQ(cache->name, "move");
  // "move" has tracks for root and arm, but no slot hangs on root, so the arm's is the one cache
  // made.
  ASSERT_EQ(cache->slotTimelineCacheList.size(), 1u);
  EXPECT_EQ(cache->slotTimelineCacheList[0]->name, "arm");
  EXPECT_EQ(cache->getSlotTimelineCache("still"), nullptr);
}

TEST(FrameCache, FrameRateZeroTakesTheFirstAnimationsAndTypesPickTheManager) {
  Rig rig;
  for (int displayType : {0, 1}) {
    auto manager = rig::cache::BaseAnimationCacheManager::initWithArmatureData(rig.armatureData, 0, displayType);
    EXPECT_NE(dynamic_cast<rig::cache::AnimationCacheManager*>(manager.get()), nullptr);
    // Rate 0 is a request for the data's own rate, here 24 from the source's first line. The 12
    // passed further down is kept as given.
    EXPECT_FLOAT_EQ(manager->frameRate, 24);
    EXPECT_EQ(manager->armatureData, rig.armatureData);
    // A new manager holds no caches; they are made by name or all together. The source has five
    // animations, so five entries are expected after initAllAnimationCache.
    EXPECT_TRUE(manager->animationCacheDic.empty());
    manager->initAllAnimationCache();
    EXPECT_EQ(manager->animationCacheDic.size(), rig.armatureData->animationDataList().size());
  }
  auto manager = rig::cache::BaseAnimationCacheManager::initWithArmatureData(rig.armatureData, 12, 0);
  EXPECT_FLOAT_EQ(manager->frameRate, 12);
  manager->initAnimationCache("nothing");  // logged, nothing made
  EXPECT_TRUE(manager->animationCacheDic.empty());
  EXPECT_EQ(manager->getAnimationCache("nothing"), nullptr);
  // Nothing to record: no manager, and the armature keeps posing live.
  auto still = std::make_shared<rig::objects::ArmatureData>();
  EXPECT_THROW(rig::cache::BaseAnimationCacheManager::initWithArmatureData(still, 24, 0), foundation::errors::ArgumentError);
  auto armature = std::make_shared<FastArmature>(nullptr);
  armature->setArmatureData(still);
  // The same empty data that makes the manager's factory throw gives a plain null here, so callers
  // of the armature test the result instead of catching.
  EXPECT_EQ(armature->enableAnimationCache(24, nullptr, false), nullptr);
  EXPECT_FALSE(armature->enableCache());
}

// A generator slot as the recording sees it.
class Generator : public rig::cache::ISlotCacheGenerator {
 public:
  const std::string& name() const override { return _name; }
  foundation::geom::Matrix* globalTransformMatrix() const override { return &matrix; }
  const ColorTransformLite& colorTransform() const override { return color; }
  std::int32_t displayIndex() const override { return index; }
  bool colorChanged() const override { return changed; }
  std::string _name = "g";
  // Mutable because the interface's const getter hands out a pointer to a matrix that can be
  // written.
  mutable foundation::geom::Matrix matrix;
  ColorTransformLite color;
  std::int32_t index = 0;
  // Decides whether a colour is recorded at all: while false, the value in color is ignored.
  bool changed = false;
};

TEST(FrameCache, ColoursShareTheAlphaTableOrKeepTheirOwn) {
  struct Case {
    ColorTransformLite color;
    bool changed;
    int sharedEntry;  // −1: own copy; −2: no colour
  };
  // The table index is alpha in hundredths, so 0.5 gives entry 50. Alpha is held to 0 to 1 first:
  // 1.5 gives 100, while −0.5 and NaN give 0. A red of 0.5 cannot be expressed by the table and
  // needs its own copy, and an unchanged colour records nothing even with alpha 0.5.
  const Case cases[] = {
      {{0.5f, 1, 1, 1}, true, 50},  {{1, 1, 1, 1}, true, 100},   {{0, 1, 1, 1}, true, 0},
      {{1.5f, 1, 1, 1}, true, 100},  // past the table: shown as alpha 1
      {{-0.5f, 1, 1, 1}, true, 0},   {{NAN, 1, 1, 1}, true, 0},  {{0.5f, 0.5f, 1, 1}, true, -1},
      {{0.5f, 1, 1, 1}, false, -2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.color.alphaMultiplier);
    // Declared before the timeline, which keeps a bare pointer to it, so the generator is
    // destroyed after the timeline.
    Generator generator;
    generator.color = c.color;
    generator.changed = c.changed;
    generator.matrix.setTo(1, 2, 3, 4, 5, 6);
    generator.index = 1;
    SlotTimelineCache timeline;
    timeline.cacheGenerator = &generator;
    // Makes two empty places. addFrame takes an index and fills that place rather than appending,
    // which is why place 0 is still null after frame 1 has been added.
    timeline.initChacheList(2);
    timeline.addFrame(1);
    timeline.addFrame(2);  // past the list: ignored
    EXPECT_EQ(timeline.frameCacheList[0], nullptr);
    const SlotFrameCache& frame = *timeline.frameCacheList[1]->asSlotFrame();
    EXPECT_EQ(frame.globalTransformMatrix, generator.matrix);
    EXPECT_EQ(frame.displayIndex, 1);
    if (c.sharedEntry == -2) {
      EXPECT_EQ(frame.colorTransform, nullptr);
    } else if (c.sharedEntry == -1) {
      ASSERT_NE(frame.colorTransform, nullptr);
      EXPECT_FLOAT_EQ(frame.colorTransform->redMultiplier, 0.5f);
      // Compares addresses: an own copy must not be one of the shared entries, since writing a
      // tint there would reach every frame using that entry.
      for (const auto& entry : SlotTimelineCache::ALPHA_CACHE()) EXPECT_NE(frame.colorTransform, entry);
    } else {
      EXPECT_EQ(frame.colorTransform, SlotTimelineCache::ALPHA_CACHE()[static_cast<std::size_t>(c.sharedEntry)]);
    }
  }
  // Entry i holds alpha i / 100 and leaves the colour multipliers at 1.
  EXPECT_FLOAT_EQ(SlotTimelineCache::ALPHA_CACHE()[37]->alphaMultiplier, 0.37f);
  EXPECT_FLOAT_EQ(SlotTimelineCache::ALPHA_CACHE()[37]->blueMultiplier, 1);
}

TEST(FrameCache, FrameForProgress) {
  AnimationCache cache;
  struct Case {
    int frames;
    float progress;
    int frame;
  };
  // The frame is int((frames − 1) × progress), held to the list: 23 × 0.5 = 11.5 gives 11, and 1.5
  // gives the last, 23. Negative and NaN progress give 0. An empty cache gives 0 too, although it
  // has no frame 0, so frameNum has to be checked before the result is used as an index.
  const Case cases[] = {{24, 0, 0}, {24, 0.5f, 11}, {24, 1, 23}, {24, 1.5f, 23}, {24, -1, 0},
                        {24, NAN, 0}, {1, 0.7f, 0},  {0, 0.5f, 0}};
  for (const Case& c : cases) {
    cache.frameNum = c.frames;
    EXPECT_EQ(cache.update(c.progress), c.frame) << c.frames << " frames at " << c.progress;
  }
}

TEST(FrameCache, CachedPlayShowsTheRecordedFramesAndSkipsTheBones) {
  Rig rig;
  auto generator = rig.armature();
  auto manager = generator->enableAnimationCache(24, nullptr, false);
  auto cache = frames(*manager, "move");
  auto user = rig.armature();
  // Binding gives the armature its manager and setEnableCache lets it use it. Cached play needs
  // both; an armature with the flag but no manager plays live.
  manager->bindCacheUserArmature(user.get());
  user->setEnableCache(true);
  auto* state = static_cast<rig::fast::FastAnimationState*>(user->animation()->gotoAndPlay("move", 0));
  ASSERT_NE(state, nullptr);
  EXPECT_TRUE(state->isUseCache());
  EXPECT_TRUE(state->timelineStateList().empty());  // no timeline states for a cached animation
  FastSlot* arm = user->getSlot("arm");
  FastSlot* still = user->getSlot("still");
  // The first frame at once; the still bone's slot shows the empty frame.
  EXPECT_EQ(arm->globalTransformMatrix(), &frameOf(*cache, "arm", 0).globalTransformMatrix);
  EXPECT_EQ(still->globalTransformMatrix(), &SlotFrameCache::emptyFrameCache().globalTransformMatrix);
  EXPECT_EQ(still->displayIndex(), -1);
  EXPECT_EQ(*still->globalTransformMatrix(), foundation::geom::Matrix());
  // A copy, since the pointer would follow later changes and the check after the step would
  // compare the matrix with itself.
  const auto boneMatrix = *user->getBone("arm")->globalTransformMatrix();
  user->advanceTime(0.75f);  // progress 0.75: frame int(23 × 0.75) = 17
  EXPECT_TRUE(user->useCache);
  EXPECT_EQ(arm->globalTransformMatrix(), &frameOf(*cache, "arm", 17).globalTransformMatrix);
  EXPECT_EQ(arm->displayIndex(), 1);
  EXPECT_EQ(*user->getBone("arm")->globalTransformMatrix(), boneMatrix);  // bones not posed
  // Cached frames never change by being shown.
  const auto recorded = frameOf(*cache, "arm", 17).globalTransformMatrix;
  user->advanceTime(0);
  EXPECT_EQ(frameOf(*cache, "arm", 17).globalTransformMatrix, recorded);
  // A live step afterwards: every slot computes into its own matrix again.
  user->setEnableCache(false);
  user->animation()->gotoAndPlay("move", 0);
  EXPECT_FALSE(user->useCache);
  // The cast is unchecked and relies on cachetest::build making slots of this class.
  EXPECT_TRUE(static_cast<cachetest::Slot*>(arm)->usesOwnMatrix());
  EXPECT_EQ(arm->frameCache(), nullptr);
  EXPECT_EQ(arm->frameCaches, nullptr);
}

TEST(FrameCache, StoppedOnACachedFrame) {
  // As the board's pools leave their armatures: stopped on a time of the first animation.
  Rig rig;
  auto manager = rig.armature()->enableAnimationCache(24, nullptr, false);
  auto user = rig.armature();
  manager->bindCacheUserArmature(user.get());
  user->setEnableCache(true);
  user->animation()->gotoAndStop("move", 0.5f);
  EXPECT_FALSE(user->animation()->isPlaying());
  auto cache = frames(*manager, "move");
  // 0.5 s of a 1 s animation is progress 0.5, and int(23 × 0.5) = 11.
  EXPECT_EQ(user->getSlot("arm")->globalTransformMatrix(), &frameOf(*cache, "arm", 11).globalTransformMatrix);
  const auto* shown = user->getSlot("arm")->globalTransformMatrix();
  // Had it been playing, progress 0.6 would show frame int(23 × 0.6) = 13 and the address would
  // differ.
  user->advanceTime(0.1f);  // stopped: stays
  EXPECT_EQ(user->getSlot("arm")->globalTransformMatrix(), shown);
}

TEST(FrameCache, ALivePoseNeverWritesIntoARecordedFrame) {
  // The first of two armatures on one manager is stopped on a cached frame,
  // as the board leaves them, then poses "flat", which has no cache, live.
  Rig rig;
  const std::vector<std::string> names{"move"};
  auto manager = rig.armature()->enableAnimationCache(24, &names, false);
  auto cache = frames(*manager, "move");
  const auto recorded = frameOf(*cache, "arm", 11).globalTransformMatrix;
  // Frame 11 is twelve intervals in, 0.5 s, where the second key starts at x 24. That is far
  // enough from the 7 of "flat" for an overwritten frame to show.
  EXPECT_NEAR(recorded.tx, 24, 0.1);
  std::vector<std::shared_ptr<FastArmature>> users{rig.armature(), rig.armature()};
  for (auto& user : users) {
    manager->bindCacheUserArmature(user.get());
    user->setEnableCache(true);
  }
  FastSlot* arm = users[0]->getSlot("arm");
  users[0]->animation()->gotoAndStop("move", 0.5f);
  ASSERT_EQ(arm->globalTransformMatrix(), &frameOf(*cache, "arm", 11).globalTransformMatrix);
  // Play poses at once, without an advanceTime, so the switch from cached frame to own matrix has
  // to happen before this first live pose.
  users[0]->animation()->gotoAndPlay("flat", 0);
  EXPECT_TRUE(static_cast<cachetest::Slot*>(arm)->usesOwnMatrix());
  EXPECT_NEAR(arm->globalTransformMatrix()->tx, 7, 1e-4);
  EXPECT_EQ(frameOf(*cache, "arm", 11).globalTransformMatrix, recorded);
  // The second armature reads the same shared frame; a write by the first would turn up here as x
  // 7.
  users[1]->animation()->gotoAndStop("move", 0.5f);
  EXPECT_EQ(*users[1]->getSlot("arm")->globalTransformMatrix(), recorded);
}

TEST(FrameCache, CachedColoursReachTheSlot) {
  Rig rig;
  auto manager = rig.armature()->enableAnimationCache(24, nullptr, false);
  auto user = rig.armature();
  manager->bindCacheUserArmature(user.get());
  user->setEnableCache(true);
  FastSlot* arm = user->getSlot("arm");
  struct Case {
    const char* animation;
    ColorTransformLite color;
    bool shared;
  };
  // "half" needs only the alpha table. "red" also halves the red multiplier, so it has its own
  // colour. "bright" asks for alpha 1.5, which the table holds to 1, and that is what the slot
  // receives.
  const Case cases[] = {{"half", {0.5f, 1, 1, 1}, true}, {"red", {0.5f, 0.5f, 1, 1}, false},
                        {"bright", {1, 1, 1, 1}, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.animation);
    user->animation()->gotoAndPlay(c.animation, 0);
    user->advanceTime(0.1f);
    auto cache = frames(*manager, c.animation);
    // The expected frame is worked out from the state's own progress. The animations last 0.5 s,
    // so 0.1 s is progress 0.2 and frame int(11 × 0.2) = 2 of the 12.
    const int shown = cache->update(user->animation()->lastAnimationState()->progress());
    const SlotFrameCache& frame = *arm->frameCache()->asSlotFrame();
    EXPECT_EQ(&frame, &frameOf(*cache, "arm", static_cast<std::size_t>(shown)));
    ASSERT_NE(frame.colorTransform, nullptr);
    if (c.shared) {
      EXPECT_EQ(frame.colorTransform, SlotTimelineCache::alphaEntry(c.color.alphaMultiplier));
    }
    EXPECT_TRUE(arm->colorChanged());
    EXPECT_FLOAT_EQ(arm->colorTransform().alphaMultiplier, c.color.alphaMultiplier);
    EXPECT_FLOAT_EQ(arm->colorTransform().redMultiplier, c.color.redMultiplier);
  }
  // "move" sets no colour: the plain one comes back.
  user->animation()->gotoAndPlay("move", 0);
  EXPECT_FLOAT_EQ(arm->colorTransform().alphaMultiplier, 1);
  EXPECT_FLOAT_EQ(arm->colorTransform().redMultiplier, 1);
}

TEST(FrameCache, ArmaturesOfOneKeyShareOneCache) {
  Rig rig;
  auto manager = rig.armature()->enableAnimationCache(24, nullptr, false);
  std::vector<std::shared_ptr<FastArmature>> users{rig.armature(), rig.armature()};
  manager->bindCacheUserArmatures({users[0].get(), users[1].get()});
  for (auto& user : users) {
    user->setEnableCache(true);
    user->animation()->gotoAndPlay("move", 0);
    user->advanceTime(0.5f);
  }
  EXPECT_EQ(users[0]->animation()->animationCacheManager(), users[1]->animation()->animationCacheManager());
  EXPECT_EQ(users[0]->getSlot("arm")->frameCaches, users[1]->getSlot("arm")->frameCaches);
  // The slots point at the cache's own frame list, so more armatures add no recorded frames.
  EXPECT_EQ(users[0]->getSlot("arm")->frameCaches, &frames(*manager, "move")->getSlotTimelineCache("arm")->frameCacheList);
  EXPECT_EQ(users[0]->getSlot("arm")->globalTransformMatrix(), users[1]->getSlot("arm")->globalTransformMatrix());
}

TEST(FrameCache, NothingRecordedShowsTheLivePose) {
  Rig rig;
  // An animation of no length records no frame.
  rig.armatureData->getAnimationData("flat")->duration = 0;
  auto generator = rig.armature();
  const std::vector<std::string> names{"flat", "move"};
  auto manager = generator->enableAnimationCache(24, &names, false);
  // Two ways to have nothing: "flat" has a cache with no frames, "half" has no cache. Both must
  // fall back to live play, with timeline states made and the slot on its own matrix.
  EXPECT_EQ(frames(*manager, "flat")->frameNum, 0);
  EXPECT_EQ(manager->getAnimationCache("half"), nullptr);  // not listed
  auto user = rig.armature();
  manager->bindCacheUserArmature(user.get());
  user->setEnableCache(true);
  for (const char* name : {"flat", "half"}) {
    SCOPED_TRACE(name);
    auto* state = static_cast<rig::fast::FastAnimationState*>(user->animation()->gotoAndPlay(name, 0));
    ASSERT_NE(state, nullptr);
    EXPECT_FALSE(state->isUseCache());
    EXPECT_FALSE(state->timelineStateList().empty());
    user->advanceTime(0.2f);
    EXPECT_TRUE(static_cast<cachetest::Slot*>(user->getSlot("arm"))->usesOwnMatrix());
  }
  // "flat" posed live at time 0: the arm at x 7.
  user->animation()->gotoAndPlay("flat", 0);
  EXPECT_NEAR(user->getSlot("arm")->globalTransformMatrix()->tx, 7, 1e-4);
  // Before any manager is bound: live play.
  auto unbound = rig.armature();
  unbound->setEnableCache(true);
  unbound->animation()->gotoAndPlay("move", 0);
  unbound->advanceTime(0.25f);
  EXPECT_FALSE(unbound->animation()->lastAnimationState()->isUseCache());
  EXPECT_EQ(unbound->getSlot("arm")->frameCaches, nullptr);
}

TEST(FrameCache, ARecordingStopsAtItsLimit) {
  // Half a second slowed down ten thousand times: 120,000 frames at 24 a second.
  Rig rig;
  rig.armatureData->getAnimationData("half")->scale = 10000;
  const std::vector<std::string> names{"half"};
  auto manager = rig.armature()->enableAnimationCache(24, &names, false);
  // The recording is cut at 100,000 frames, so the last 20,000 are left out and the call still
  // returns a usable manager. The cap bounds both time and memory for very slow animations.
  EXPECT_EQ(frames(*manager, "half")->frameNum, 100000);
}

TEST(FrameCache, HiddenSlotsAndDrawOrderFollowTheCachedFrame) {
  Rig rig;
  auto manager = rig.armature()->enableAnimationCache(24, nullptr, false);
  auto user = rig.armature();
  manager->bindCacheUserArmature(user.get());
  user->setEnableCache(true);
  user->animation()->gotoAndPlay("move", 0);
  auto* arm = static_cast<cachetest::Slot*>(user->getSlot("arm"));
  // Cleared first, as starting to play may already have added the slot to the draw order.
  arm->drawOrderAdds = 0;
  user->updateSlotsZOrder();
  EXPECT_EQ(arm->drawOrderAdds, 1);
  EXPECT_EQ(arm->drawnDisplayIndex(), 0);
  arm->hideSlots();
  // Hiding puts the shared empty frame on the slot. Its display index is −1, and a slot with no
  // display is passed over when the draw order is rebuilt.
  EXPECT_EQ(arm->frameCache(), &SlotFrameCache::emptyFrameCache());
  EXPECT_EQ(arm->drawnDisplayIndex(), -1);
  arm->drawOrderAdds = 0;
  user->updateSlotsZOrder();
  EXPECT_EQ(arm->drawOrderAdds, 0);
}

TEST(FrameCache, RecordingQueuesNoEvents) {
  Rig rig;
  auto generator = rig.armature();
  int completes = 0;
  generator->addEventListener(rig::events::AnimationEvent::COMPLETE,
                              foundation::Callback<void(lumen::events::Event*)>::lambda(
                                  [&](lumen::events::Event*) { ++completes; }));
  generator->enableAnimationCache(24, nullptr, false);
  // The listener alone would miss an event that was queued but not yet sent, so the queue is
  // checked as well.
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(generator->queuedEventCount(), 0u);
}

TEST(FrameCache, AppendingRecordsIntoTheSharedManager) {
  Rig rig;
  const std::vector<std::string> first{"move"};
  auto manager = rig.armature()->enableAnimationCache(24, &first, false);
  EXPECT_EQ(manager->getAnimationCache("half"), nullptr);
  auto user = rig.armature();
  auto source = rig.armature();
  const std::vector<std::string> more{"half"};
  // The armature that asks for the extra animation is not the one that records it: source plays
  // "half" into the manager, while user is bound to the manager and has its cache turned on.
  EXPECT_EQ(user->appendAnimationCache(manager, source.get(), &more), manager);
  EXPECT_EQ(manager->cacheGeneratorArmature, nullptr);
  EXPECT_TRUE(user->enableCache());
  auto half = frames(*manager, "half");
  ASSERT_NE(half, nullptr);
  // Twelve source frames at 24 a second are 0.5 s, and the manager records at 24 a second too, so
  // 12 frames.
  EXPECT_EQ(half->frameNum, 12);
  EXPECT_EQ(frameOf(*half, "arm", 0).colorTransform, SlotTimelineCache::ALPHA_CACHE()[50]);
  EXPECT_EQ(frames(*manager, "move")->frameNum, 24);  // kept
}

}  // namespace
