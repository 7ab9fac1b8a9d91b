// The title's stone effects on a small text board: the clips they show,
// where, in which colour, the sounds, and what they leave alone.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "pollek/game/PollekActionsFactory.h"
#include "vantrel/game/timeline/BaseAction.h"
#include "pollek/graphics/effects/PollekStoneEffects.h"
#include "vantrel/app/Repository.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/StartEffect.h"
#include "vantrel/graphics/layers/FlareLayer.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/specialfx/SpecialFxFixture.h"

namespace {

using namespace vantrel::game;
using foundation::geom::Point;
namespace pfx = pollek::graphics::effects;

// The fixture's clips and the title's own.
class TitleFxTest : public specialfxtest::SpecialFxTest {
 protected:
  // SuperGemDestroy_yellow is left out on purpose of the list: the test of a burst the pool lacks
  // needs a colour without a clip. Adding it here would make that test fail.
  std::vector<std::string> moreClipIds() const override {
    return {"SuperGemDestroy_red",     "SuperGemDestroy_blue", "SuperGemDestroy_green",
            "doubleSuperGemExplosion", "stoneSuperFlash_red",  "stoneSuperFlash_green"};
  }
  // A multiset ignores the order of the clips but keeps their number, so a clip placed twice by
  // mistake fails the comparison.
  std::multiset<std::string> shown() const {
    std::multiset<std::string> out;
    for (const auto& [id, clip] : placed()) out.insert(id);
    return out;
  }
};

// The colour is chosen in steps: that of the first reached stone if it is a regular one, else the
// super's own, else red. A red super that reaches a blue stone shows SuperGemDestroy_blue; a blue
// one that reaches a MOTION stone stays blue.
TEST_F(TitleFxTest, ASuperBurstsInTheColourOfWhatItReaches) {
  struct Case {
    const char* what;
    const StoneType* super;
    const StoneType* firstReached;  // none: no children
    const char* clip;
  } cases[] = {
      {"reached colour", StoneType::RED, StoneType::BLUE, "SuperGemDestroy_blue"},
      {"no children: its own", StoneType::GREEN, nullptr, "SuperGemDestroy_green"},
      {"reached not regular: its own", StoneType::BLUE, StoneType::MOTION, "SuperGemDestroy_blue"},
      {"neither regular: red", StoneType::MOTION, StoneType::MOTION, "SuperGemDestroy_red"},
  };
  for (const Case& c : cases) {
    board({"RRR", "RRR"});
    auto root = std::make_shared<Explosion>(std::make_shared<GameStone>(c.super, 1, 0), ExplosionEffect::SUPER);
    // With no reached type the explosion stays without children, which is the case of a super that
    // takes its own colour.
    if (c.firstReached) root->addExplosion(std::make_shared<GameStone>(c.firstReached, 2, 1));
    pfx::EffectSuperFlash effect;
    wire(effect);
    // The list of sounds grows over the cases, so it is emptied before each start; otherwise the
    // second case would see "super_gem" twice.
    sounds->heard.clear();
    effect.start(root, 0);
    EXPECT_EQ(shown(), (std::multiset<std::string>{c.clip, "superGemExplosion"})) << c.what;
    EXPECT_EQ(sounds->heard, std::vector<std::string>{"super_gem"}) << c.what;
    // The duration is the same in the four cases: it depends neither on the colour nor on whether
    // there are children.
    EXPECT_FLOAT_EQ(effect.getEffectDuration(*root), 0.26f);
    // Takes this case's clips off the layer, so that shown() in the next case counts only its own.
    stoneEffects->removeChildren();
  }
}

TEST_F(TitleFxTest, ABurstThePoolLacksIsSkippedAndTheRestStillPlays) {
  board({"YYY"});
  // A yellow super without children takes its own colour and so asks for the clip that
  // moreClipIds() does not list.
  auto root = std::make_shared<Explosion>(std::make_shared<GameStone>(StoneType::YELLOW, 1, 0), ExplosionEffect::SUPER);
  pfx::EffectSuperFlash effect;
  wire(effect);
  effect.start(root, 0);
  EXPECT_EQ(shown(), std::multiset<std::string>{"superGemExplosion"}) << "no SuperGemDestroy_yellow here";
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"super_gem"});
  EXPECT_FLOAT_EQ(effect.getEffectDuration(*root), 0.26f) << "the model's timing does not hang on the art";
}

TEST_F(TitleFxTest, TheTitlesShuffleStartSoundsOnceAndStopsTheBlinksThroughTheEngines) {
  auto flare = std::make_shared<vantrel::graphics::layers::FlareLayer>();
  // The timer has to run first, or the check at the end would pass without the action doing a
  // thing.
  flare->startTimer();
  pollek::game::PollekActionsFactory factory;
  // The factory takes a plain pointer; the local shared pointer keeps the layer alive until the
  // action has run.
  factory.flare = flare.get();
  auto action = factory.createShuffleStartAction({std::make_shared<GameStone>(StoneType::RED, 0, 0)});
  action->execute();
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"shuffle"});
  EXPECT_FALSE(flare->timerRunning());
}

TEST_F(TitleFxTest, TheLightningRunsBeneathFromTheSuperAndBurstsWhenItArrives) {
  // The super is at column 0, row 0, and the stone it reaches at column 2, row 1.
  board({"RBR", "RRR"});
  auto super = tree(0, 0, ExplosionEffect::SUPER, {{2, 1}});
  stoneEffects->addChild(std::make_shared<lumen::display::Sprite>());  // something already shown
  auto child = super->explosions().front();
  child->startEffect = StartEffect::SUPER_CHILD;
  // Shared: its delayed calls hold it weakly.
  auto effect = std::make_shared<pfx::EffectSuperChildFlash>();
  wire(*effect);
  effect->start(child, 0);
  // Index 0 is the bottom of the layer. The sprite added earlier would still be there if the beam
  // had been put on top.
  auto* beam = dynamic_cast<vantrel::graphics::pools::EffectAnimation*>(stoneEffects->getChildAt(0));
  ASSERT_NE(beam, nullptr);
  EXPECT_EQ(beam->id(), "stoneSuperFlash_red");
  // The beam is placed at the super's cell, not at that of the stone it reaches.
  EXPECT_FLOAT_EQ(beam->x(), 32);
  EXPECT_FLOAT_EQ(beam->y(), 32);
  // Checked before the clock moves: the burst must come from a delayed call, not from start()
  // itself. After half a second there is exactly one.
  EXPECT_EQ(placed().count("superGemExplosion"), 0u);
  run(0.5f);
  EXPECT_EQ(placed().count("superGemExplosion"), 1u) << "the burst follows the beam";
}

TEST_F(TitleFxTest, ADoubleSuperShowsItsBurstAndSound) {
  board({"RRRR"});
  auto root = tree(1, 0, ExplosionEffect::SUPER_SUPER, {{3, 0}});
  pfx::EffectSuperSuperPollek effect;
  wire(effect);
  effect.start(root, 0);
  EXPECT_EQ(shown(), std::multiset<std::string>{"doubleSuperGemExplosion"});
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"2xSuper"});
  EXPECT_GE(effect.getEffectDuration(*root), 0) << "a short clip never gives a negative time";
}

TEST_F(TitleFxTest, TheChargeOfAnEnergyStoneShowsNothingForAStoneThatDoesNotMove) {
  board({"RRR"});
  auto root = tree(0, 0, ExplosionEffect::ENERGY, {{2, 0}});
  auto child = root->explosions().front();
  child->startEffect = StartEffect::ENERGY_CHILD;
  auto effect = std::make_shared<pfx::PollekEffectEnergyChild>();
  wire(*effect);
  effect->start(child, 0);
  // Two seconds are more than the 1.25 the effect reports, so a clip or sound that was merely
  // delayed would have turned up by now.
  run(2);
  EXPECT_TRUE(placed().empty());
  EXPECT_TRUE(sounds->heard.empty());
  // The duration is reported in full even though nothing is shown, so the model waits just as long
  // for a stone that stays where it is.
  EXPECT_FLOAT_EQ(effect->getEffectDuration(*child), 1.25f);

  // The energy stone's own effect is the one that shows a clip, and it adds no time. The layer was
  // still empty, so the clip found is its own.
  pfx::PollekEffectEnergy energy;
  wire(energy);
  energy.start(root, 0);
  EXPECT_EQ(shown(), std::multiset<std::string>{"superstonesEffect"});
  EXPECT_FLOAT_EQ(energy.getEffectDuration(*root), 0);
}

// The suffix is the opposite of the fall direction: a board that falls to the BOTTOM gives _TOP,
// one that falls LEFT gives _RIGHT. The prefix is the stone's colour.
TEST(TitleClimbers, TheExitClipNamesTheSideTheClimberLeavesBy) {
  struct Case {
    const Direction* fall;
    const char* clip;
  } cases[] = {
      {Direction::BOTTOM, "red_climb_out_destroy_TOP"},
      {Direction::LEFT, "red_climb_out_destroy_RIGHT"},
      {Direction::TOP, "red_climb_out_destroy_BOTTOM"},
      {Direction::RIGHT, "red_climb_out_destroy_LEFT"},
  };
  pfx::PollekEffectClimbFlyExplosion effect;
  GameStone climber(StoneType::RED, 0, 0);
  for (const Case& c : cases) EXPECT_EQ(effect.climdDestroyAssetId(climber, c.fall), c.clip);
}

TEST_F(TitleFxTest, TheWandsCellShowsNothing) {
  board({"RR"});
  pfx::PollekEffectWand effect;
  wire(effect);
  // The wand gets a layer to draw on before show(), so the empty result is not for want of one.
  effect.cellEffects(stoneEffects.get());
  effect.show(0, 0, 1, tree(0, 0, ExplosionEffect::NONE), nullptr);
  EXPECT_TRUE(placed().empty());
  EXPECT_TRUE(sounds->heard.empty());
}

TEST_F(TitleFxTest, RocketsLeaveFromEitherScreenEdgeHalfWayDown) {
  auto* repository = vantrel::app::Repository::getInstance();
  ASSERT_NE(repository, nullptr);
  repository->stageWidth(800);
  repository->stageHeight(600);
  pfx::PollekEffectBossAIBonus effect;
  std::set<float> xs;
  // The side is drawn anew on each call. With 200 draws it is practically certain that both edges
  // come up, if they are about equally likely.
  for (int i = 0; i < 200; ++i) {
    const Point p = effect.getStartPoint();
    EXPECT_FLOAT_EQ(p.y, 300);
    xs.insert(p.x);
  }
  // Equality of the sets checks two things: both edges occur, and no x between or beyond them
  // does. The height is half of 600, the 300 checked above.
  EXPECT_EQ(xs, (std::set<float>{0, 800}));
}

TEST_F(TitleFxTest, TheSwordComesDownDiagonallyOntoItsCell) {
  board({"RRR", "RRR"});
  pfx::PollekEffectExcalibur effect;
  wire(effect);
  auto hit = tree(2, 1, ExplosionEffect::NONE);
  hit->startEffect = StartEffect::EXCALIBUR;
  // The two points are read only after start(), which is given the cell that is hit.
  effect.start(hit, 0);
  const Point to = effect.pointTo();
  const Point from = effect.pointFrom();
  // Equal offsets on both axes make the path a true diagonal. Its length is 1000, since 1000
  // divided by the square root of 2 is about 707.1; hence the tolerance of 0.1.
  EXPECT_NEAR(from.x - to.x, -707.1, 0.1);
  EXPECT_NEAR(from.y - to.y, 707.1, 0.1);
  EXPECT_EQ(sounds->heard, std::vector<std::string>{"sword_apply"});
  EXPECT_FLOAT_EQ(effect.getEffectDuration(*hit), 2.38f);
}

}  // namespace
