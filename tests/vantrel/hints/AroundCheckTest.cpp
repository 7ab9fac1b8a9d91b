// The horn and inkwell checkers look for their stone within the 5 x 5
// square around any exploded stone, on the copy's board as it is now.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "tests/vantrel/hints/StoppedHintsLevel.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/unitTest/CloneGameBuilder.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/HornBehavior.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/InkwellBehavior.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using unitTest::behaviorPatterns::typeCheckers::HornBehavior;
using unitTest::behaviorPatterns::typeCheckers::InkwellBehavior;
using unitTest::behaviorPatterns::typeCheckers::TypeCombinationChecker;

struct CopyBoard : StoppedHintsLevel {
  CopyBoard() {
    for (const auto& checker : hints->checkers()) {
      if (auto* found = dynamic_cast<HornBehavior*>(checker.get())) horn = found;
      if (auto* found = dynamic_cast<InkwellBehavior*>(checker.get())) inkwell = found;
    }
  }
  void noHorn() {
    for (int cx = 0; cx < copy->width(); ++cx)
      for (int cy = 0; cy < copy->height(); ++cy)
        if (const auto& stone = copy->getStone(cx, cy); stone && stone->stoneType() == StoneType::HORN)
          stone->stoneType(StoneType::RED);
  }
  void hornAt(int x, int y) {
    noHorn();
    copy->getStone(x, y)->stoneType(StoneType::HORN);
  }
  bool around(const std::vector<std::pair<int, int>>& places) { return aroundFor(*horn, places); }
  bool aroundFor(TypeCombinationChecker& checker, const std::vector<std::pair<int, int>>& places) {
    TypeCombinationChecker::StoneList stones;
    for (const auto& [x, y] : places) stones.push_back(copy->getStone(x, y));
    auto none = std::make_shared<Combination>(stones.front().get(), nullptr, nullptr, nullptr);
    return checker.check(*none, stones);
  }
  HornBehavior* horn = nullptr;
  InkwellBehavior* inkwell = nullptr;
};

struct Case {
  std::pair<int, int> horn;
  std::vector<std::pair<int, int>> exploded;
  bool found;
};

// Each case reads the board after the last one changed it.
std::vector<Case> aroundCases() {
  return {
      {{3, 3}, {{5, 5}}, true},
      {{3, 3}, {{6, 3}}, false},
      {{3, 3}, {{0, 0}, {6, 6}, {0, 6}}, false},
      {{3, 3}, {{0, 0}, {1, 1}}, true},
      // Overlapping squares: the second stone's square holds the horn.
      {{3, 3}, {{3, 0}, {3, 1}}, true},
      {{0, 6}, {{5, 5}}, false},
      {{0, 6}, {{2, 4}, {5, 5}}, true},
      {{0, 6}, {{0, 3}}, false},
  };
}

TEST(AroundCheck, FindsTheStoneWithinTwoPlacesOfAnyExplodedStone) {
  CopyBoard board;
  ASSERT_NE(board.horn, nullptr);
  ASSERT_NE(board.copy, nullptr);
  ASSERT_GE(board.copy->width(), 7);
  for (const Case& c : aroundCases()) {
    board.hornAt(c.horn.first, c.horn.second);
    EXPECT_EQ(board.around(c.exploded), c.found)
        << "horn " << c.horn.first << "," << c.horn.second << ", first stone " << c.exploded.front().first << ","
        << c.exploded.front().second;
  }
}

// Within one classification the checker looks at the whole copy once and
// keeps the answer for every move's squares; a new classification looks
// again.
TEST(AroundCheck, AClassificationAnswersAsTheSquaresDo) {
  CopyBoard board;
  ASSERT_NE(board.horn, nullptr);
  ASSERT_NE(board.copy, nullptr);
  unsigned number = 0;
  for (const Case& c : aroundCases()) {
    board.hornAt(c.horn.first, c.horn.second);
    board.horn->stillCopy = ++number;
    EXPECT_EQ(board.around(c.exploded), c.found) << "horn " << c.horn.first << "," << c.horn.second;
    EXPECT_EQ(board.around(c.exploded), c.found) << "asked again, horn " << c.horn.first << "," << c.horn.second;
  }
  board.noHorn();
  board.horn->stillCopy = ++number;
  EXPECT_FALSE(board.around({{3, 3}, {0, 0}}));
  board.hornAt(3, 3);
  board.horn->stillCopy = ++number;
  EXPECT_TRUE(board.around({{3, 3}}));
  board.horn->stillCopy = 0;
}

// Within one classification each set of exploded stones gets its own answer,
// though the copy is looked at once.
TEST(AroundCheck, AClassificationAnswersEachSetOfStonesForItself) {
  CopyBoard board;
  ASSERT_NE(board.horn, nullptr);
  ASSERT_NE(board.copy, nullptr);
  board.hornAt(3, 3);
  board.horn->stillCopy = 1;
  for (const Case& c : aroundCases()) {
    if (c.horn == std::make_pair(3, 3)) {
      EXPECT_EQ(board.around(c.exploded), c.found)
          << "first stone " << c.exploded.front().first << "," << c.exploded.front().second;
    }
  }
  board.horn->stillCopy = 0;
}

// A classification first asks which kinds the copy holds: a horn whose
// effect makes it show another kind, and an inkwell, are still found, and
// found gone once they are.
TEST(AroundCheck, AClassificationFindsWhatTheCopysKindsHide) {
  CopyBoard board;
  ASSERT_NE(board.horn, nullptr);
  ASSERT_NE(board.inkwell, nullptr);
  ASSERT_NE(board.copy, nullptr);
  unsigned number = 0;
  board.hornAt(3, 3);
  board.copy->getStone(3, 3)->effect(StoneEffect::SUPER);
  ASSERT_EQ(board.copy->getStone(3, 3)->stoneType(), StoneType::SUPER);
  board.horn->stillCopy = ++number;
  EXPECT_TRUE(board.around({{5, 5}}));
  board.copy->getStone(3, 3)->effect(StoneEffect::NONE);
  board.noHorn();
  board.horn->stillCopy = ++number;
  EXPECT_FALSE(board.around({{5, 5}}));

  board.copy->getStone(3, 3)->stoneType(StoneType::INKWELL);
  board.inkwell->stillCopy = ++number;
  EXPECT_TRUE(board.aroundFor(*board.inkwell, {{5, 5}}));
  EXPECT_FALSE(board.aroundFor(*board.inkwell, {{6, 6}}));
  board.copy->getStone(3, 3)->stoneType(StoneType::RED);
  board.inkwell->stillCopy = ++number;
  EXPECT_FALSE(board.aroundFor(*board.inkwell, {{5, 5}}));
  board.horn->stillCopy = 0;
  board.inkwell->stillCopy = 0;
}

}  // namespace
}  // namespace hintstest
