// The start boosters' character clip carries one pooled effect per booster
// kind in its bone slots "1" to "3", lets each go back to its pool as the
// booster is released, and leaves nothing behind when the level goes first.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "animation/fast/FastArmature.h"
#include "animation/fast/FastBone.h"
#include "animation/fast/FastSlot.h"
#include "display/display/BaseLayer.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/StartBoostersReleaseAction.h"
#include "vantrel/game/timeline/actions/view/StartBoostersAnimation.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/PoolConfigItem.h"
#include "vantrel/graphics/wrapperAnimators/StartBoosterAnimationWrapper.h"
#include "vantrel/loader/RigAnimationClip.h"
#include "vantrel/support/GraphicsFixture.h"

namespace {

using namespace vantrel::game;
using timeline::actions::StartBoostersReleaseAction;
using timeline::actions::view::StartBoostersAnimationData;
using timeline::actions::view::StartBoostersAnimationStep1Action;
using vantrel::graphics::pools::EffectAnimation;
using vantrel::graphics::pools::EffectsPool;

// The character with its three bone slots, every animation 0.2 s.
const char* kBoosterKit = R"(skeleton boosterKit frameRate=10 version=1.0 transforms=local
image dot shape=circle color=#ffffff w=8 h=8
armature spark
bone root
bone dot parent=root
skin default
slot dot parent=dot z=0
display dot type=image pX=4 pY=4
animation play duration=5 loop=1
timeline root
key duration=5
timeline dot
key duration=5
armature BoostersStart
bone root
bone 1 parent=root x=10 y=-40
bone 2 parent=root x=30 y=-40
bone 3 parent=root x=50 y=-40
skin default
slot 1 parent=1 z=0
display dot type=image pX=4 pY=4
slot 2 parent=2 z=1
display dot type=image pX=4 pY=4
slot 3 parent=3 z=2
display dot type=image pX=4 pY=4
animation start duration=2 loop=1
animation show1 duration=2 loop=1
animation show2 duration=2 loop=1
animation show3 duration=2 loop=1
animation cycleIn1 duration=2 loop=1
animation cycleIn2 duration=2 loop=1
animation cycleIn3 duration=2 loop=1
animation cycleOut1 duration=2 loop=1
animation cycleOut2 duration=2 loop=1
animation cycleOut3 duration=2 loop=1
animation end duration=2 loop=1
)";

class StartBoosterClip : public graphicstest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    readyKit();
    factory->readGfxObkect(animtest::bundleFromSource(kBoosterKit));
    vantrel::loader::AssetManager::addLibrary("COMMON", library);
    // Every effect id a booster can carry but the ice-cream one.
    std::vector<std::string> ids = {"super"};
    for (const StoneType* type : StoneType::regularsTypes()) ids.push_back(std::string(type->name()) + "_effect_square");
    std::string config = "{";
    for (const std::string& id : ids) {
      if (config.size() > 1) config += ",";
      config += "\"" + id + R"(": {"type": "fast", "armature": "spark", "animations": ["play"], "count": 2, "isEffect": true})";
    }
    config += "}";
    auto pools = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    vantrel::graphics::StoneAssets assets;
    assets.appendConfig(*pools, config);
    vantrel::graphics::pools::ArmaturePool::init(pools);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(1000);
    EffectsPool::init(pools, {});
    EffectsPool::warmUpNext(1000);
    layer = vantrel::app::M3ApplicationLayers::getInstance()->accrualEffectsLayer.get();
    level.timeline = timelinePtr.get();
    timelinePtr->factory = &level;
  }
  void TearDown() override {
    timelinePtr.reset();
    layer->removeChildren();
    vantrel::loader::AssetManager::removeLibrary("COMMON");
    GraphicsTest::TearDown();
  }

  // A booster that turns a red stone into one of the effect, or (none) a
  // square one.
  std::vector<std::shared_ptr<Explosion>> list(const StoneEffect* spawns) {
    auto stone = std::make_shared<GameStone>(StoneType::RED, 1, 1, StoneEffect::NONE);
    auto explosion = std::make_shared<Explosion>(stone);
    explosion->startEffect = spawns ? StartEffect::SPAWN_START_BOOSTER : StartEffect::SQUARE_START_BOOSTER;
    if (spawns) explosion->spawnStone(std::make_shared<GameStone>(StoneType::RED, 1, 1, spawns));
    return {explosion};
  }
  // The clip's step 1 run now, the timeline played the given seconds.
  std::shared_ptr<StartBoostersAnimationData> start(StartBoostersAnimationData::ExplosionLists lists) {
    auto step = std::make_shared<StartBoostersAnimationStep1Action>(std::move(lists));
    auto data = step->data();
    timelinePtr->addAction(step, 0);
    return data;
  }
  void play(float seconds) {
    const int to = timelinePtr->currentFrame() + static_cast<int>(seconds * 100 + 0.5f);
    while (timelinePtr->currentFrame() < to) {
      timelinePtr->playNextFrame();
      step(0.01f);
    }
  }
  static lumen::display::DisplayObject* slotShows(const StartBoostersAnimationData& data, const std::string& bone) {
    auto* slot = data.clip->armature()->getBone(bone)->slot();
    return dynamic_cast<lumen::display::DisplayObject*>(slot->currentDisplay().get());
  }
  static std::map<std::string, std::size_t> idle() {
    std::map<std::string, std::size_t> counts;
    for (const char* id : {"super", "ice_cream"}) counts[id] = EffectsPool::idleCount(id);
    for (const StoneType* type : StoneType::regularsTypes()) {
      const std::string id = std::string(type->name()) + "_effect_square";
      counts[id] = EffectsPool::idleCount(id);
    }
    return counts;
  }

  lumen::display::BaseLayer* layer = nullptr;
  timeline::ActionsFactory level;
  std::shared_ptr<timeline::GameTimeline> timelinePtr = std::make_shared<timeline::GameTimeline>();
};

// Each list's effect rides its bone, hidden until the show, and goes back to
// its pool the moment its booster is let go; the clip leaves after its end.
TEST_F(StartBoosterClip, EachEffectRidesItsBoneUntilItsBoosterIsReleased) {
  using Release = StartBoostersReleaseAction;
  const auto before = idle();
  auto data = start({list(StoneEffect::SUPER), list(StoneEffect::SUPER), list(nullptr)});
  ASSERT_TRUE(data->clip);
  ASSERT_TRUE(data->clipWrapper);
  EXPECT_EQ(data->clip->parent(), data->clipWrapper.get());
  EXPECT_EQ(data->clipWrapper->parent(), layer);
  ASSERT_EQ(data->effects.size(), 3u);
  ASSERT_TRUE(data->assetType);
  const std::string square = std::string(data->assetType->name()) + "_effect_square";
  const std::vector<std::string> ids = {"super", "super", square};
  std::vector<std::shared_ptr<EffectAnimation>> effects = data->effects;
  for (std::size_t i = 0; i < 3; ++i) {
    ASSERT_TRUE(effects[i]) << i;
    EXPECT_EQ(effects[i]->id(), ids[i]);
    EXPECT_EQ(slotShows(*data, std::to_string(i + 1)), effects[i].get()) << "bone " << i + 1;
    EXPECT_EQ(effects[i]->alpha(), 0.f) << i;
  }

  play(Release::START_TIME + 0.01f);
  for (const auto& effect : effects) EXPECT_EQ(effect->alpha(), 1.f) << effect->id();

  // Step 3 starts after the show; list i goes at its release time.
  play(Release::SHOW_TIMES[2]);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_TRUE(effects[i]->active()) << i << " before its release";
    play(Release::releaseTime(i) - (i ? Release::releaseTime(i - 1) : 0.f));
    EXPECT_FALSE(effects[i]->active()) << i << " after its release";
    EXPECT_EQ(slotShows(*data, std::to_string(i + 1)), nullptr) << "bone " << i + 1;
    EXPECT_EQ(data->effects[i], nullptr);
  }

  play(Release::endTime(3) - Release::releaseTime(2) + 0.3f);
  EXPECT_EQ(layer->numChildren(), 0);
  EXPECT_FALSE(data->clip);
  EXPECT_EQ(idle(), before);
}

// A level left while the clip plays: once the timeline drops the clip's
// steps the effects are back in their pools and the clip is gone.
TEST_F(StartBoosterClip, ALevelLeftWhileTheClipPlaysLeavesNothingBehind) {
  for (const float leftAfter : {0.f, 1.f, 2.3f}) {
    timelinePtr = std::make_shared<timeline::GameTimeline>();
    level.timeline = timelinePtr.get();
    timelinePtr->factory = &level;
    const auto before = idle();
    std::weak_ptr<StartBoostersAnimationData> data =
        start({list(StoneEffect::SUPER), list(nullptr)});
    play(leftAfter);
    ASSERT_FALSE(data.expired()) << leftAfter;
    timelinePtr->destroy();
    timelinePtr.reset();
    EXPECT_TRUE(data.expired()) << leftAfter;
    EXPECT_EQ(layer->numChildren(), 0) << leftAfter;
    EXPECT_EQ(idle(), before) << leftAfter;
  }
}

// An effect id the pools lack does not stop the clip: that booster carries
// nothing and the others keep their bones.
TEST_F(StartBoosterClip, AnEffectThePoolsLackLeavesItsBoneAlone) {
  auto data = start({list(StoneEffect::ICE_CREAM), list(StoneEffect::SUPER)});
  ASSERT_EQ(data->effects.size(), 2u);
  EXPECT_EQ(data->effects[0], nullptr);
  ASSERT_TRUE(data->effects[1]);
  EXPECT_EQ(slotShows(*data, "2"), data->effects[1].get());
  EXPECT_NE(slotShows(*data, "1"), nullptr) << "the bone keeps its own picture";
  EXPECT_FALSE(data->assetType) << "no square booster, no colour";
}

}  // namespace
