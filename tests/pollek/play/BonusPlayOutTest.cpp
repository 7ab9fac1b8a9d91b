// A won level plays its remaining moves out as line bonuses before it ends.
#include <gtest/gtest.h>

#include "pollek/support/PlayedLevel.h"
#include "vantrel/game/controllers/ShuffleController.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/states/BonusState.h"
#include "vantrel/graphics/states/IFieldWrapperState.h"

namespace playtest {
namespace {

using vantrel::graphics::states::BonusState;

TEST(BonusState, StepSizes) {
  struct Case {
    int moves;
    std::vector<int> steps;
  } cases[] = {{0, {}},
               {3, {1, 1, 1}},
               {5, {1, 1, 1, 1, 1}},
               {6, {1, 1, 1, 1, 1, 1}},
               {9, {1, 1, 1, 1, 1, 3, 1}},
               {12, {1, 1, 1, 1, 1, 3, 3, 1}},
               {14, {1, 1, 1, 1, 1, 3, 3, 3}}};
  for (const Case& c : cases) EXPECT_EQ(BonusState::getBonusCount(c.moves), c.steps) << c.moves;
}

struct Outcome {
  int status = 0;
  int movesLeftAtWin = 0;
  int scoreAtWin = 0;
  int finalScore = 0;
  int completes = 0;
  int movesUpdates = 0;
  bool allMovesUsed = false;
  std::uint64_t board = 0;
  int step = 0;
  // Display frames of the play-out that changed the board while the
  // timeline's model count stood still (kept answers would miss them).
  int unseenChanges = 0;
  // Those after which a search of the board kept before the frame (the
  // shuffle's, which the hints take) was still taken as current.
  int staleSearches = 0;
  // Ends of the bonuses' explosion cycles, and those that came before the
  // explosion, 0.3 s after the cycle opened, could have gone off.
  int bonusCycleEnds = 0;
  int bonusCyclesEndedEarly = 0;
};

// Level 2 with its red goal at 3: a few moves win it.
Outcome winAndPlayOut(int seed) {
  auto level = demoLevel(2);
  for (const auto& goal : level->requirements())
    if (goal->getType() == "stone") goal->count = 3;
  PlayedLevel played(*level, 2, seed);
  Outcome out;
  int bonusCycleSeen = -1;
  auto count = foundation::events::EventListener::lambda([&](foundation::events::Event& e) {
    if (e.type() == "levelComplete") ++out.completes;
    if (e.type() == "updateMovesCount" && played.status() == 1) ++out.movesUpdates;
    if (e.type() == "CASCADE_COMPLETE" && played.status() == 1 && played.timeline->currentMode() == 4) {
      ++out.bonusCycleEnds;
      // Seen open at most one display frame after it opened.
      if (bonusCycleSeen < 0 || played.timeline->currentFrame() - bonusCycleSeen < 28) ++out.bonusCyclesEndedEarly;
      bonusCycleSeen = -1;
    }
  });
  played.dispatcher->addEventListener("levelComplete", count);
  played.dispatcher->addEventListener("updateMovesCount", count);
  played.dispatcher->addEventListener("CASCADE_COMPLETE", count);
  generators::RandomGenerator choice;
  choice.initSeed(seed);
  played.settle();
  // The cascade that wins ends with the play-out still to come.
  for (int move = 0; move < 10 && played.status() == 0; ++move) {
    if (!played.playRandomMove(choice)) break;
    for (int n = 0; n < 100000 && played.status() == 0 && (played.timeline->cycleStarted() || !played.timeline->isTimelineEmpty()); ++n)
      played.timeline->playNextFrame();
  }
  out.movesLeftAtWin = played.movesLeft();
  out.scoreAtWin = played.score->getScores();
  out.step = played.score->getEndGameStepBonus();
  // Before each frame the shuffle keeps a search of the board, as a cycle
  // end does; a frame that changed the board must leave it out of date.
  auto* shuffle = played.injector->getInstance<controllers::ShuffleController>().get();
  std::uint64_t board = played.hash();
  auto keepSearch = [&] {
    std::vector<std::pair<GameStone*, const Direction*>> lastMoves;
    for (int x = 0; x < played.field->width(); ++x)
      for (int y = 0; y < played.field->height(); ++y)
        if (played.field->getCell(x, y))
          if (const GameStonePtr& stone = played.field->getStone(x, y)) lastMoves.emplace_back(stone.get(), stone->lastMove);
    shuffle->needToRefresh();
    for (const auto& [stone, last] : lastMoves) stone->lastMove = last;
    board = played.hash();
  };
  keepSearch();
  std::uint64_t changes = played.timeline->modelChanges();
  played.stepEach([&] {
    if (bonusCycleSeen < 0 && played.timeline->cycleStarted() && played.timeline->currentMode() == 4)
      bonusCycleSeen = played.timeline->currentFrame();
    const bool changed = played.hash() != board;
    if (changed && played.timeline->modelChanges() == changes) ++out.unseenChanges;
    controllers::ShuffleController::CombinationList kept;
    if (changed && shuffle->takeMoves(played.field.get(), kept)) ++out.staleSearches;
    changes = played.timeline->modelChanges();
    keepSearch();
  });
  out.status = played.status();
  out.finalScore = played.score->getScores();
  out.allMovesUsed = played.movesLeft() == 0;
  out.board = played.hash();
  played.dispatcher->removeEventListener("levelComplete", count);
  played.dispatcher->removeEventListener("updateMovesCount", count);
  played.dispatcher->removeEventListener("CASCADE_COMPLETE", count);
  return out;
}

TEST(BonusState, AWonLevelTurnsItsMovesIntoBonusesAndEndsWithTheStepScores) {
  const Outcome won = winAndPlayOut(31);
  EXPECT_EQ(won.status, 1);
  ASSERT_GT(won.movesLeftAtWin, 5);
  EXPECT_TRUE(won.allMovesUsed);
  EXPECT_EQ(won.completes, 1) << "levelComplete once, after the play-out";
  // One update per star and one when the pass ends.
  const int steps = static_cast<int>(BonusState::getBonusCount(won.movesLeftAtWin).size());
  EXPECT_EQ(won.movesUpdates, steps + 1);
  // Every remaining move earns the step bonus, besides what the bonuses blow up.
  EXPECT_GT(won.step, 0);
  EXPECT_GE(won.finalScore - won.scoreAtWin, won.movesLeftAtWin * won.step);
  EXPECT_EQ(won.unseenChanges, 0);
  EXPECT_EQ(won.staleSearches, 0);
  // The line bonuses the stars made go off in a cycle of their own, which
  // ends only once their explosion's cascade has.
  EXPECT_GE(won.bonusCycleEnds, 1);
  EXPECT_EQ(won.bonusCyclesEndedEarly, 0);
  const Outcome again = winAndPlayOut(31);
  EXPECT_EQ(again.finalScore, won.finalScore) << "the same seed, the same play-out";
  EXPECT_EQ(again.board, won.board);
}

}  // namespace
}  // namespace playtest
