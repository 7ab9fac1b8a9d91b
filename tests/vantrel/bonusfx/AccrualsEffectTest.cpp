// The accrual clips: which pool id plays an effect name, and which of its
// animations; clips given back to their pool.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "animation/core/BaseAnimation.h"
#include "animation/core/BaseAnimationState.h"
#include "animation/core/BaseArmature.h"
#include "display/display/Sprite.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/Tween.h"
#include "display/tween/TweenVars.h"
#include "tests/vantrel/bonusfx/BonusFxFixture.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/graphics/pools/ArmaturePoolObject.h"
#include "vantrel/ui/accrualsEffect/AccrualsEffect.h"

namespace bonusfxtest {
namespace {

using vantrel::ui::accrualsEffect::AccrualsEffect;

// One armature with a default animation and two named ones, pooled under
// the ids the effect names translate to.
const char* kLevelsKit = R"(skeleton levelsKit frameRate=10 version=1.0 transforms=local
image dot shape=circle color=#ffffff w=8 h=8
armature levels
bone root
bone dot parent=root
skin default
slot dot parent=dot z=0
display dot type=image pX=4 pY=4
animation idle duration=5 loop=1
timeline root
key duration=5
timeline dot
key duration=5
animation netLvl2 duration=5 loop=1
timeline root
key duration=5
timeline dot
key duration=5
animation waterIdleLvl2 duration=5 loop=1
timeline root
key duration=5
timeline dot
key duration=5
)";

// Pools three effect ids, netLvl, star and water, over one and the same armature, so a test can
// tell the pool id that was chosen from the animation that was played. Every id offers the same
// three animations and asks for two clips.
class AccrualsEffectTest : public BonusFxTest {
 protected:
  void SetUp() override {
    BonusFxTest::SetUp();
    // The factory has to know the "levels" armature before the pools warm up, since the config
    // below refers to it by that name.
    factory->readGfxObkect(animtest::bundleFromSource(kLevelsKit));
    std::string config = "{";
    for (const char* id : {"netLvl", "star", "water"}) {
      // The string holds just the opening brace before the first entry, so its size tells whether
      // a comma is due.
      if (config.size() > 1) config += ",";
      config += std::string("\"") + id +
                R"(": {"type": "fast", "armature": "levels", "animations": ["idle", "netLvl2", "waterIdleLvl2"], "count": 2, "isEffect": true})";
    }
    config += "}";
    // Both pools are static and outlive a test. They are emptied first, so that the idle counts
    // start from this config and not from what an earlier test left behind.
    vantrel::graphics::pools::EffectsPool::reset();
    vantrel::graphics::pools::ArmaturePool::reset();
    auto pools = std::make_shared<vantrel::graphics::pools::PoolConfig>();
    vantrel::graphics::StoneAssets assets;
    assets.appendConfig(*pools, config);
    // Both pools share one config, and each is given it before its own warm-up, which needs the
    // ids and counts in it.
    vantrel::graphics::pools::ArmaturePool::init(pools);
    vantrel::graphics::pools::ArmaturePool::warmUpNext(100);
    vantrel::graphics::pools::EffectsPool::init(pools, {});
    vantrel::graphics::pools::EffectsPool::warmUpNext(100);
  }
};

TEST(AccrualsEffectNames, APoolIdIsTheNameLessItsLevelDigitsAndWaterOfLevelTwoIsTheWaterStone) {
  // The names are looked up without the fixture or any pool, so this call is the sole preparation
  // the lookup gets here.
  AccrualsEffect::init();
  struct Case {
    const char* name;
    const char* id;
  } cases[] = {
      {"netLvl2", "netLvl"},          {"iceCubeLvl1", "iceCubeLvl"}, {"sandLvl12", "sandLvl"},
      {"inkElementLVL3", "inkElementLVL"},  // any case
      {"netLvl", "netLvl"},           // no level digits
      {"Lvl2", "Lvl2"},               // nothing before "Lvl"
      {"ice_2", "ice_2"},             {"swirl2", "swirl2"},          {"star", "star"},
      {"waterIdleLvl2", "water"},     {"waterIdleLvl3", "waterIdleLvl"},
  };
  // "sandLvl12" loses all its trailing digits and gives "sandLvl". "Lvl2" stays whole because at
  // least one character must come before "Lvl". "waterIdleLvl2" is an exception to the digit rule
  // and maps to "water", while "waterIdleLvl3" follows the rule and gives "waterIdleLvl".
  for (const Case& c : cases) EXPECT_EQ(AccrualsEffect::getArmatureName(c.name), c.id) << c.name;
}

TEST(AccrualsEffectNames, TheEffectNamesAndTheColourTable) {
  struct Case {
    std::string got, want;
  } cases[] = {
      {AccrualsEffect::BOSS_EFFECT, "boss_effect"},
      {AccrualsEffect::STAR_EFFECT, "star"},
      {AccrualsEffect::COMBO_BALLS_EFFECT, "combo_balls"},
      {AccrualsEffect::POSTER_EFFECT, "poster"},
      {AccrualsEffect::POSTER_ARM_EFFECT, "poster_arm"},
      {AccrualsEffect::MARK_EFFECT, "mark"},
      {AccrualsEffect::NET_EFFECT, "netLvl"},
      {AccrualsEffect::AMBER_EFFECT, "iceCubeLvl"},
      {AccrualsEffect::FISH_EFFECT, "FishEffect"},
      {AccrualsEffect::SAND_EFFECT, "sandLvl"},
      {AccrualsEffect::INK_ELEMENT_EFFECT, "inkElementLvl"},
      {AccrualsEffect::ROCKET_ILDE_EFFECT, "rocket_idle"},
      {AccrualsEffect::ROCKET_FLY_EFFECT, "rocket_fly"},
      {std::string("red") + AccrualsEffect::CLIMB_FLY_EFFECT, "red_effect_climb_fly"},
      {std::string("red") + AccrualsEffect::CLIMB_DESTROY_MOVES_EFFECT, "red_effect_climb_destroy_moves"},
      {AccrualsEffect::EVIL_EFFECT, "evil_effect"},
      {AccrualsEffect::MOTION_EFFECT, "effect_motion_1"},
      {AccrualsEffect::MOTION_EFFECT_TOP, "motion_effect_top"},
      {AccrualsEffect::WATER_LVL_2, "waterIdleLvl2"},
      {AccrualsEffect::SWIRL_LVL_2, "swirl2"},
      {std::string("rune_paw") + AccrualsEffect::RUNE, "rune_paw_accruals"},
      {AccrualsEffect::colorToAccruals(vantrel::game::CellColor::LIGHT), "colorCell1Accruals"},
      {AccrualsEffect::colorToAccruals(vantrel::game::CellColor::DARKNESS), "colorCell2Accruals"},
      {AccrualsEffect::colorToAccruals(nullptr), ""},
      {AccrualsEffect::WITH_LEVEL, "(.+Lvl)\\d+$"},
  };
  // Both sides are std::string, so the text is compared and not the pointers. A null colour gives
  // an empty name.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
  for (const auto* table : {&AccrualsEffect::ICE_EFFECT_SPAWN, &AccrualsEffect::ICE_EFFECT_COUNT}) {
    // The tables are indexed by level: entry 1 is "ice_1" and entry 3 is "ice_3". Entry 0 holds a
    // null pointer, which must not be made into a string.
    EXPECT_EQ((*table)[0], nullptr);
    EXPECT_STREQ((*table)[1], "ice_1");
    EXPECT_STREQ((*table)[3], "ice_3");
  }
}

// The animation follows from comparing the name with its pool id. "star" equals its id and plays
// the default "idle"; "netLvl2" is cut to the id "netLvl", differs from it, and so plays the
// animation "netLvl2".
TEST_F(AccrualsEffectTest, ANameOfItsOwnIdPlaysTheDefaultAnimationAnotherNamePlaysItself) {
  struct Case {
    const char* name;
    const char* id;
    const char* animation;
  } cases[] = {
      {"netLvl2", "netLvl", "netLvl2"},
      {"star", "star", "idle"},
      {"waterIdleLvl2", "water", "waterIdleLvl2"},
      {"netLvl", "netLvl", "idle"},
  };
  for (const Case& c : cases) {
    // The id and the armature are reached through EffectAnimation, hence the cast. A null result
    // of either the lookup or the cast ends the test at the next line.
    auto clip = std::dynamic_pointer_cast<vantrel::graphics::pools::EffectAnimation>(AccrualsEffect::getEffect(c.name));
    ASSERT_TRUE(clip) << c.name;
    EXPECT_EQ(clip->id(), c.id) << c.name;
    ASSERT_TRUE(clip->armature()) << c.name;
    auto* state = clip->armature()->armature()->animation()->lastAnimationState();
    ASSERT_TRUE(state) << c.name;
    EXPECT_EQ(state->name(), c.animation) << c.name;
    // Handing the clip back leaves the pool full again for the next case; "netLvl" is asked for
    // twice, and its pool was set up with two clips.
    AccrualsEffect::putEffect(clip);
  }
  EXPECT_EQ(AccrualsEffect::getEffect("clouds"), nullptr) << "no such clip: none, not a crash";
}

TEST_F(AccrualsEffectTest, AClipPlaysOnThroughItsFlightAndGoesBackOffItsParentWithItsTweensStopped) {
  // Counted before the clip is taken, so that the last check can show the pool back at its old
  // length.
  const std::size_t idleBefore = idle("star");
  auto clip = AccrualsEffect::getEffect("star");
  ASSERT_TRUE(clip);
  EXPECT_EQ(idle("star"), idleBefore - 1);
  auto parent = std::make_shared<lumen::display::Sprite>();
  parent->addChild(clip);
  auto vars = std::make_shared<tween::TweenVars>();
  vars->prop("x", 100);
  // The tween takes 2 s and the test runs 1 s, so the clip is still flying when it is checked and
  // then returned.
  tween::Tween::to(clip, 2, vars);
  // Its animation lasts 0.5 s; the flight is longer.
  run(1);
  EXPECT_EQ(clip->parent(), parent.get()) << "a clip never gives itself back mid-flight";
  // One call has to take the clip off its parent, stop its tweens and put it back on the idle
  // list. A tween left running would go on moving the clip for whoever takes it from the pool
  // next.
  AccrualsEffect::putEffect(clip);
  EXPECT_EQ(parent->numChildren(), 0);
  EXPECT_FALSE(tween::RepeatTween::isTweening(clip));
  EXPECT_EQ(idle("star"), idleBefore);
}

}  // namespace
}  // namespace bonusfxtest
