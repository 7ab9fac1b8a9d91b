// Motion stones: the type postfix by effect, the queue of step requests
// played one after another, and the line's three eating phases that merge
// the collect requests arriving meanwhile.
#include <gtest/gtest.h>

#include "display/events/Event.h"
#include "display/events/EventDispatcher.h"
#include "vantrel/graphics/gfx/MotionGfx.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "MechKit.h"

namespace mechvisualstest {
namespace {

using vantrel::graphics::gfx::CatsMotionGfx;
using vantrel::graphics::gfx::LinedMotionGfx;
using vantrel::graphics::gfx::MotionGfx;
using vantrel::graphics::gfx::PlayAnimationData;

Arm motion(const std::string& postfix) {
  Arm arm{"motion" + postfix,
          {{"motion_stone_idle" + postfix, 24, 0}, {"motion_stone_collect" + postfix, 12, 1},
           {"motion_stone_collect_start" + postfix, 6, 1}, {"motion_stone_collect_line" + postfix, 12, 0},
           {"motion_stone_collect_end" + postfix, 6, 1}, {"motion_stone_finish" + postfix, 18, 1}}};
  for (const char* d : {"left", "right", "top", "bottom"})
    for (const char* piece : {"", "_start", "_line", "_end", "_blocker"})
      arm.animations.push_back({std::string("motion_stone_") + d + piece + postfix, 8, 1});
  return arm;
}

class MotionVisualsTest : public MechKitTest {
 protected:
  void SetUp() override {
    MechKitTest::SetUp();
    load({motion(""), motion("_1"), motion("_3")});
  }
  template <class T>
  static std::shared_ptr<T> make(const std::string& effect) {
    auto gfx = std::make_shared<T>();
    gfx->setEffect(effect);
    gfx->setLevel(3);
    gfx->beginCreate();
    return gfx;
  }
  // The queue's head as it plays: one name per "complete" of the armature.
  std::vector<std::string> playedOut(MotionGfx& gfx, int frames) {
    std::vector<std::string> shown{gfx.currentAnimation()};
    for (int i = 0; i < frames; ++i) {
      step(kFrame);
      if (gfx.currentAnimation() != shown.back()) shown.push_back(gfx.currentAnimation());
    }
    return shown;
  }
};

// The effect picks the asset and every animation's postfix; one outside the
// table gets the first type's.
TEST_F(MotionVisualsTest, TheEffectChoosesTheTypePostfix) {
  const std::pair<const char*, const char*> cases[] = {
      {"effect_motion_3", "_3"}, {"effect_motion_1", "_1"}, {"effect_none", "_1"}, {"", "_1"}};
  for (const auto& [effect, postfix] : cases) {
    SCOPED_TRACE(effect);
    auto gfx = make<LinedMotionGfx>(effect);
    EXPECT_EQ(gfx->typePostfix(), postfix);
    EXPECT_EQ(gfx->armatureObject()->key, std::string("motion") + postfix);
    EXPECT_EQ(gfx->currentAnimation(), std::string("motion_stone_idle") + postfix);
    EXPECT_EQ(gfx->defaultLayer(), "layer_field_stone_motion");
    gfx->dispose();
  }
  auto cats = make<CatsMotionGfx>("effect_motion_3");
  EXPECT_EQ(cats->armatureObject()->key, "motion") << "the cats' stone has no postfix";
  cats->explode();
  EXPECT_EQ(cats->explodeDuration(), 0);
  cats->dispose();
}

// Requests play one after another, each on the "complete" of the one before;
// a second single collect while one waits is dropped; the visual says
// "complete" when the queue runs empty and idles 0.05 s later.
TEST_F(MotionVisualsTest, RequestsPlayOneAfterAnother) {
  auto gfx = make<MotionGfx>("effect_motion_3");
  int completes = 0;
  auto counter = lumen::events::EventListener::lambda([&](lumen::events::Event*) { ++completes; });
  gfx->addEventListener("complete", counter);
  gfx->playAnimation(PlayAnimationData("LEFT", 0));
  EXPECT_EQ(gfx->currentAnimation(), "motion_stone_left_3");
  gfx->playAnimation(PlayAnimationData("motion_stone_collect", 0, true));
  gfx->playAnimation(PlayAnimationData("motion_stone_collect", 0, true));
  gfx->playAnimation(PlayAnimationData("TOP_blocker", 0));
  EXPECT_EQ(gfx->queue().size(), 3u) << "the second single collect was dropped";
  EXPECT_EQ(gfx->currentAnimation(), "motion_stone_left_3") << "queued, not started";
  const auto shown = playedOut(*gfx, 40);
  EXPECT_EQ(shown, (std::vector<std::string>{"motion_stone_left_3", "motion_stone_collect_3",
                                             "motion_stone_top_blocker_3", "motion_stone_idle_3"}));
  EXPECT_EQ(completes, 1);
  EXPECT_TRUE(gfx->queue().empty());
  gfx->dispose();
}

// A level drop is recorded, except from the start value 999.
TEST_F(MotionVisualsTest, LevelDropsAreCountedFromTheFirstLevelOn) {
  auto gfx = std::make_shared<MotionGfx>();
  gfx->setLevel(5);
  EXPECT_EQ(gfx->levelChange(), 0);
  gfx->setLevel(3);
  EXPECT_EQ(gfx->levelChange(), 2);
  gfx->dispose();
}

// The line's stone eats in three phases; collect requests that arrive while
// it eats join the running line, which lasts (last - first delay) / 1000 +
// 0.2 s, or 0.2 s with equal delays.
TEST_F(MotionVisualsTest, TheLinesStoneMergesCollectRequestsIntoOneLine) {
  struct Case {
    float second;
    float line;
  };
  for (const Case& c : {Case{400, 0.6f}, Case{0, 0.2f}}) {
    SCOPED_TRACE(c.second);
    auto gfx = make<LinedMotionGfx>("effect_motion_1");
    gfx->playAnimation(PlayAnimationData("motion_stone_collect", 0, true));
    EXPECT_EQ(gfx->currentAnimation(), "motion_stone_collect_start_1");
    gfx->playAnimation(PlayAnimationData("RIGHT", 0));
    gfx->playAnimation(PlayAnimationData("motion_stone_collect", c.second));
    for (int i = 0; i < 100 && gfx->currentAnimation() != "motion_stone_collect_line_1"; ++i) step(0.005f);
    EXPECT_EQ(gfx->currentAnimation(), "motion_stone_collect_line_1");
    step(c.line - 0.02f);
    EXPECT_EQ(gfx->currentAnimation(), "motion_stone_collect_line_1");
    step(0.04f);
    EXPECT_EQ(gfx->currentAnimation(), "motion_stone_collect_end_1");
    EXPECT_EQ(gfx->queue().size(), 1u) << "both collects eaten, the move left";
    step(kFrame, 7);
    EXPECT_EQ(gfx->currentAnimation(), "motion_stone_right_1");
    EXPECT_FALSE(gfx->startedCollect());
    step(kFrame, 12);
    EXPECT_EQ(gfx->currentAnimation(), "motion_stone_idle_1");
    gfx->dispose();
  }
}

}  // namespace
}  // namespace mechvisualstest
