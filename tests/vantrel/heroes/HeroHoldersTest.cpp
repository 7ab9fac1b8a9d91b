// The holders of the heroes beside the board on demo levels (headless, the
// recording back-end): which hero each level shows from the demo pack's own
// skeletons, clicks, idle time on a stepped clock, and the "play" requests
// that reach the state machines, on ordinary, boss and computer-opponent
// levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "DemoHeroes.h"
#include "RecordingHeroView.h"
#include "animation/core/BaseAnimation.h"
#include "animation/fast/FastArmature.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/support/PlayedLevel.h"
#include "pollek/ui/field/PollekHeroContainer.h"
#include "vantrel/game/events/ExploderEvent.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/hero/Hero.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/hero/state/StateDescription.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/ui/field/lumenImp/HeroContainer.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAICharacterConianter.h"
#include "vantrel/ui/field/lumenImp/bossAI/BossAIHeroContainer.h"

namespace heroestest {

// The board's holders with a view that records what its state machine plays.
struct EngineHolder : vantrel::ui::field::lumenImp::HeroContainer {
  INJECT_DECLARE();
  std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView> newCharacterView() override {
    return std::make_shared<herotest::RecordingHeroView>();
  }
};
struct TitleHolder : pollek::ui::field::PollekHeroContainer {
  INJECT_DECLARE();
  std::shared_ptr<vantrel::graphics::hero::CharacterAnimationView> newCharacterView() override {
    return std::make_shared<herotest::RecordingHeroView>();
  }
};

INJECT_CLASS(EngineHolder, "test.heroes.EngineHolder", "com.tramlo.vantrel.ui.field.lumenImp.HeroContainer", "{}")
    .ctor<>();
INJECT_CLASS(TitleHolder, "test.heroes.TitleHolder", "com.tramlo.pollek.ui.field.PollekHeroContainer", "{}").ctor<>();

}  // namespace heroestest

namespace {

using heroestest::EngineHolder;
using heroestest::TitleHolder;
using vantrel::game::events::HeroEvent;
using vantrel::game::hero::HeroState;
using vantrel::game::hero::state::StateDescription;
using vantrel::ui::field::lumenImp::HeroContainer;
using vantrel::ui::field::lumenImp::bossAI::BossAICharacterConianter;
using vantrel::ui::field::lumenImp::bossAI::BossAIHeroContainer;

constexpr int PLAIN_LEVEL = 1;
constexpr int BOSS_LEVEL = 37;
constexpr int OPPONENT_LEVEL = 41;


// "COMMON" holds the demo pack's hero skeletons, as the game loads them.
struct HeroHolders : ::testing::Test {
  static void SetUpTestSuite() { herotest::addDemoHeroes(); }
  static void TearDownTestSuite() { herotest::removeDemoHeroes(); }

  void play(int number) {
    game.reset();
    level = playtest::demoLevel(number);
    game = std::make_unique<playtest::PlayedLevel>(*level, number, 1);
    game->dispatcher->addEventListener(HeroEvent::PLAY, onPlay);
  }
  void TearDown() override {
    for (const auto& holder : holders) holder->dispose();
    holders.clear();
    if (game) game->dispatcher->removeEventListener(HeroEvent::PLAY, onPlay);
  }
  template <class T>
  T& holder() {
    auto made = std::make_shared<T>();
    holders.push_back(made);
    game->injector->injectInto(made);
    return *made;
  }
  // The display clock in tenths of a second, as frames come.
  void advance(float seconds) {
    for (float t = 0; t < seconds - 1e-4f; t += 0.1f) game->displayFrame(0.1f);
  }
  void send(const StateDescription* state, std::optional<std::string> side = std::nullopt) {
    HeroEvent event(HeroEvent::PLAY, state, std::move(side));
    game->dispatcher->dispatchEvent(event);
  }
  void explosionView() {
    vantrel::graphics::M3GameEvent event(vantrel::game::events::ExploderEvent::EXPLOSION_VIEW);
    game->dispatcher->dispatchEvent(event);
  }
  static const std::vector<std::string>& played(HeroContainer& holder) {
    return static_cast<herotest::RecordingHeroView*>(holder.getCharacterAnimationView())->played;
  }

  std::shared_ptr<vantrel::DataSources> level;
  std::unique_ptr<playtest::PlayedLevel> game;
  std::vector<std::shared_ptr<HeroContainer>> holders;
  std::vector<const StateDescription*> requests;
  foundation::events::EventListener onPlay = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
    if (auto* hero = dynamic_cast<HeroEvent*>(&e)) requests.push_back(hero->stateDescription());
  });
};

TEST_F(HeroHolders, EachLevelShowsItsHeroAndOnlyTheTitleGivesItAStateMachine) {
  struct Case {
    int level;
    const char* skeleton;  // none: no hero on the board
  };
  for (const Case& c : {Case{PLAIN_LEVEL, "MainCharacter"}, Case{BOSS_LEVEL, "AntagonistCharacter"},
                        Case{OPPONENT_LEVEL, nullptr}}) {
    SCOPED_TRACE(c.level);
    play(c.level);
    HeroContainer& engine = holder<EngineHolder>();
    HeroContainer& title = holder<TitleHolder>();
    for (HeroContainer* h : {&engine, &title}) {
      if (!c.skeleton) {
        EXPECT_EQ(h->getCharacterAnimationView(), nullptr);
        EXPECT_EQ(h->heroController(), nullptr);
        EXPECT_EQ(h->numChildren(), 0);
        continue;
      }
      ASSERT_NE(h->getCharacterAnimationView(), nullptr);
      EXPECT_EQ(h->getCharacterAnimationView()->heroClassName(), c.skeleton);
      // Without a "ContainerPerson" the clip stands in the holder itself.
      EXPECT_EQ(h->getCharacterAnimationView()->parent(), h);
    }
    // The engine's holder shows the clip alone; flights then have nowhere to land.
    EXPECT_EQ(engine.heroController(), nullptr);
    EXPECT_EQ(engine.stonesContainer(), nullptr);
    EXPECT_EQ(engine.posterContainer(), nullptr);
    if (c.skeleton) {
      ASSERT_NE(title.heroController(), nullptr);
      EXPECT_NE(title.stonesContainer(), nullptr);
      EXPECT_EQ(title.stonesContainer(), title.getCharacterAnimationView()->getStoneContainer());
      EXPECT_FALSE(played(title).empty()) << "the state machine starts the hero's idle";
    } else {
      EXPECT_EQ(title.stonesContainer(), nullptr);
      EXPECT_EQ(title.posterContainer(), nullptr);
      // No hero, no clicks.
      title.triggered();
      EXPECT_TRUE(requests.empty());
    }
    TearDown();
    requests.clear();
  }
}

TEST_F(HeroHolders, QuickClicksEscalateToTheThirdAndAQuietSpellStartsAgain) {
  play(PLAIN_LEVEL);
  HeroContainer& hero = holder<TitleHolder>();
  for (int n = 0; n < 4; ++n) {
    hero.triggered();
    advance(1);
  }
  EXPECT_EQ(requests, (std::vector<const StateDescription*>{HeroState::CLICK_1, HeroState::CLICK_2, HeroState::CLICK_3,
                                                              HeroState::CLICK_3}));
  // Each click pushed the reset back: 2.9 s after the last the count stands.
  advance(1.9f);
  EXPECT_EQ(hero.clickCount(), 3);
  advance(0.2f);
  EXPECT_EQ(hero.clickCount(), 0);
  hero.triggered();
  EXPECT_EQ(requests.back(), HeroState::CLICK_1);
}

TEST_F(HeroHolders, AHolderGoneBeforeItsClickResetIsNotCalledBack) {
  play(PLAIN_LEVEL);
  auto hero = std::make_shared<TitleHolder>();
  game->injector->injectInto(hero);
  hero->triggered();
  hero->dispose();
  hero.reset();
  // The reset would run 3 s after the click, on a holder that is gone.
  advance(4);
  EXPECT_EQ(requests.size(), 1u);
}

TEST_F(HeroHolders, TheIdleActionComesAfterFifteenQuietSecondsOnceThePlayerActs) {
  play(PLAIN_LEVEL);
  holder<TitleHolder>();
  const auto idles = [&] { return std::count(requests.begin(), requests.end(), HeroState::IDLE_ACTION); };
  advance(40);
  EXPECT_EQ(idles(), 0) << "the timer waits for the first explosion on screen";
  explosionView();
  advance(10);
  // Another explosion pushes the idle action back to 15 s from it.
  explosionView();
  advance(14.9f);
  EXPECT_EQ(idles(), 0);
  advance(0.2f);
  EXPECT_EQ(idles(), 1);
  // It re-arms itself from the frame it ran on.
  advance(15.5f);
  EXPECT_EQ(idles(), 2);
}

TEST_F(HeroHolders, PlayRequestsReachTheStateMachineWhateverTheirSide) {
  play(PLAIN_LEVEL);
  HeroContainer& hero = holder<TitleHolder>();
  // The title's player hero answers a click from its idle.
  hero.triggered();
  EXPECT_EQ(hero.heroController()->lastStateDesc(), HeroState::CLICK_1);
  EXPECT_EQ(played(hero).back(), "characterClick1");
  static_cast<herotest::RecordingHeroView*>(hero.getCharacterAnimationView())->end();
  EXPECT_EQ(hero.heroController()->lastStateDesc(), HeroState::IDLE);
  // The single holder ignores the play type.
  send(HeroState::SUCCESSFUL_MOVE, HeroEvent::ANTAGONIST);
  EXPECT_EQ(hero.heroController()->lastStateDesc(), HeroState::SUCCESSFUL_MOVE);
  EXPECT_EQ(played(hero).back(), "successfulMove");
}

TEST_F(HeroHolders, OnAComputerOpponentLevelEachSidePlaysItsOwnRequestsAndTheTurnShowsOnOne) {
  play(OPPONENT_LEVEL);
  std::vector<std::shared_ptr<BossAICharacterConianter>> sides;
  for (const char* side : {HeroEvent::PROTAGONIST, HeroEvent::ANTAGONIST}) {
    auto holder = std::make_shared<BossAICharacterConianter>();
    holder->setHeroType(side);
    game->injector->injectInto(holder);
    sides.push_back(holder);
  }
  BossAIHeroContainer& player = *sides[0]->heroContainer();
  BossAIHeroContainer& opponent = *sides[1]->heroContainer();
  ASSERT_NE(player.heroController(), nullptr);
  ASSERT_NE(opponent.heroController(), nullptr);
  EXPECT_EQ(player.getCharacterAnimationView()->heroClassName(), "BossIIProtagonistCharacter");
  EXPECT_EQ(opponent.getCharacterAnimationView()->heroClassName(), "BossIIAntagonistCharacter");
  ASSERT_NE(player.glow(), nullptr);
  EXPECT_EQ(player.glow()->lastAnimationPlayed(), "FightGlow");

  send(HeroState::BOSS_AI_DAMAGE, HeroEvent::ANTAGONIST);
  EXPECT_EQ(opponent.heroController()->lastStateDesc(), HeroState::BOSS_AI_DAMAGE);
  EXPECT_EQ(player.heroController()->lastStateDesc(), HeroState::BOSS_AI_IDLE);
  send(HeroState::BOSS_AI_DAMAGE);
  EXPECT_EQ(player.heroController()->lastStateDesc(), HeroState::BOSS_AI_DAMAGE);

  // The turn: exactly one side glows and grows.
  for (const char* turn : {HeroEvent::PROTAGONIST, HeroEvent::ANTAGONIST, HeroEvent::ANTAGONIST}) {
    SCOPED_TRACE(turn);
    for (BossAIHeroContainer* side : {&player, &opponent}) side->changeHero(turn);
    advance(0.4f);
    for (BossAIHeroContainer* side : {&player, &opponent}) {
      const bool mine = side->currentCharacter() == turn;
      EXPECT_EQ(side->active(), mine);
      EXPECT_EQ(side->glow()->visible(), mine);
      EXPECT_NEAR(side->getCharacterAnimationView()->scaleX(), mine ? 1.2f : 1.0f, 1e-4);
    }
  }
  // The active side, told again, takes the way back out of its damage.
  send(HeroState::BOSS_AI_DAMAGE, HeroEvent::ANTAGONIST);
  opponent.getCharacterAnimationView()->scaleX(1);
  opponent.changeHero(HeroEvent::ANTAGONIST);
  advance(0.4f);
  EXPECT_NEAR(opponent.getCharacterAnimationView()->scaleX(), 1.2f, 1e-4) << "the scale tween starts again";
  EXPECT_EQ(opponent.heroController()->lastStateDesc(), HeroState::BOSS_AI_DAMAGE_OUT);
  for (const auto& side : sides) side->dispose();
}

// Every label the hero state machines may ask of a skeleton is in the demo pack.
TEST_F(HeroHolders, TheDemoSkeletonsHoldEveryLabelTheirHeroesPlay) {
  play(PLAIN_LEVEL);  // the engine back-end the clips are built on
  auto library = vantrel::loader::AssetManager::getByName("COMMON");
  const auto has = [&](const std::string& skeleton, const std::string& label) {
    auto clip = library->createRigAnimationClip(skeleton);
    return clip && clip->armature() && clip->armature()->animation()->hasAnimation(label);
  };
  const std::vector<const StateDescription*> playerStates = {
      HeroState::IDLE, HeroState::IDLE_ACTION, HeroState::LAST_5_MOVES_IDLE, HeroState::LAST_5_MOVES_ACION_TO_WIN,
      HeroState::LAST_5_MOVES, HeroState::LAST_ACTION_TO_WIN, HeroState::COLLECT_ITEM_IDLE, HeroState::COLLECT_ITEM,
      HeroState::COLLECT_ITEM_FINISH, HeroState::SUCCESSFUL_MOVE, HeroState::COLLECT_POSTER,
      HeroState::COLLECT_POSTER_FINISH, HeroState::SPAWN_BONUS_IDLE, HeroState::PREPARE_SPAWN_BONUS,
      HeroState::SPAWN_BONUS, HeroState::CLICK_1, HeroState::CLICK_2, HeroState::CLICK_3, HeroState::CHARACTER_IN,
      HeroState::CHARACTER_OUT};
  for (const StateDescription* state : playerStates)
    EXPECT_TRUE(has("MainCharacter", state->animationToPlay)) << state->animationToPlay;
  // The boss's labels carry its stage, but for the ones of the last moves and its stage changes.
  for (const StateDescription* state :
       {HeroState::IDLE, HeroState::IDLE_ACTION, HeroState::LAST_5_MOVES, HeroState::LAST_5_MOVES_IDLE,
        HeroState::PREPARE_SPAWN_BLOCKER, HeroState::BLOCKER_IDLE, HeroState::SPAWN_BLOCKER,
        HeroState::ABORT_SPAWN_BLOCKER, HeroState::PLAYER_LOSE, HeroState::DAMAGE})
    for (const char* stage : {HeroState::STG1, HeroState::STG2, HeroState::STG3})
      EXPECT_TRUE(has("AntagonistCharacter", state->animationToPlay + stage)) << state->animationToPlay << stage;
  for (const StateDescription* state : {HeroState::LAST_ACTION_TO_WIN, HeroState::LAST_5_MOVES_ACION_TO_WIN,
                                        HeroState::CHANGE_STAGE_12, HeroState::CHANGE_STAGE_23})
    EXPECT_TRUE(has("AntagonistCharacter", state->animationToPlay)) << state->animationToPlay;
  for (const char* side : {"BossIIProtagonistCharacter", "BossIIAntagonistCharacter"})
    for (const StateDescription* state : {HeroState::BOSS_AI_IDLE, HeroState::BOSS_AI_DAMAGE_IDLE,
                                          HeroState::BOSS_AI_DAMAGE, HeroState::BOSS_AI_DAMAGE_OUT})
      EXPECT_TRUE(has(side, state->animationToPlay)) << side << " " << state->animationToPlay;
  EXPECT_TRUE(has("FightGlow", "FightGlow"));
  // Goal items land on the player's bones, blockers leave from the boss's.
  auto player = library->createRigAnimationClip("MainCharacter");
  auto boss = library->createRigAnimationClip("AntagonistCharacter");
  EXPECT_NE(player->getBoneSlot("stone_container"), nullptr);
  EXPECT_NE(player->getBoneSlot("poster_container"), nullptr);
  EXPECT_NE(boss->getBoneSlot("container"), nullptr);
}

}  // namespace
