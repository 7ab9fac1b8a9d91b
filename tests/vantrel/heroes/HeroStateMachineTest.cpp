// The heroes beside the board choose their state by priority, queue and
// allowed transitions; one-shot states go on to their follow-up when their
// animation ends, and the opponent's labels follow its stage.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/errors/AbstractMethodError.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/heroes/RecordingHeroView.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/antagonist/AntagonistHero.h"
#include "vantrel/game/hero/protagonist/ProtagonistHero.h"
#include "vantrel/game/hero/state/IState.h"
#include "vantrel/game/hero/state/StateDescription.h"

namespace {

using vantrel::game::hero::Hero;
using vantrel::game::hero::HeroState;
using vantrel::game::hero::state::StateDescription;
using Desc = const StateDescription*;
using H = HeroState;

// Picks the concrete hero that make() builds. A value added here needs its own case in make();
// without one make() returns null, and the tests dereference its result at once.
enum class Kind { PROTAGONIST, ANTAGONIST, AI_PROTAGONIST, AI_ANTAGONIST };

// A request, or (none with end set) the end of the animation playing now.
struct Step {
  // Null is a valid request: with both flags false it is still passed to transitionToState, where
  // it means "go on with the queue".
  Desc request = nullptr;
  // Tested before destruct when a step is played, and either flag leaves request unread.
  bool end = false;
  bool destruct = false;
};
Step ask(Desc d) { return {d, false, false}; }
// Goes to the view instead of the hero, so the hero moves on only if the callback it handed to the
// view is still there to be called.
const Step END{nullptr, true, false};
const Step NEXT{nullptr, false, false};  // a request for none: go on with the queue
const Step DESTRUCT{nullptr, false, true};

// The caller keeps its own pointer to the view, which lets it read the played labels and fire the
// animation's end while the hero uses the same view. The AI kinds are separate classes with tables
// of their own, not a flag on the plain heroes.
std::shared_ptr<Hero> make(Kind kind, std::shared_ptr<herotest::RecordingHeroView> view) {
  using namespace vantrel::game::hero;
  switch (kind) {
    case Kind::PROTAGONIST: return Hero::create<protagonist::ProtagonistHero>(view);
    case Kind::ANTAGONIST: return Hero::create<antagonist::AntagonistHero>(view);
    case Kind::AI_PROTAGONIST: return Hero::create<protagonist::BossAIProtagonistHero>(view);
    case Kind::AI_ANTAGONIST: return Hero::create<antagonist::BossAIAntagonistHero>(view);
  }
  // Reached only for a value outside the four cases above; it gives the function a result on every
  // path.
  return nullptr;
}

// The views are display objects: they need an engine, here the headless one.
struct HeroStateMachine : ::testing::Test {
  // As a fixture member it is built before the test body and destroyed after it, so it outlives
  // the views and heroes that are locals of the body.
  host::headless::HeadlessEngine engine;
};

// Each case plays its steps on a new hero and then compares four results: the labels played, the
// current state, whether that state is finished, and what still waits in the queue. An ignored
// request shows as a label that is absent.
TEST_F(HeroStateMachine, RequestsFollowPriorityQueueAndAllowedTransitions) {
  struct Case {
    const char* name;
    Kind kind;
    std::vector<Step> steps;
    // Starts with the idle label in every case, because creating the hero already enters its first
    // state.
    std::vector<std::string> played;  // "~" marks a loop
    // Compared as a pointer. The label would not do, since IDLE and BOSS_AI_IDLE share one
    // animation label.
    Desc current;
    // True when the current one-shot has ended and nothing took its place; a loop that is still
    // playing leaves it false.
    bool finished;
    std::vector<Desc> queue;
  };
  // The second case step by step: PREPARE_SPAWN_BONUS ends and its follow-up loop starts;
  // SUCCESSFUL_MOVE is dropped, LAST_5_MOVES waits, SPAWN_BONUS enters. At the second END the
  // waiting LAST_5_MOVES is taken before the follow-up, but the table has no such pair from
  // SPAWN_BONUS. So nothing new plays, the queue is empty and SPAWN_BONUS stays current and
  // finished.
  const Case cases[] = {
      {"a new protagonist idles", Kind::PROTAGONIST, {}, {"characterPassiveIdle~"}, H::IDLE, false, {}},
      {"lower and not queueable is dropped, queueable waits, equal priority enters and requeues; the follow-up "
       "loses to the queue and the refused pair leaves the hero in its finished state",
       Kind::PROTAGONIST,
       {ask(H::PREPARE_SPAWN_BONUS), END, ask(H::SUCCESSFUL_MOVE), ask(H::LAST_5_MOVES), ask(H::SPAWN_BONUS), END},
       {"characterPassiveIdle~", "prepareSpawnBooster", "idleSpawnBooster~", "spawnBooster"},
       H::SPAWN_BONUS, true, {}},
      {"what waits stays queued while the running state loops", Kind::PROTAGONIST,
       {ask(H::PREPARE_SPAWN_BONUS), END, ask(H::LAST_5_MOVES), ask(H::BLOCKER_IDLE), ask(H::SUCCESSFUL_MOVE)},
       {"characterPassiveIdle~", "prepareSpawnBooster", "idleSpawnBooster~"},
       H::SPAWN_BONUS_IDLE, false, {H::LAST_5_MOVES}},
      {"a one-shot without follow-up stays finished until any request replaces it", Kind::PROTAGONIST,
       {ask(H::COLLECT_POSTER), END, ask(H::COLLECT_POSTER_FINISH), END},
       {"characterPassiveIdle~", "collectingPoster", "collectingPosterFinished", "characterPassiveIdle~"},
       H::IDLE, false, {}},
      {"a one-shot goes on through its follow-up chain", Kind::PROTAGONIST,
       {ask(H::LAST_5_MOVES), END, ask(H::SUCCESSFUL_MOVE), END},
       {"characterPassiveIdle~", "last5Moves", "last5MovesIdle~", "successfulMove", "characterPassiveIdle~"},
       H::IDLE, false, {}},
      {"a pair the table lacks is ignored", Kind::PROTAGONIST,
       {ask(H::COLLECT_ITEM_FINISH), ask(H::SPAWN_BONUS)}, {"characterPassiveIdle~"}, H::IDLE, false, {}},
      {"a lower request held back by an unfinished one-shot waits and beats its lower follow-up", Kind::PROTAGONIST,
       {ask(H::COLLECT_ITEM), END, ask(H::COLLECT_ITEM_FINISH), ask(H::LAST_5_MOVES), END, END},
       {"characterPassiveIdle~", "collectingItem", "collectingItemIdle~", "collectingItemFinished", "last5Moves",
        "last5MovesIdle~"},
       H::LAST_5_MOVES_IDLE, false, {}},
      {"a queued state the table refuses from the state left is lost", Kind::PROTAGONIST,
       {ask(H::COLLECT_ITEM), ask(H::LAST_5_MOVES), END, NEXT},
       {"characterPassiveIdle~", "collectingItem", "collectingItemIdle~"}, H::COLLECT_ITEM_IDLE, false, {}},
      {"the queue is taken first when nothing new is asked", Kind::ANTAGONIST,
       {ask(H::PREPARE_SPAWN_BLOCKER), END, ask(H::CHANGE_STAGE_12), ask(H::SPAWN_BLOCKER), END, END},
       {"characterPassiveIdleSTG1~", "prepareSpawnBlockerSTG1", "characterBlockerIdleSTG1~", "spawnBlockerSTG1",
        "changeSTG12", "characterPassiveIdleSTG2~"},
       H::IDLE, false, {}},
      {"both stage changes in one move end in the third stage", Kind::ANTAGONIST,
       {ask(H::CHANGE_STAGE_12), ask(H::CHANGE_STAGE_23), END, ask(H::IDLE_ACTION), END},
       {"characterPassiveIdleSTG1~", "changeSTG12", "changeSTG23", "characterPassiveIdleSTG3~", "characterIdleSTG3",
        "characterPassiveIdleSTG3~"},
       H::IDLE, false, {}},
      {"any state from the last moves, even the same one again; the win labels carry no stage", Kind::ANTAGONIST,
       {ask(H::LAST_5_MOVES), END, ask(H::LAST_5_MOVES_IDLE), ask(H::LAST_5_MOVES_ACION_TO_WIN)},
       {"characterPassiveIdleSTG1~", "last5MovesSTG1", "last5MovesIdleSTG1~", "last5MovesIdleSTG1~",
        "last5MovesLastActionToWin"},
       H::LAST_5_MOVES_ACION_TO_WIN, false, {}},
      {"the lost level from the last moves; nothing leaves it", Kind::ANTAGONIST,
       {ask(H::LAST_5_MOVES), ask(H::PLAYER_LOSE), END, ask(H::CHANGE_STAGE_12), ask(H::PLAYER_LOSE)},
       {"characterPassiveIdleSTG1~", "last5MovesSTG1", "playerLoserSTG1"}, H::PLAYER_LOSE, true, {}},
      {"no lost level during a stage change", Kind::ANTAGONIST, {ask(H::CHANGE_STAGE_12), ask(H::PLAYER_LOSE)},
       {"characterPassiveIdleSTG1~", "changeSTG12"}, H::CHANGE_STAGE_12, false, {}},
      {"a computer-opponent side idles and takes damage, and knows no plain idle", Kind::AI_PROTAGONIST,
       {ask(H::IDLE), ask(H::BOSS_AI_DAMAGE), END, ask(H::BOSS_AI_DAMAGE), ask(H::BOSS_AI_DAMAGE_OUT), END},
       {"characterPassiveIdle~", "damage", "damageIdle~", "damage", "damageOut", "characterPassiveIdle~"},
       H::BOSS_AI_IDLE, false, {}},
      {"the opponent's computer side plays no stage", Kind::AI_ANTAGONIST,
       {ask(H::CHANGE_STAGE_12), ask(H::BOSS_AI_DAMAGE)}, {"characterPassiveIdle~", "damage"}, H::BOSS_AI_DAMAGE,
       false, {}},
      {"after destruct every request is ignored", Kind::PROTAGONIST,
       {DESTRUCT, ask(H::SUCCESSFUL_MOVE), ask(H::LAST_5_MOVES), NEXT}, {"characterPassiveIdle~"}, H::IDLE, false, {}},
  };
  for (const Case& c : cases) {
    // The checks below are shared by all cases, so a failure can be told apart only by the case
    // name added here.
    SCOPED_TRACE(c.name);
    auto view = std::make_shared<herotest::RecordingHeroView>();
    std::shared_ptr<Hero> hero = make(c.kind, view);
    for (const Step& step : c.steps) {
      // During a loop the view holds no callback, so an end then changes nothing.
      if (step.end) view->end();
      else if (step.destruct) hero->destruct();
      else hero->transitionToState(step.request);
    }
    // Comparing the whole list catches a label too many as well as a missing one, and the order
    // too.
    EXPECT_EQ(view->played, c.played);
    // The lines below dereference the state, hence ASSERT, which also ends the cases still to
    // come. It holds after destruct as well: the hero keeps its last state.
    ASSERT_TRUE(hero->getCurrentState());
    // The key is a pointer and would print as an address, so the state's own text is added to the
    // failure message.
    EXPECT_EQ(hero->getCurrentState()->stateKey(), c.current) << hero->getCurrentState()->stateKey()->toString();
    EXPECT_EQ(hero->getCurrentState()->finished(), c.finished);
    EXPECT_EQ(std::vector<Desc>(hero->queue().begin(), hero->queue().end()), c.queue);
  }
}

// Leaving a one-shot state withdraws its callback, so the end of an
// interrupted animation never reaches the state that replaced it.
TEST_F(HeroStateMachine, LeavingAOneShotWithdrawsItsCallback) {
  auto view = std::make_shared<herotest::RecordingHeroView>();
  auto hero = Hero::create<vantrel::game::hero::protagonist::ProtagonistHero>(view);
  EXPECT_FALSE(view->hasCompleteCallback()) << "a loop has no callback";
  hero->transitionToState(H::SUCCESSFUL_MOVE);
  EXPECT_TRUE(view->hasCompleteCallback());
  // Interrupts SUCCESSFUL_MOVE before its end with another one-shot, which the next line
  // interrupts in turn by asking for the loop directly.
  hero->transitionToState(H::PREPARE_SPAWN_BONUS);
  hero->transitionToState(H::SPAWN_BONUS_IDLE);
  EXPECT_EQ(hero->getCurrentState()->stateKey(), H::SPAWN_BONUS_IDLE);
  EXPECT_FALSE(view->hasCompleteCallback()) << "the one-shot left took its callback along";
  // Fires an end that belongs to neither interrupted one-shot. A callback left over from
  // PREPARE_SPAWN_BONUS would ask for SPAWN_BONUS_IDLE, the state already current.
  view->end();
  EXPECT_EQ(hero->getCurrentState()->stateKey(), H::SPAWN_BONUS_IDLE);
  // The state key alone could hide such a re-entry, so the labels are counted too: idle, the
  // successful move, the preparation and the bonus loop make four.
  EXPECT_EQ(view->played.size(), 4u);
}

// The tables as the machine keeps them: a pair an ALL_STATES entry already
// covers is not added again; a character without its tables cannot be built.
TEST_F(HeroStateMachine, TablesAndMissingOverrides) {
  // The number of pairs each kind holds once built. Adding or removing a transition of a character
  // changes its number here.
  const std::pair<Kind, std::size_t> sizes[] = {
      {Kind::PROTAGONIST, 49}, {Kind::ANTAGONIST, 31}, {Kind::AI_PROTAGONIST, 6}, {Kind::AI_ANTAGONIST, 6}};
  for (const auto& [kind, size] : sizes)
    EXPECT_EQ(make(kind, std::make_shared<herotest::RecordingHeroView>())->transitions().size(), size);
  auto antagonist = make(Kind::ANTAGONIST, std::make_shared<herotest::RecordingHeroView>());
  // An entry of the antagonist's table already lets LAST_5_MOVES go to any state, so this pair
  // adds nothing and the size stays 31.
  antagonist->addTransition(H::LAST_5_MOVES, H::SPAWN_BLOCKER);
  EXPECT_EQ(antagonist->transitions().size(), 31u);

  // Overrides nothing, so it has a constructor but no tables; the error comes out of Hero::create.
  struct Bare : Hero {
    Bare() : Hero("", nullptr) {}
  };
  EXPECT_THROW(Hero::create<Bare>(), lumen::errors::AbstractMethodError);
  EXPECT_EQ(H::IDLE->toString(), "State[characterPassiveIdle]");
  // Two separate descriptions with one label between them, which is why states must be compared by
  // pointer and not by animation.
  EXPECT_NE(H::IDLE, H::BOSS_AI_IDLE);
  EXPECT_EQ(H::IDLE->animationToPlay, H::BOSS_AI_IDLE->animationToPlay);
}

}  // namespace
