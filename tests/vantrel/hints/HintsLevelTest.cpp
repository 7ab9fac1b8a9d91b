#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/EventPhase.h"
#include "vantrel/domain/GameEvent.h"
#include "pollek/support/PlayedLevel.h"
#include "pollek/support/Replays.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using unitTest::behaviorPatterns::HintsManager;

// A demo level whose display clock the test drives, counting the
// analysis' completions.
struct HintedLevel {
  explicit HintedLevel(int number, std::int32_t seed = 11) : level(playtest::demoLevel(number)) {
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(&juggler);
    game = std::make_unique<playtest::PlayedLevel>(*level, number, seed);
    hints = game->injector->getInstance<HintsManager>().get();
    onDone = foundation::events::EventListener::lambda([this](foundation::events::Event&) { ++completions; });
    hints->dispatcher->addEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, onDone);
  }
  ~HintedLevel() {
    hints->dispatcher->removeEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, onDone);
    game.reset();
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  // Display frames of 1/60 s until an analysis runs (the level's start
  // cycle ends first).
  bool untilStarted(int limit = 600) {
    for (int n = 0; n < limit && !hints->analyzing(); ++n) juggler.advanceTime(1.0f / 60.0f);
    return hints->analyzing();
  }
  // Display frames of 1/60 s until the analysis has finished; the count.
  int untilAnalysed(int limit = 6000) {
    int n = 0;
    for (; n < limit && hints->analyzing(); ++n) juggler.advanceTime(1.0f / 60.0f);
    return n;
  }

  lumen::animation::Juggler juggler;
  std::shared_ptr<vantrel::DataSources> level;
  std::unique_ptr<playtest::PlayedLevel> game;
  HintsManager* hints = nullptr;
  foundation::events::EventListener onDone;
  int completions = 0;
};

TEST(HintsAnalysis, TheGameStartAnalysisPicksOneOfTheCandidatesOnTheDisplayClock) {
  struct Outcome {
    int x, y;
    const Direction* direction;
    int checkerType;
    double seconds;
    int frames;
  };
  auto analyse = [](int number) {
    HintedLevel level(number);
    EXPECT_TRUE(level.untilStarted());
    EXPECT_EQ(level.hints->getBestCombination(), nullptr);
    // While it runs, the analysis time is its start on the display clock.
    const double start = level.hints->getAnalizeTime();
    EXPECT_EQ(start, level.juggler.totalTime());
    const int frames = level.untilAnalysed();
    EXPECT_EQ(level.completions, 1);
    const auto best = level.hints->getBestCombination();
    const auto* candidates = level.hints->getCombinations();
    EXPECT_NE(best, nullptr);
    EXPECT_NE(candidates, nullptr);
    if (!best || !candidates) return Outcome{};
    EXPECT_LE(candidates->size(), static_cast<std::size_t>(HintsManager::MAXIMUM_COMBINATIONS));
    EXPECT_NE(std::find(candidates->begin(), candidates->end(), best), candidates->end());
    EXPECT_GE(best->checkerType, 1);
    // Each candidate waits 0.05 s on the tween clock; the duration is
    // display time, whole frames of it.
    EXPECT_GE(level.hints->getAnalizeTime(), 0.05 * (static_cast<double>(candidates->size()) - 1));
    EXPECT_NEAR(level.hints->getAnalizeTime(), frames / 60.0, 1.0 / 60.0 + 1e-6);
    EXPECT_TRUE(level.juggler.contains(level.game->timeline));
    EXPECT_FALSE(level.hints->getCloneGameBulder()->active());
    return Outcome{best->stone()->posX(), best->stone()->posY(), best->direction(), best->checkerType,
                   level.hints->getAnalizeTime(), frames};
  };
  for (int number : {1, 13}) {
    const Outcome first = analyse(number);
    const Outcome again = analyse(number);
    EXPECT_EQ(first.x, again.x) << "level " << number;
    EXPECT_EQ(first.y, again.y);
    EXPECT_EQ(first.direction, again.direction);
    EXPECT_EQ(first.checkerType, again.checkerType);
    EXPECT_EQ(first.seconds, again.seconds);
    EXPECT_EQ(first.frames, again.frames);
  }
}

TEST(HintsAnalysis, AMoveDuringTheAnalysisStopsItWithoutACompletion) {
  HintedLevel level(1);
  ASSERT_TRUE(level.untilStarted());
  for (int n = 0; n < 20; ++n) level.juggler.advanceTime(1.0f / 60.0f);
  ASSERT_TRUE(level.hints->analyzing());
  const auto move = level.game->possibleMoves().front();
  level.game->drag(level.game->field->getStone(move->stone()->posX(), move->stone()->posY()), move->direction());
  EXPECT_FALSE(level.hints->analyzing());
  EXPECT_FALSE(level.hints->getCloneGameBulder()->active());
  EXPECT_TRUE(level.juggler.contains(level.game->timeline));
  EXPECT_EQ(level.hints->getBestCombination(), nullptr);
  // The move's cascade ends on the player's turn: a fresh analysis, and the
  // only completion is its own.
  for (int n = 0; n < 3000 && level.completions == 0; ++n) level.juggler.advanceTime(1.0f / 60.0f);
  EXPECT_EQ(level.completions, 1);
  EXPECT_NE(level.hints->getBestCombination(), nullptr);
}

// The candidates name the board's stones without owning them: the analysis
// holds each stone they name once, and only those. A stone named stays
// alive while it is off the board (the play-out changes the board without a
// cycle start) until the next analysis, which no longer names it.
TEST(HintsAnalysis, TheAnalysisHoldsEachStoneItsCandidatesNameOnceUntilTheNext) {
  HintedLevel level(1);
  // The board's stones whose count is not their cell's plus one for the
  // analysis when a candidate names them, none otherwise.
  auto misheld = [&level] {
    std::vector<const GameStone*> named;
    for (const auto& candidate : *level.hints->getCombinations()) {
      named.push_back(candidate->stone());
      if (const auto* stones = candidate->stones()) named.insert(named.end(), stones->begin(), stones->end());
    }
    int wrong = 0;
    GameField& field = *level.game->field;
    for (int x = 0; x < field.width(); ++x)
      for (int y = 0; y < field.height(); ++y)
        if (const auto& stone = field.getStone(x, y)) {
          const bool held = std::find(named.begin(), named.end(), stone.get()) != named.end();
          wrong += stone.use_count() != (held ? 2 : 1);
        }
    return wrong;
  };
  ASSERT_TRUE(level.untilStarted());
  ASSERT_NE(level.hints->getCombinations(), nullptr);
  EXPECT_EQ(misheld(), 0);
  const GameStone* gone = level.hints->getCombinations()->front()->stone();
  const int x = gone->posX();
  const int y = gone->posY();
  const std::weak_ptr<GameStone> watched(level.game->field->getStone(x, y));
  level.game->field->manualStoneInsert(x, y, std::make_shared<GameStone>(gone->stoneType(), x, y), false);
  EXPECT_FALSE(watched.expired());
  level.hints->stopAnalyzeCombinations();
  level.hints->startAnalyzeCombinations();
  ASSERT_TRUE(level.hints->analyzing());
  EXPECT_TRUE(watched.expired());
  EXPECT_EQ(misheld(), 0);
  // Swaps without a cycle move the candidates: each analysis lets go of the
  // stones it no longer names. (No stone falls here: the sanitizer build's
  // fall checks hold the stones a fall moved.)
  for (int n = 0; n < 4; ++n) {
    const auto& candidates = *level.hints->getCombinations();
    GameField& field = *level.game->field;
    const GameStone* one = candidates.front()->stone();
    const GameStone* two = candidates.back()->stone();
    if (one == two) break;
    field.swap(field.getStone(one->posX(), one->posY()), field.getStone(two->posX(), two->posY()));
    level.hints->stopAnalyzeCombinations();
    level.hints->startAnalyzeCombinations();
    ASSERT_TRUE(level.hints->analyzing());
    EXPECT_EQ(misheld(), 0) << "swap " << n;
  }
}

// The completion event is kept from one analysis to the next: each
// listener must still get it as new, whatever a listener did to the last
// one, and a completion sent from within a listener must not touch the one
// being sent.
TEST(HintsAnalysis, EachCompletionArrivesAsANewEventAlsoFromWithinOne) {
  HintedLevel level(4);
  ASSERT_TRUE(level.untilStarted());
  HintsManager* hints = level.hints;
  struct Seen {
    bool fresh;
    int depth;
  };
  std::vector<Seen> seen;
  int depth = 0;
  int round = 0;
  int after = 0;
  auto first = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    auto& event = foundation::events::eventAs<vantrel::domain::GameEvent>(e);
    seen.push_back({!event.cancelFlag && !event.cancelNowFlag && event.data().isNone() &&
                        event.eventPhase() == foundation::events::EventPhase::AT_TARGET,
                    depth});
    if (round == 1 || depth == 1) {
      // Stops this dispatch: the listener after this one is not called.
      event.data(foundation::Value(7));
      event.stopImmediatePropagation();
    } else if (depth == 0) {
      depth = 1;
      hints->startAnalyzeCombinations();
      hints->finishAnalyzeCombinations();
      depth = 0;
    }
  });
  auto second = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++after; });
  hints->dispatcher->addEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, first);
  hints->dispatcher->addEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, second);
  for (round = 1; round <= 2; ++round) {
    if (!hints->analyzing()) hints->startAnalyzeCombinations();
    ASSERT_TRUE(hints->analyzing()) << "round " << round;
    hints->finishAnalyzeCombinations();
  }
  hints->dispatcher->removeEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, second);
  hints->dispatcher->removeEventListener(HintsManager::COMBINATION_ANALIZE_COMPLETE, first);
  // Round 1 stopped; round 2 sent one from within, which stopped itself,
  // and went on to the second listener.
  ASSERT_EQ(seen.size(), 3u);
  for (std::size_t i = 0; i < seen.size(); ++i) EXPECT_TRUE(seen[i].fresh) << "completion " << i;
  EXPECT_EQ(seen[2].depth, 1);
  EXPECT_EQ(after, 1);
  EXPECT_EQ(level.completions, 3);
}

TEST(HintsAnalysis, ACycleEndOnTheOpponentsTurnStartsNoAnalysis) {
  HintedLevel level(1);
  level.untilStarted();
  level.hints->stopAnalyzeCombinations();
  for (bool player : {false, true}) {
    level.game->field->player = player;
    level.hints->executeCycleStartMechanic();
    EXPECT_FALSE(level.hints->analyzing());
    ASSERT_TRUE(level.hints->doExecuteCycleEnd("CASCADE_END", 0));
    EXPECT_FALSE(level.hints->doExecuteCycleEnd("USER_MOVE", 0));
    EXPECT_EQ(level.hints->executeCycleEndMechanic(), "NONE");
    EXPECT_EQ(level.hints->analyzing(), player);
    EXPECT_FALSE(level.hints->doExecuteCycleEnd("CASCADE_END", 0));
  }
}

}  // namespace
}  // namespace hintstest

namespace hintstest {
namespace {

// Moves chosen by the hint analysis, each waited for as `m3 play --moves
// hint` waits for it (the seeded player's pick when it has none).
playtest::Game playByHints(const vantrel::DataSources& level, int number, int seed, int moves) {
  playtest::Game game;
  playtest::PlayedLevel played(level, number, seed);
  generators::RandomGenerator choice;
  choice.initSeed(number);
  played.settleDisplay({});
  for (int n = 0; n < moves && played.status() == 0; ++n) {
    if (!played.playHintMove(choice)) break;
    played.settleDisplay({});
    ++game.moves;
  }
  game.text = m3::HeadlessGame::replayText();
  game.hashes = played.cascadeHashes;
  game.status = played.status();
  return game;
}

// The analysis paces its candidates on the tween clock, which a process
// keeps from game to game: the second game of a seed must still play as
// the first, and the replay of the text as both.
TEST(HintedPlay, TwoGamesOfASeedInOneProcessAndTheReplayAgree) {
  for (int number : {1, 23}) {
    SCOPED_TRACE("level " + std::to_string(number));
    auto level = playtest::demoLevel(number);
    const playtest::Game first = playByHints(*level, number, 9, 6);
    const playtest::Game second = playByHints(*level, number, 9, 6);
    ASSERT_GE(first.moves, 3);
    EXPECT_EQ(second.text, first.text);
    EXPECT_EQ(second.hashes, first.hashes);
    const playtest::Game again = playtest::replay(*level, number, first.text);
    EXPECT_EQ(again.hashes, first.hashes);
    EXPECT_EQ(again.text, first.text);
  }
}

}  // namespace
}  // namespace hintstest
