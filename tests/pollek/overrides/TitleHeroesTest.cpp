// The title's heroes: the engine's state machines with the game's own
// states and transitions. One table of allowed and refused moves, played on
// a view that records what it was asked to play.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "host/headless/HeadlessEngine.h"
#include "pollek/game/hero/PollekAntagonistHero.h"
#include "pollek/game/hero/PollekProtagonistHero.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/state/IState.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/heroes/RecordingHeroView.h"

namespace {

using pollek::game::hero::PollekAntagonistHero;
using pollek::game::hero::PollekProtagonistHero;
using vantrel::game::hero::Hero;
using H = vantrel::game::hero::HeroState;
using Desc = const vantrel::game::hero::state::StateDescription*;

// A request, or (none) the end of the animation playing now.
const Desc END = nullptr;

// A new engine is built for each test and outlives the heroes and views, because those are locals
// of the test body and are gone before the fixture is destroyed.
struct TitleHeroes : ::testing::Test {
  host::headless::HeadlessEngine engine;
};

// Each case makes a hero, feeds it the steps and compares everything the view was asked to play. A
// refused request adds nothing to that list, so refusals show up as missing entries. Each list
// starts with the passive idle, which the hero plays before the first step.
TEST_F(TitleHeroes, AllowedAndRefusedMovesOfBothHeroes) {
  struct Case {
    const char* name;
    bool antagonist;
    // A null step is not a request: it tells the view that the running animation is over, and the
    // hero then moves on by itself.
    std::vector<Desc> steps;
    std::vector<std::string> played;  // "~" marks a loop
    // States are compared by address, so this has to be one of the shared HeroState constants.
    Desc current;
  };
  // As a worked example, the fifth case has four steps but two animations after the idle. The move
  // plays, the way out interrupts it, the end of the way out starts nothing, and the late request
  // for idle is refused, so the hero is still in CHARACTER_OUT. For the boss the names also carry
  // the stage: after CHANGE_STAGE_12 has ended, the same DAMAGE request plays damageSTG2 instead
  // of damageSTG1.
  const Case cases[] = {
      {"a click from idle plays and returns", false, {H::CLICK_1, END},
       {"characterPassiveIdle~", "characterClick1", "characterPassiveIdle~"}, H::IDLE},
      {"the second and third clicks too", false, {H::CLICK_2, END, H::CLICK_3, END},
       {"characterPassiveIdle~", "characterClick2", "characterPassiveIdle~", "characterClick3", "characterPassiveIdle~"},
       H::IDLE},
      {"a click during a successful move is dropped", false, {H::SUCCESSFUL_MOVE, H::CLICK_1, END},
       {"characterPassiveIdle~", "successfulMove", "characterPassiveIdle~"}, H::IDLE},
      {"a click during another click is dropped", false, {H::CLICK_1, H::CLICK_2},
       {"characterPassiveIdle~", "characterClick1"}, H::CLICK_1},
      {"out from a running one-shot, and it stays out", false, {H::SUCCESSFUL_MOVE, H::CHARACTER_OUT, END, H::IDLE},
       {"characterPassiveIdle~", "successfulMove", "characterOut"}, H::CHARACTER_OUT},
      {"out from collecting, in again back to idle", false, {H::COLLECT_ITEM, H::CHARACTER_OUT, END, H::CHARACTER_IN, END},
       {"characterPassiveIdle~", "collectingItem", "characterOut", "characterIn", "characterPassiveIdle~"}, H::IDLE},
      {"in only from idle or out", false, {H::SUCCESSFUL_MOVE, H::CHARACTER_IN},
       {"characterPassiveIdle~", "successfulMove"}, H::SUCCESSFUL_MOVE},
      {"the bonus phase loops the win until the hero leaves", false,
       {H::SUCCESSFUL_MOVE, H::LAST_ACTION_TO_WIN_REPEAT, H::SUCCESSFUL_MOVE, H::CLICK_1, H::CHARACTER_OUT},
       {"characterPassiveIdle~", "successfulMove", "lastActionToWin~", "characterOut"}, H::CHARACTER_OUT},
      {"the loop from the last moves", false, {H::LAST_5_MOVES, END, H::LAST_ACTION_TO_WIN_REPEAT},
       {"characterPassiveIdle~", "last5Moves", "last5MovesIdle~", "lastActionToWin~"}, H::LAST_ACTION_TO_WIN_REPEAT},
      {"the player's hero has no damage", false, {H::DAMAGE}, {"characterPassiveIdle~"}, H::IDLE},
      {"damage plays at the boss's stage and goes back to idle", true, {H::DAMAGE, END},
       {"characterPassiveIdleSTG1~", "damageSTG1", "characterPassiveIdleSTG1~"}, H::IDLE},
      {"a later stage names its damage", true, {H::CHANGE_STAGE_12, END, H::DAMAGE},
       {"characterPassiveIdleSTG1~", "changeSTG12", "characterPassiveIdleSTG2~", "damageSTG2"}, H::DAMAGE},
      {"from damage to anything", true, {H::DAMAGE, H::PREPARE_SPAWN_BLOCKER},
       {"characterPassiveIdleSTG1~", "damageSTG1", "prepareSpawnBlockerSTG1"}, H::PREPARE_SPAWN_BLOCKER},
      {"damage from the idle action and the last moves' loop", true,
       {H::IDLE_ACTION, H::DAMAGE, END, H::LAST_5_MOVES, END, H::DAMAGE},
       {"characterPassiveIdleSTG1~", "characterIdleSTG1", "damageSTG1", "characterPassiveIdleSTG1~", "last5MovesSTG1",
        "last5MovesIdleSTG1~", "damageSTG1"},
       H::DAMAGE},
      {"no damage while a blocker is being thrown", true, {H::PREPARE_SPAWN_BLOCKER, H::DAMAGE},
       {"characterPassiveIdleSTG1~", "prepareSpawnBlockerSTG1"}, H::PREPARE_SPAWN_BLOCKER},
      {"the boss knows no clicks and no walking", true, {H::CLICK_1, H::CHARACTER_OUT},
       {"characterPassiveIdleSTG1~"}, H::IDLE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // View and hero are new for each case, so a stage or state reached in one case cannot leak
    // into the next.
    auto view = std::make_shared<herotest::RecordingHeroView>();
    // Both branches are cast to a pointer to Hero because the conditional operator needs one
    // common type, and the pointers to the two title classes do not convert to each other.
    std::shared_ptr<Hero> hero = c.antagonist ? std::static_pointer_cast<Hero>(Hero::create<PollekAntagonistHero>(view))
                                              : std::static_pointer_cast<Hero>(Hero::create<PollekProtagonistHero>(view));
    for (Desc step : c.steps) {
      // The view ends the animation on demand, so no frames or time have to pass between the
      // steps.
      if (step == END)
        view->end();
      else
        hero->transitionToState(step);
    }
    EXPECT_EQ(view->played, c.played);
    // This is an assertion and not an expectation because the next line dereferences the state. A
    // null one stops the whole test, including the cases still to come.
    ASSERT_TRUE(hero->getCurrentState());
    EXPECT_EQ(hero->getCurrentState()->stateKey(), c.current) << hero->getCurrentState()->stateKey()->toString();
  }
}

// The engine's tables plus the game's: sixteen pairs on the player's hero,
// three on the boss (its last-moves loop already reaches damage).
TEST_F(TitleHeroes, TheGameAddsItsPairsOnceOnTopOfTheEngines) {
  auto player = Hero::create<PollekProtagonistHero>(std::make_shared<herotest::RecordingHeroView>());
  auto boss = Hero::create<PollekAntagonistHero>(std::make_shared<herotest::RecordingHeroView>());
  // The sums keep the engine's share apart from the title's: 49 and 16 make 65 here, 31 and 3 make
  // 34 for the boss. When a transition is added or taken away, change the term it belongs to.
  EXPECT_EQ(player->transitions().size(), 49u + 16u);
  EXPECT_EQ(boss->transitions().size(), 31u + 3u);
  for (Desc added : {H::CLICK_1, H::CLICK_2, H::CLICK_3, H::CHARACTER_IN, H::CHARACTER_OUT, H::LAST_ACTION_TO_WIN_REPEAT})
    EXPECT_TRUE(player->hasState(added)) << added->toString();
  // Damage and clicks are checked in opposite directions on the two heroes, so a state registered
  // on the wrong one is noticed even if the totals still match.
  EXPECT_FALSE(player->hasState(H::DAMAGE));
  EXPECT_TRUE(boss->hasState(H::DAMAGE));
  EXPECT_FALSE(boss->hasState(H::CLICK_1));
}

}  // namespace
