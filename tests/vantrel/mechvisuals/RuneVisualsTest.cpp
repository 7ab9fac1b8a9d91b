// Rune visuals: every kind idle, covered, glowing, shaking off its last
// blocker and finishing through each exit side.
#include <gtest/gtest.h>

#include <cmath>

#include "vantrel/game/Direction.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/graphics/gfx/PlayAnimationData.h"
#include "vantrel/graphics/gfx/RuneGfx.h"
#include "MechKit.h"

namespace mechvisualstest {
namespace {

using vantrel::game::Direction;
using vantrel::graphics::gfx::DirectionAnimateRuneGfx;
using vantrel::graphics::gfx::RuneGfx;

const char* const kRunes[] = {"rune_ball", "rune_claw", "rune_paw", "rune_eye"};
const std::pair<const Direction*, const char*> kSides[] = {
    {Direction::LEFT, "left"}, {Direction::RIGHT, "right"}, {Direction::BOTTOM, "bottom"}, {Direction::TOP, "top"}};

class RuneVisualsTest : public MechKitTest {
 protected:
  void SetUp() override {
    MechKitTest::SetUp();
    std::vector<Arm> arms;
    for (const char* r : kRunes) {
      const std::string id(r);
      Arm arm{id, {{id, 48, 0}, {id + "_active", 24, 1}, {id + "_blocker", 48, 0}, {id + "_blocker_active", 24, 1},
                   {id + "_blocker_out", 18, 1}}};
      int frames = 10;
      for (const auto& [side, name] : kSides) arm.animations.push_back({id + "_finish_" + name + "_effect", frames++, 1});
      arms.push_back(arm);
    }
    arms.push_back({"effectRune", {{"effectRune", 12, 1}}});
    load(arms);
  }
  // What the view factory pushes before a build.
  static std::shared_ptr<DirectionAnimateRuneGfx> rune(const std::string& id, bool covered) {
    auto gfx = std::make_shared<DirectionAnimateRuneGfx>();
    refresh(*gfx, id, covered);
    return gfx;
  }
  static void refresh(DirectionAnimateRuneGfx& gfx, const std::string& id, bool covered) {
    gfx.setGfx(id, false);
    gfx.setDefaulLayer(covered ? "layer_field_stone_middle" : "layer_field_stone_lever");
    gfx.updateBlocker(covered);
    gfx.beginCreate();
  }
};

// One table for the four kinds: the animation each state shows, whether it
// plays, and where it returns on "complete".
TEST_F(RuneVisualsTest, EveryKindShowsItsStatesAndFinishesThroughEachSide) {
  const auto warm = idle();
  for (const char* r : kRunes) {
    const std::string id(r);
    SCOPED_TRACE(id);
    struct Case {
      const char* what;
      bool covered;
      std::function<double(DirectionAnimateRuneGfx&)> act;
      std::string shown;
      std::string afterComplete;
    };
    const Case cases[] = {
        {"idle", false, [](auto&) { return 0.0; }, id, id},
        {"covered", true, [](auto&) { return 0.0; }, id + "_blocker", id + "_blocker"},
        {"glowing free", false, [](auto& g) { return g.playEffect(); }, id + "_active", id},
        {"glowing covered", true, [](auto& g) { return g.playEffect(); }, id + "_blocker_active", id + "_blocker"},
        {"shaking off", true, [](auto& g) { g.blockersRemoved(); return 0.0; }, id + "_blocker_out", id},
    };
    for (const Case& c : cases) {
      SCOPED_TRACE(c.what);
      auto gfx = rune(id, c.covered);
      const double result = c.act(*gfx);
      if (std::string(c.what).rfind("glowing", 0) == 0) { EXPECT_TRUE(std::isnan(result)); }
      EXPECT_EQ(gfx->armatureObject()->key, id);
      EXPECT_EQ(gfx->currentAnimation(), c.shown);
      EXPECT_TRUE(playingNow(gfx->armatureObject()));
      EXPECT_EQ(gfx->defaultLayer(), c.covered ? "layer_field_stone_middle" : "layer_field_stone_lever");
      step(kFrame, 30);
      EXPECT_EQ(gfx->currentAnimation(), c.afterComplete);
      gfx->dispose();
    }
    for (const auto& [side, name] : kSides) {
      auto gfx = rune(id, false);
      gfx->setEscaped(side);
      gfx->explode();
      const std::string finish = id + "_finish_" + name + "_effect";
      EXPECT_EQ(gfx->currentAnimation(), finish);
      EXPECT_NEAR(gfx->explodeDuration(), length(finish), 2e-3) << "the whole finish, nothing taken off";
      EXPECT_EQ(gfx->effectObject(), nullptr) << "the title's rune takes no overlay";
      gfx->dispose();
    }
  }
  EXPECT_EQ(idle(), warm);
}

// Shaking off plays once however often the blockers are reported gone; a
// refresh while it plays used to leave the flag set for good, so the rune
// never shook off again: the armature's return now clears it.
TEST_F(RuneVisualsTest, ShakingOffPlaysOnceAndARefreshDuringItLetsItPlayAgain) {
  auto gfx = rune("rune_paw", true);
  gfx->blockersRemoved();
  step(kFrame, 9);
  const float half = gfx->armatureObject()->armature()->animation()->lastAnimationState()->currentTime();
  gfx->blockersRemoved();
  EXPECT_FLOAT_EQ(gfx->armatureObject()->armature()->animation()->lastAnimationState()->currentTime(), half)
      << "not restarted";
  EXPECT_TRUE(gfx->playingOnce());

  refresh(*gfx, "rune_paw", true);
  EXPECT_FALSE(gfx->playingOnce());
  EXPECT_EQ(gfx->currentAnimation(), "rune_paw_blocker") << "rebuilt into its covered loop";
  gfx->blockersRemoved();
  EXPECT_EQ(gfx->currentAnimation(), "rune_paw_blocker_out");
  step(kFrame, 20);
  EXPECT_EQ(gfx->currentAnimation(), "rune_paw");
  EXPECT_FALSE(gfx->blocker());
  gfx->dispose();
}

// A glow over the shaking off still ends it in the idle loop.
TEST_F(RuneVisualsTest, AGlowDuringTheShakingOffEndsInIdle) {
  auto gfx = rune("rune_eye", true);
  gfx->blockersRemoved();
  gfx->playEffect();
  EXPECT_EQ(gfx->currentAnimation(), "rune_eye_blocker_active");
  step(kFrame, 26);
  EXPECT_EQ(gfx->currentAnimation(), "rune_eye");
  EXPECT_FALSE(gfx->playingOnce());
  gfx->dispose();
}

// The plain rune: the overlay on top while it finishes, the runes' fall
// delay as its time, the overlay back with it; copies keep flag and layer.
TEST_F(RuneVisualsTest, ThePlainRuneFinishesWithItsOverlayAndCopiesKeepItsState) {
  const auto warm = idle();
  auto gfx = std::make_shared<RuneGfx>();
  gfx->setGfx("rune_ball", false);
  gfx->setDefaulLayer("layer_field_stone_middle");
  gfx->beginCreate();
  gfx->explode();
  ASSERT_NE(gfx->effectObject(), nullptr);
  EXPECT_EQ(gfx->effectObject()->key, "effectRune");
  EXPECT_EQ(gfx->getChildIndex(gfx->effectObject()), gfx->numChildren() - 1) << "on top of the rune";
  EXPECT_FLOAT_EQ(gfx->explodeDuration(), vantrel::game::StoneType::RUNE_ANY->unlockFallDelay);
  auto copy = gfx->clone();
  EXPECT_EQ(copy->defaultLayer(), "layer_field_stone_middle");
  copy->dispose();
  gfx->dispose();

  auto covered = rune("rune_claw", true);
  auto coveredCopy = std::dynamic_pointer_cast<DirectionAnimateRuneGfx>(covered->clone());
  ASSERT_NE(coveredCopy, nullptr);
  EXPECT_TRUE(coveredCopy->blocker());
  EXPECT_EQ(coveredCopy->currentAnimation(), "rune_claw_blocker");
  coveredCopy->dispose();
  covered->dispose();
  EXPECT_EQ(idle(), warm);
}

}  // namespace
}  // namespace mechvisualstest
