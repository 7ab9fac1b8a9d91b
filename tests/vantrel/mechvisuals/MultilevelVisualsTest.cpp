// The six multilevel stones: the picture of each level, the destroy
// animation of a hit, the time reported and the level shown after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "vantrel/graphics/gfx/MultilevelGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "pollek/graphics/gfx/PollekSwirlGfx.h"
#include "MechKit.h"

namespace mechvisualstest {
namespace {

using namespace vantrel::graphics::gfx;

class MultilevelVisualsTest : public MechKitTest {
 protected:
  void SetUp() override {
    MechKitTest::SetUp();
    load({{"swirl",
           {{"swirlLvl1", 24, 0}, {"swirlLvl2", 24, 0}, {"swirlLvl3", 24, 0}, {"swirlDestroyLvl1", 12, 1},
            {"swirlDestroyLvl2", 14, 1}, {"swirlDestroyLvl3", 16, 1}, {"swirlActiveLvl3", 10, 1}}},
          {"water",
           {{"waterIdle", 24, 0}, {"waterIdleLvl2", 24, 0}, {"waterDestroy", 12, 1}, {"waterDestroyLvl2", 14, 1},
            {"waterCreate", 8, 1}, {"waterCreateLvl2", 10, 1}, {"waterIdleActive", 16, 1}, {"waterIdleActiveLvl2", 18, 1}}},
          {"plate", {{"plateLvl1", 12, 0}, {"plateLvl2", 12, 0}, {"plateDestroyLvl1", 12, 1}, {"plateDestroyLvl2", 20, 1}}},
          {"lock", {{"stoneMaskIdle", 12, 0}, {"stoneMaskDestroy", 16, 1}}},
          {"glass", {{"glassLvl1", 12, 0}, {"glassLvl2", 12, 0}, {"glassDestroyLvl1", 12, 1}, {"glassDestroyLvl2", 30, 1}}},
          {"netLvl", {{"netLvl1", 12, 0}, {"netLvl2", 12, 0}}}});
  }
  template <class T>
  static std::shared_ptr<T> make(int level) {
    auto gfx = std::make_shared<T>();
    gfx->setLevel(level);
    gfx->beginCreate();
    return gfx;
  }
  // A hit as the wrapper plays it: the explosion, then the level step.
  static float hit(ArmatureMultilevelGfx& gfx) {
    gfx.explode();
    const float time = gfx.explodeDuration();
    gfx.setLevel(gfx.level() - 1);
    return time;
  }
};

// Each kind at a level, then hit once: asset, level picture (playing or
// standing), destroy animation, time reported, picture after the time.
TEST_F(MultilevelVisualsTest, EachKindShowsItsLevelAndPlaysItsHit) {
  struct Case {
    const char* what;
    std::function<std::shared_ptr<ArmatureMultilevelGfx>()> make;
    const char* asset;
    const char* layer;
    const char* shown;
    bool playing;
    const char* destroy;
    float time;
    const char* after;
    bool playingAfter;
  };
  const float lead = ArmatureGfx::EXPLODE_LEAD;
  const Case cases[] = {
      {"swirl 2", [] { return make<SwirlGfx>(2); }, "swirl", "layer_field_stone_middle", "swirlLvl2", true,
       "swirlDestroyLvl2", 14 * kFrame - lead, "swirlLvl1", true},
      {"swirl 3", [] { return make<SwirlGfx>(3); }, "swirl", "layer_field_stone_middle", "swirlLvl3", true,
       "swirlDestroyLvl3", 16 * kFrame - lead, "swirlLvl2", true},
      {"water 2", [] { return make<WaterGfx>(2); }, "water", "layer_field_stone_middle", "waterIdleLvl2", true,
       "waterDestroyLvl2", 14 * kFrame - lead, "waterIdle", true},
      {"plate 2", [] { return make<PlateGfx>(2); }, "plate", "layer_field_stone_bottom", "plateLvl2", false,
       "plateDestroyLvl2", (20 * kFrame - lead) * 0.9f, "plateLvl1", false},
      {"lock 2", [] { return make<LockGfx>(2); }, "lock", "layer_field_stone_bottom", "stoneMaskIdle", false,
       "stoneMaskDestroy", 16 * kFrame - lead, "stoneMaskIdle", false},
      {"lock 1", [] { return make<LockGfx>(1); }, "lock", "layer_field_stone_bottom", "stoneMaskIdle", false,
       "stoneMaskDestroy", 16 * kFrame - lead, "stoneMaskDestroy", true},
      {"glass 2", [] { return make<GlassGfx>(2); }, "glass", "layer_field_stone_bottom", "glassLvl2", false,
       "glassDestroyLvl2", 0.55f, "glassLvl1", false},
      {"empty net 2", [] { return make<EmptyNetGfx>(2); }, "netLvl", "layer_field_stone_middle", "netLvl2", false,
       "netLvl2", 0, "netLvl1", false},
  };
  const auto warm = idle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto gfx = c.make();
    EXPECT_TRUE(gfx->isConstantLayer());
    EXPECT_EQ(gfx->defaultLayer(), c.layer);
    EXPECT_EQ(gfx->armatureObject()->key, c.asset);
    EXPECT_EQ(gfx->currentAnimation(), c.shown);
    EXPECT_EQ(playingNow(gfx->armatureObject()), c.playing);
    const float time = hit(*gfx);
    EXPECT_EQ(gfx->currentAnimation(), c.destroy);
    EXPECT_NEAR(time, c.time, 2e-3);
    // The level shows just after the time reported (an empty net: 0.05 s).
    step(std::max(time, 0.05f) + 0.02f);
    EXPECT_EQ(gfx->currentAnimation(), c.after);
    EXPECT_EQ(playingNow(gfx->armatureObject()), c.playingAfter);
    gfx->dispose();
  }
  EXPECT_EQ(idle(), warm);
}

// Water: made at level 1 it plays its create, then loops; made at level 2
// it loops at once; grown from 1 to 2 it plays the level-2 create; a copy
// never plays a create; its active idle reports its length and loops after.
TEST_F(MultilevelVisualsTest, WaterCreatesGrowsAndReturnsToItsLoop) {
  auto water = make<WaterGfx>(1);
  EXPECT_EQ(water->currentAnimation(), "waterCreate");
  step(kFrame, 10);
  EXPECT_EQ(water->currentAnimation(), "waterIdle");
  step(kFrame, 60);
  EXPECT_TRUE(playingNow(water->armatureObject())) << "the idle loops without end";

  water->setLevel(2);
  water->beginCreate();
  EXPECT_EQ(water->currentAnimation(), "waterCreateLvl2");
  step(kFrame, 12);
  EXPECT_EQ(water->currentAnimation(), "waterIdleLvl2");

  EXPECT_NEAR(water->playEffect(), 18 * kFrame, 2e-3);
  EXPECT_EQ(water->currentAnimation(), "waterIdleActiveLvl2");
  step(kFrame, 20);
  EXPECT_EQ(water->currentAnimation(), "waterIdleLvl2");

  auto copy = std::dynamic_pointer_cast<WaterGfx>(water->clone());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->currentAnimation(), "waterIdleLvl2");
  auto fresh = make<WaterGfx>(2);
  EXPECT_EQ(fresh->currentAnimation(), "waterIdleLvl2");
  water->setLevel(1);
  water->beginCreate();
  EXPECT_EQ(water->currentAnimation(), "waterIdle") << "built before at level 1: no create";
  for (auto& g : {water, copy, fresh}) g->dispose();
}

// The title's swirl spins in its level's active animation once, answering
// 0, and loops its level again; a second "complete" replays nothing.
TEST_F(MultilevelVisualsTest, TheTitlesSwirlPlaysItsActiveAnimationOnce) {
  auto swirl = make<pollek::graphics::gfx::PollekSwirlGfx>(3);
  EXPECT_EQ(swirl->playAnimation(PlayAnimationData(SwirlGfx::ACTIVE_ANIM_NAME, 0)), 0);
  EXPECT_EQ(swirl->currentAnimation(), "swirlActiveLvl3");
  step(kFrame, 12);
  EXPECT_EQ(swirl->currentAnimation(), "swirlLvl3");
  auto copy = swirl->clone();
  EXPECT_NE(std::dynamic_pointer_cast<pollek::graphics::gfx::PollekSwirlGfx>(copy), nullptr);
  EXPECT_EQ(copy->level(), 3);
  copy->dispose();
  swirl->dispose();
}

}  // namespace
}  // namespace mechvisualstest
