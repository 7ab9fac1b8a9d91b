// The boss levels of the demo pack, played by a seeded player on the
// production wiring: the boss takes damage and throws its blockers, the
// opponent plays its turns, and one opponent never can.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "pollek/support/PlayedLevel.h"
#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/events/HeroEvent.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/hero/HeroState.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"
#include "vantrel/graphics/InteractionController.h"

namespace playtest {
namespace {

struct Played {
  Played(int number, int seed, int moves) : level(demoLevel(number)), game(*level, number, seed) {
    auto listener = foundation::events::EventListener::lambda([this](foundation::events::Event& e) {
      if (static_cast<events::HeroEvent&>(e).stateDescription() == hero::HeroState::SPAWN_BLOCKER) ++throws;
    });
    game.dispatcher->addEventListener(events::HeroEvent::PLAY, listener);
    game.settle();
    generators::RandomGenerator choice;
    choice.initSeed(seed);
    for (int n = 0; n < moves && game.status() == 0 && game.playRandomMove(choice); ++n) game.settle();
    game.dispatcher->removeEventListener(events::HeroEvent::PLAY, listener);
  }
  int counter(const char* key) const { return game.counter->getValue(key); }

  std::shared_ptr<vantrel::DataSources> level;
  PlayedLevel game;
  int throws = 0;
};

TEST(BossLevels, TheBossTakesDamageAndThrowsItsBlockers) {
  for (int number : {37, 38, 39, 40}) {
    int damaged = 0;
    int thrown = 0;
    for (int seed = 1; seed <= 3; ++seed) {
      Played p(number, seed, 12);
      damaged += p.counter("boss_fight") > 0 ? 1 : 0;
      thrown += p.throws;
      EXPECT_FALSE(p.game.factory->bossAIController->isBossLevel()) << number;
    }
    EXPECT_EQ(damaged, 3) << "level " << number;
    EXPECT_GT(thrown, 0) << "level " << number;
  }
}

TEST(BossLevels, TheOpponentPlaysItsTurnsUnlessItHasNothingToPaint) {
  for (int number : {41, 42, 43}) {
    Played p(number, 3, 6);
    EXPECT_TRUE(p.game.factory->bossAIController->isBossLevel()) << number;
    EXPECT_GT(p.counter("ai_move_count"), 0) << "level " << number;
    // One board copy serves both analyses.
    auto opponent = p.game.injector->getInstance<unitTest::behaviorPatterns::BossAIHintManager>();
    auto hints = p.game.injector->getInstance<unitTest::behaviorPatterns::HintsManager>();
    ASSERT_TRUE(opponent->cloneGameBuilder()) << number;
    EXPECT_EQ(opponent->cloneGameBuilder(), hints->cloneGameBuilder()) << number;
    EXPECT_FALSE(opponent->analyzing()) << number;
  }
  LogCapture log;
  Played idle(44, 3, 6);
  EXPECT_EQ(idle.counter("ai_move_count"), 0);
  EXPECT_GE(idle.counter("move_count"), 6);
  EXPECT_EQ(log.count("no \"testData\""), 1);
}

// The board copy falls out of line with the board while the opponent's
// analysis runs: the analysis ends there and the turn goes back to the
// player with the board unlocked, instead of the opponent waiting for good.
TEST(BossLevels, AnOpponentWhoseCopyCannotBeAlignedGivesTheTurnBack) {
  auto level = demoLevel(42);
  PlayedLevel game(*level, 42, 3);
  LogCapture log;
  game.settle();
  auto* opponent = game.factory->bossAIHintManager;
  ASSERT_NE(opponent, nullptr);
  generators::RandomGenerator choice;
  choice.initSeed(5);
  // The player's moves until the opponent's turn comes.
  for (int move = 0; move < 5 && !opponent->analyzing() && game.status() == 0; ++move) {
    ASSERT_TRUE(game.playRandomMove(choice));
    for (int n = 0; n < 20000 && !opponent->analyzing() && (n < 2 || game.busy()); ++n) game.step();
  }
  ASSERT_TRUE(opponent->analyzing()) << "the opponent never moved";
  // A stone taken off the board, as a write that counts; back once the
  // analysis has answered, before its answer is acted on.
  vantrel::game::GameCell* cell = game.field->getCell(3, 3);
  ASSERT_NE(cell, nullptr);
  vantrel::game::GameStonePtr kept = cell->putStone(nullptr);
  game.timeline->boardChanged();
  int answers = 0;
  auto back = foundation::events::EventListener::lambda([&](foundation::events::Event&) {
    ++answers;
    if (kept) cell->putStone(std::move(kept));
  });
  opponent->dispatcher->addEventListener(unitTest::behaviorPatterns::HintsManager::COMBINATION_ANALIZE_COMPLETE, back,
                                         false, 100);
  game.settle();
  EXPECT_FALSE(game.busy());
  opponent->dispatcher->removeEventListener(unitTest::behaviorPatterns::HintsManager::COMBINATION_ANALIZE_COMPLETE,
                                            back);
  if (kept) cell->putStone(std::move(kept));
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(opponent->analyzing());
  EXPECT_GE(log.count("no analysis"), 1);
  EXPECT_TRUE(game.field->player);
  ASSERT_NE(game.factory->interactionController, nullptr);
  EXPECT_FALSE(game.factory->interactionController->isLocked());
  // The level plays on.
  ASSERT_TRUE(game.playRandomMove(choice));
  game.settle();
  EXPECT_FALSE(game.busy());
}

}  // namespace
}  // namespace playtest
