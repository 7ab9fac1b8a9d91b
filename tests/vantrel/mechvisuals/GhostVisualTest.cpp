// The ghost: appearing through a portal, idling by level, a random active
// idle, going back into a portal, and dying, with what each state lets the
// pending "complete" callbacks do.
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "vantrel/game/controllers/GhostController.h"
#include "vantrel/graphics/gfx/GhostGfx.h"
#include "MechKit.h"

namespace mechvisualstest {
namespace {

using vantrel::game::controllers::GhostController;
using vantrel::graphics::gfx::GhostGfx;

class GhostVisualTest : public MechKitTest {
 protected:
  void SetUp() override {
    MechKitTest::SetUp();
    load({{"ghostItem",
           {{"ghostIdle", 24, 0}, {"ghostIdle_2", 24, 0}, {"ghostIdleActive1", 10, 1}, {"ghostIdleActive2", 14, 1},
            {"ghostPortalOut", 12, 1}, {"ghostPortalIn", 16, 1}, {"ghostDestroy", 18, 1}, {"ghostDestroy_2", 20, 1}}}});
  }
  void TearDown() override {
    GhostController::IS_DEATH_ANIMATION_ENABLED = true;
    MechKitTest::TearDown();
  }
  static std::shared_ptr<GhostGfx> ghost(int level) {
    auto gfx = std::make_shared<GhostGfx>();
    gfx->setLevel(level);
    gfx->beginCreate();
    return gfx;
  }
};

// Each state: the animation shown, what playEffect answers there, and the
// animation once everything pending has completed.
TEST_F(GhostVisualTest, EveryStateShowsItsAnimationAndGatesTheActiveIdle) {
  struct Case {
    const char* what;
    int level;
    std::function<float(GhostGfx&)> act;
    const char* shown;
    bool activeIdleAllowed;
    const char* settled;
  };
  const Case cases[] = {
      {"idle", 1, [](GhostGfx&) { return 0.f; }, "ghostIdle", true, "ghostIdle"},
      {"idle at level 2", 2, [](GhostGfx&) { return 0.f; }, "ghostIdle_2", false, "ghostIdle_2"},
      {"appearing", 1, [](GhostGfx& g) { g.animateAppearing(); return 0.f; }, "ghostPortalOut", false, "ghostIdle"},
      {"disappearing", 1, [](GhostGfx& g) { return g.animateDisappearing(nullptr); }, "ghostPortalIn", false, "ghostPortalIn"},
      {"dying", 1, [](GhostGfx& g) { g.explode(); g.setLevel(0); return 0.f; }, "ghostDestroy", false, "ghostDestroy"},
      {"hit at level 2", 2, [](GhostGfx& g) { g.explode(); g.setLevel(1); return 0.f; }, "ghostDestroy_2", false, "ghostIdle"},
  };
  const auto warm = idle();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto gfx = ghost(c.level);
    EXPECT_EQ(gfx->armatureObject()->key, "ghostItem");
    EXPECT_EQ(gfx->defaultLayer(), "layer_field_stone_ghost");
    const float result = c.act(*gfx);
    if (std::string(c.what) == "disappearing") { EXPECT_NEAR(result, 16 * kFrame, 2e-3); }
    EXPECT_EQ(gfx->currentAnimation(), c.shown);
    const double active = gfx->playEffect();
    if (c.activeIdleAllowed) {
      EXPECT_TRUE(gfx->currentAnimation() == "ghostIdleActive1" || gfx->currentAnimation() == "ghostIdleActive2");
      EXPECT_NEAR(static_cast<float>(active), length(gfx->currentAnimation()), 2e-3);
    } else {
      EXPECT_EQ(active, 0);
      EXPECT_EQ(gfx->currentAnimation(), c.shown) << "nothing started";
    }
    step(kFrame, 30);
    EXPECT_EQ(gfx->currentAnimation(), c.settled);
    gfx->dispose();
  }
  EXPECT_EQ(idle(), warm);
}

// Both active idles come up, and a ghost that went into its portal stays
// there even when an active idle's completion arrives afterwards.
TEST_F(GhostVisualTest, BothActiveIdlesComeUpAndADisappearedGhostNeverReturns) {
  auto gfx = ghost(1);
  std::set<std::string> seen;
  for (int i = 0; i < 40 && seen.size() < 2; ++i) {
    gfx->playEffect();
    seen.insert(gfx->currentAnimation());
    step(kFrame, 16);
  }
  EXPECT_EQ(seen, (std::set<std::string>{"ghostIdleActive1", "ghostIdleActive2"}));
  gfx->playEffect();
  gfx->animateDisappearing(nullptr);
  step(kFrame, 40);
  EXPECT_EQ(gfx->currentAnimation(), "ghostPortalIn");
  gfx->dispose();
}

// With the death animation off a hit reports 0 and the level step runs at
// once; on, the destroy animation's length less the lead.
TEST_F(GhostVisualTest, TheDeathAnimationSwitchSetsTheHitsTime) {
  auto on = ghost(2);
  on->explode();
  EXPECT_NEAR(on->explodeDuration(), 20 * kFrame - vantrel::graphics::gfx::ArmatureGfx::EXPLODE_LEAD, 2e-3);
  GhostController::IS_DEATH_ANIMATION_ENABLED = false;
  auto off = ghost(2);
  off->setLevel(1);
  off->explode();
  EXPECT_EQ(off->explodeDuration(), 0);
  EXPECT_EQ(off->currentAnimation(), "ghostIdle") << "back to idle at once";
  auto copy = on->clone();
  EXPECT_EQ(copy->level(), 2);
  for (auto& g : {on, off}) g->dispose();
  copy->dispose();
}

}  // namespace
}  // namespace mechvisualstest
