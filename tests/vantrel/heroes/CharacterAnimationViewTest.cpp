// The heroes' clip: which side it shows, where flying stones and posters go,
// and a state's animation played once with a callback that runs at most once
// and can be withdrawn, or looped without one.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "animation/support/RigBundle.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/antagonist/AntagonistHero.h"
#include "vantrel/game/hero/state/IState.h"
#include "vantrel/graphics/hero/BalconyAnimationView.h"
#include "vantrel/graphics/hero/CharacterAnimationView.h"
#include "vantrel/support/GraphicsFixture.h"

namespace {

using vantrel::graphics::hero::CharacterAnimationView;
using H = vantrel::game::hero::HeroState;

// Every animation lasts 0.5 s.
const char* kHeroes = R"(skeleton heroes frameRate=10 version=1.0 transforms=local
image body shape=circle color=#ffffff w=8 h=8
armature MainCharacter
bone root
bone stone_container parent=root x=10 y=-40
bone poster_container parent=root x=-10 y=-40
skin default
slot stone_container parent=stone_container z=0
display body type=image pX=4 pY=4
slot poster_container parent=poster_container z=1
display body type=image pX=4 pY=4
animation characterPassiveIdle duration=5 loop=0
animation successfulMove duration=5 loop=1
armature AntagonistCharacter
bone root
bone container parent=root x=0 y=-50
skin default
slot container parent=container z=0
display body type=image pX=4 pY=4
animation characterPassiveIdleSTG1 duration=5 loop=0
animation characterPassiveIdleSTG2 duration=5 loop=0
animation changeSTG12 duration=5 loop=0
armature Balcony
bone root
bone conteiner parent=root
skin default
slot conteiner parent=conteiner z=0
display body type=image pX=4 pY=4
animation on duration=5 loop=0
animation off duration=5 loop=0
)";

// Gives each test a factory already loaded with the small rig above. Tests move time on themselves
// with step(), so a 0.5 s animation ends only when enough frames have been stepped.
class HeroView : public graphicstest::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    factory->readGfxObkect(animtest::bundleFromSource(kHeroes));
  }
  // Passes the one name twice, as the skeleton to build and as the hero's class name. The check is
  // an EXPECT because an ASSERT can't be used in a function that returns a value; a failed
  // initialize is reported, but the test goes on with the view.
  std::shared_ptr<CharacterAnimationView> view(const std::string& skeleton) {
    auto v = std::make_shared<CharacterAnimationView>();
    EXPECT_TRUE(v->initialize(factory, skeleton, foundation::Value(skeleton)));
    return v;
  }
};

TEST_F(HeroView, TheSkeletonNameTellsTheSideAndItsContainers) {
  auto main = view("MainCharacter");
  auto boss = view("AntagonistCharacter");
  EXPECT_TRUE(main->isProtagonist());
  EXPECT_FALSE(main->isAntagonist());
  EXPECT_TRUE(boss->isAntagonist());
  ASSERT_TRUE(main->getStoneContainer());
  EXPECT_EQ(main->getStoneContainer(), main->getBoneSlot("stone_container"));
  ASSERT_TRUE(main->getPosterContainer());
  EXPECT_NE(main->getPosterContainer(), main->getStoneContainer());
  ASSERT_TRUE(boss->getStoneContainer());
  EXPECT_EQ(boss->getStoneContainer(), boss->getBoneSlot("container"));
  // The opponent's armature has a single "container" bone and none for posters, so null is the
  // expected answer here.
  EXPECT_EQ(boss->getPosterContainer(), nullptr);
  // The class name is the first of the additional arguments, given as a list too.
  auto listed = std::make_shared<CharacterAnimationView>();
  foundation::Value arguments = foundation::Value::array();
  arguments.push(foundation::Value("MainCharacter"));
  // Skeleton and class name differ on purpose: the clip is built from the opponent's skeleton yet
  // counts as the protagonist, so the side follows the argument.
  ASSERT_TRUE(listed->initialize(factory, "AntagonistCharacter", arguments));
  EXPECT_TRUE(listed->isProtagonist());

  vantrel::graphics::hero::BalconyAnimationView balcony;
  ASSERT_TRUE(balcony.initialize(factory, "Balcony", foundation::Value("MainCharacter")));
  EXPECT_TRUE(balcony.isProtagonist());
  EXPECT_TRUE(balcony.getHeroContainer());
  balcony.toggleLights(false);
  EXPECT_EQ(balcony.lastAnimationPlayed(), "off");
}

// Only an explicit false plays once; the callback runs once, after the end;
// a withdrawn or replaced callback never runs.
TEST_F(HeroView, AStateAnimationCallsBackOnceWhenPlayedOnce) {
  // One way of playing the clip: withdraw and replace act right after the play, before any frame,
  // and calls is the total expected once the clip has had time to end.
  struct Case {
    const char* name;
    std::optional<bool> doRepeat;
    bool withdraw, replace;
    int calls;
  };
  const Case cases[] = {
      {"once", false, false, false, 1},
      {"repeat given", true, false, false, 0},
      {"repeat not given", std::nullopt, false, false, 0},
      {"withdrawn", false, true, false, 0},
      {"replaced by a later play", false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto main = view("MainCharacter");
    int calls = 0;
    main->playStateAnimation("successfulMove", c.doRepeat, [&] { ++calls; });
    if (c.withdraw) main->deleteCompleteCallback();
    if (c.replace) main->playStateAnimation("characterPassiveIdle");
    // Four steps make 0.4 s, just short of the 0.5 s end. The twelve below bring it to 1.6 s, over
    // three full lengths, so a looping clip has passed its end several times and still must not
    // call back.
    step(0.1f, 4);
    EXPECT_EQ(calls, 0) << "not before the end";
    step(0.1f, 12);
    EXPECT_EQ(calls, c.calls);
    if (c.calls) {
      // Calls the end handler by hand after the real end; the count stays at 1 only if the
      // callback was let go when it first ran.
      main->playStateAnimation_completeHandle();
      EXPECT_EQ(calls, 1) << "a second end does nothing";
    }
    main->dispose();
  }
  auto boss = view("AntagonistCharacter");
  // The label is the state's animation name with the stage appended: "characterPassiveIdle" and
  // "STG2" give the name checked below.
  boss->playStateAnimationByStateObject(*H::IDLE, H::STG2);
  EXPECT_EQ(boss->lastAnimationPlayed(), "characterPassiveIdleSTG2");
  boss->dispose();
}

// The opponent on its clip: the stage change plays once and its end brings
// the idle loop of the new stage.
TEST_F(HeroView, TheOpponentsStageChangeEndsInTheNewStagesIdle) {
  auto boss = view("AntagonistCharacter");
  // Creating the hero is enough to start its first-stage idle; no transition is asked for.
  auto hero = vantrel::game::hero::Hero::create<vantrel::game::hero::antagonist::AntagonistHero>(boss);
  EXPECT_EQ(boss->lastAnimationPlayed(), "characterPassiveIdleSTG1");
  EXPECT_EQ(hero->stoneContainer(), boss->getStoneContainer());
  EXPECT_EQ(hero->posterContainer(), nullptr);
  hero->transitionToState(H::CHANGE_STAGE_12);
  EXPECT_EQ(boss->lastAnimationPlayed(), "changeSTG12");
  // The stage is already the new one while the change animation still plays, so the idle that
  // follows picks up the "STG2" label.
  EXPECT_EQ(hero->curStage(), H::STG2);
  // 0.7 s covers the 0.5 s change with two frames to spare; its end moves the hero to idle without
  // a further request.
  step(0.1f, 7);
  EXPECT_EQ(hero->getCurrentState()->stateKey(), H::IDLE);
  EXPECT_EQ(boss->lastAnimationPlayed(), "characterPassiveIdleSTG2");
  // The hero goes first, while the clip it plays on still stands.
  hero->destruct();
  boss->dispose();
}

}  // namespace
