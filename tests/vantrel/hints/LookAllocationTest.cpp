// The cascade end's two looks at a settled board, the no-move check and the
// analysis' start that takes its moves, keep their lists from one look to
// the next: warm, neither allocates.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "foundation/events/EventDispatcher.h"
#include "pollek/support/PlayedLevel.h"
#include "support/CountingAllocator.h"
#include "tests/vantrel/hints/StoppedHintsLevel.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/controllers/ShuffleController.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/HornBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/TypeCombinationChecker.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using testsupport::allocations;

TEST(CascadeEndLook, AWarmNoMoveCheckAndAnalysisStartAllocateNothing) {
  for (const int number : {4, 8, 12}) {
    SCOPED_TRACE("level " + std::to_string(number));
    tween::Tween::destroy();
    lumen::animation::Juggler juggler;
    lumen::animation::Juggler::setCurrent(&juggler);
    {
      auto level = playtest::demoLevel(number);
      playtest::PlayedLevel game(*level, number, 7);
      auto* hints = game.injector->getInstance<unitTest::behaviorPatterns::HintsManager>().get();
      auto* shuffle = game.injector->getInstance<controllers::ShuffleController>().get();
      hints->stopAnalyzeCombinations();
      game.settle();
      hints->stopAnalyzeCombinations();
      // As the cascade end runs them: the check's moves go to the analysis.
      auto look = [&] {
        hints->stopAnalyzeCombinations();
        // The stopped analysis' candidate leaves the timeline as it would
        // before the next cascade end, letting its move go.
        game.settle();
        EXPECT_FALSE(shuffle->needToRefresh());
        hints->startAnalyzeCombinations();
        ASSERT_NE(hints->getCombinations(), nullptr);
        EXPECT_FALSE(hints->getCombinations()->empty());
      };
      for (int n = 0; n < 4; ++n) look();
      const long before = allocations.load();
      look();
      look();
      EXPECT_EQ(allocations.load() - before, 0);
      hints->stopAnalyzeCombinations();
    }
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
}

// An analysis' end picks the move in queue order and sends its completion:
// warm, neither allocates.
TEST(AnalysisEnd, AWarmPickAndCompletionAllocateNothing) {
  for (const int number : {4, 12}) {
    SCOPED_TRACE("level " + std::to_string(number));
    tween::Tween::destroy();
    lumen::animation::Juggler juggler;
    lumen::animation::Juggler::setCurrent(&juggler);
    {
      auto level = playtest::demoLevel(number);
      playtest::PlayedLevel game(*level, number, 7);
      auto* hints = game.injector->getInstance<unitTest::behaviorPatterns::HintsManager>().get();
      int completions = 0;
      auto onDone = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++completions; });
      hints->dispatcher->addEventListener(unitTest::behaviorPatterns::HintsManager::COMBINATION_ANALIZE_COMPLETE,
                                          onDone);
      hints->stopAnalyzeCombinations();
      game.settle();
      long made = 0;
      int picked = 0;
      // Some candidates tried, so that the checkers hold moves to pick from.
      auto round = [&](bool counted) {
        hints->startAnalyzeCombinations();
        ASSERT_TRUE(hints->analyzing());
        for (int n = 0; n < 20; ++n) juggler.advanceTime(1.0f / 60.0f);
        ASSERT_TRUE(hints->analyzing());
        const long before = allocations.load();
        hints->finishAnalyzeCombinations();
        if (counted) made += allocations.load() - before;
        picked += hints->getBestCombination() ? 1 : 0;
      };
      for (int n = 0; n < 3; ++n) round(false);
      round(true);
      round(true);
      EXPECT_EQ(made, 0);
      EXPECT_EQ(picked, 5);
      EXPECT_EQ(completions, 5);
      hints->dispatcher->removeEventListener(unitTest::behaviorPatterns::HintsManager::COMBINATION_ANALIZE_COMPLETE,
                                             onDone);
    }
    tween::Tween::destroy();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
}

// The checkers get their lists' room with the board: one classification of
// a big cascade's stones (three a place) and an analysis' filed moves grow
// none of them, for every checker, the first time too.
TEST(CheckerRoom, ABigCascadesClassificationAndAFullAnalysisAllocateNothing) {
  using unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils;
  using unitTest::behaviorPatterns::typeCheckers::TypeCombinationChecker;
  StoppedHintsLevel board;
  ASSERT_NE(board.copy, nullptr);
  TypeCombinationChecker::StoneList stones;
  for (int x = 0; x < board.copy->width(); ++x)
    for (int y = 0; y < board.copy->height(); ++y)
      if (const auto& stone = board.copy->getStone(x, y)) stones.push_back(stone);
  ASSERT_FALSE(stones.empty());
  const std::size_t most = TypeCombinationChecker::STONES_PER_PLACE *
                           static_cast<std::size_t>(board.copy->width() * board.copy->height());
  TypeCombinationChecker::StoneList cascade;
  while (cascade.size() < most) cascade.push_back(stones[cascade.size() % stones.size()]);
  // Two stones at opposite corners: what is sized by the stones' box (the
  // test build's radius selection) takes the whole board's first.
  const TypeCombinationChecker::StoneList corners{stones.front(), stones.back()};
  auto move = std::make_shared<Combination>(stones.front().get(), nullptr, nullptr, nullptr);
  GoalPriorityUtils& goals = *board.hints->goalUtils();
  unsigned number = 1;
  auto classify = [&](TypeCombinationChecker& checker, const TypeCombinationChecker::StoneList& list) {
    GoalPriorityUtils::Walk walk(goals);
    checker.stillCopy = ++number;
    checker.check(*move, list);
    checker.stillCopy = 0;
  };
  for (const auto& checker : board.hints->checkers()) {
    SCOPED_TRACE("checker type " + std::to_string(checker->type()));
    checker->reset();
    // The first use of what a checker shares or sizes by the board, on a
    // short list.
    classify(*checker, corners);
    const long before = allocations.load();
    classify(*checker, cascade);
    for (std::size_t n = 0; n < TypeCombinationChecker::FILED_ROOM; ++n) checker->addCombination(move);
    EXPECT_EQ(allocations.load() - before, 0);
    checker->reset();
  }
}

// A checker's first look around the exploded stones, in some move after
// the board's set-up, marks the places it read in the room the set-up gave.
TEST(CheckerRoom, TheFirstLookAroundTakesNoBlock) {
  using unitTest::behaviorPatterns::typeCheckers::HornBehavior;
  using unitTest::behaviorPatterns::typeCheckers::TypeCombinationChecker;
  StoppedHintsLevel board;
  ASSERT_NE(board.copy, nullptr);
  HornBehavior* horn = nullptr;
  for (const auto& checker : board.hints->checkers())
    if (auto* found = dynamic_cast<HornBehavior*>(checker.get())) horn = found;
  ASSERT_NE(horn, nullptr);
  for (int x = 0; x < board.copy->width(); ++x)
    for (int y = 0; y < board.copy->height(); ++y)
      if (const auto& stone = board.copy->getStone(x, y); stone && stone->stoneType() == StoneType::HORN)
        stone->stoneType(StoneType::RED);
  board.copy->getStone(3, 3)->stoneType(StoneType::HORN);
  const TypeCombinationChecker::StoneList exploded{board.copy->getStone(5, 5)};
  auto move = std::make_shared<Combination>(exploded.front().get(), nullptr, nullptr, nullptr);
  const long before = allocations.load();
  const bool found = horn->check(*move, exploded);
  EXPECT_EQ(allocations.load() - before, 0);
  EXPECT_TRUE(found);
}

}  // namespace
}  // namespace hintstest
