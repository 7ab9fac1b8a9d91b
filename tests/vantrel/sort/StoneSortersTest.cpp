/*
 * Checks the comparators that order stones and cells, using hand-placed stones whose keys are set
 * field by field. Plain sorters are run over short vectors and the resulting order is compared by
 * pointer. Sorters that break ties by chance get a ScriptedRandom, and the draw count shows
 * whether a key or chance decided.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ScriptedRandom.h"
#include "foundation/misc/ArrayUtils.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/misc/sort/BonusAtTheEndSorter.h"
#include "vantrel/misc/sort/GameStoneByKeysSorter.h"
#include "vantrel/misc/sort/GameStoneByLevelSorter.h"
#include "vantrel/misc/sort/GameStoneByPrioritySorter.h"
#include "vantrel/misc/sort/GameStoneCenterDistanceSorter.h"
#include "vantrel/misc/sort/GameStoneDistanceSorter.h"
#include "vantrel/misc/sort/GameStoneGravitySorter.h"
#include "vantrel/misc/sort/GameStoneHornEffectSorter.h"
#include "vantrel/misc/sort/GameStoneZSorter.h"
#include "vantrel/misc/sort/MotionStoneSorter.h"

using sorttest::ScriptedRandom;
using vantrel::game::GameCell;
using vantrel::game::GameStone;
using vantrel::game::StoneEffect;
using vantrel::game::StoneType;
using vantrel::misc::ArrayUtils;
using namespace vantrel::misc::sort;
using Stones = std::vector<std::shared_ptr<GameStone>>;

namespace {

// Gives every stone the same type, so only position, effect and the fields a test sets can tell
// two of them apart. Leaving the effect out yields a stone that reports StoneEffect::NONE.
std::shared_ptr<GameStone> stone(int x, int y, const StoneEffect* effect = nullptr) {
  return std::make_shared<GameStone>(StoneType::RED, x, y, effect);
}

}  // namespace

TEST(StoneSorters, HornSpendsOnTheDearestEffectLast) {
  Stones stones{stone(0, 0, StoneEffect::BOMB), stone(1, 0), stone(2, 0, StoneEffect::SQUARE),
                stone(3, 0, StoneEffect::SUPER)};
  GameStoneHornEffectSorter sorter;
  ArrayUtils::sortArray(stones, sorter);
  EXPECT_EQ(stones[0]->effect(), StoneEffect::NONE);
  EXPECT_EQ(stones[1]->effect(), StoneEffect::SQUARE);
  EXPECT_EQ(stones[2]->effect(), StoneEffect::BOMB);
  EXPECT_EQ(stones[3]->effect(), StoneEffect::SUPER);
  EXPECT_EQ(sorter.compare(stones[0], stones[0]), 0);
  // Horizontal and vertical effects rank the same, so neither is preferred over the other.
  EXPECT_EQ(sorter.compare(stone(0, 0, StoneEffect::HORIZONTAL), stone(0, 0, StoneEffect::VERTICAL)), 0);
}

TEST(StoneSorters, PlainKeys) {
  auto a = stone(1, 2);
  auto b = stone(3, 2);
  auto c = stone(0, 5);
  // The three keys are chosen to disagree with the order in which the stones are listed. Only a
  // and c get a level, so b keeps its starting level, which must be below 2 for it to come first.
  a->antiPriority = 2;
  b->antiPriority = 0;
  c->antiPriority = 1;
  a->setLevel(3);
  c->setLevel(2);

  Stones byPriority{a, b, c};
  GameStoneByPrioritySorter priority;
  ArrayUtils::sortArray(byPriority, priority);
  EXPECT_EQ(byPriority, (Stones{b, c, a}));

  Stones byLevel{a, b, c};
  GameStoneByLevelSorter level;
  ArrayUtils::sortArray(byLevel, level);
  EXPECT_EQ(byLevel, (Stones{b, c, a}));

  Stones byZ{a, b, c};
  GameStoneZSorter z;
  ArrayUtils::sortArray(byZ, z);
  EXPECT_EQ(byZ, (Stones{c, b, a})) << "bottom row first, then right to left";

  Stones byCentre{c, a, b};
  // The reference point lies nearest to b in column 3, then a in column 1 of the same row, then c
  // three rows further down. The input starts with c, so the farthest stone has to move.
  GameStoneCenterDistanceSorter centre(foundation::geom::Point(3.5f, 2));
  ArrayUtils::sortArray(byCentre, centre);
  EXPECT_EQ(byCentre, (Stones{b, a, c}));

  Stones byDistance{b, a, c};
  // From (0, 4), c is one row away, a is one column and two rows away, and b three columns and two
  // rows.
  GameStoneDistanceSorter distance(0, 4);
  ArrayUtils::sortArray(byDistance, distance);
  EXPECT_EQ(byDistance, (Stones{c, a, b}));
  EXPECT_EQ(distance.compare(a, a), 0);
}

TEST(StoneSorters, RandomTieBreaksDrawOnlyOnTies) {
  auto a = stone(0, 0);
  auto b = stone(1, 0);
  auto c = stone(2, 0);
  c->usedKeys = 1;

  // The tie between a and b is drawn afresh on each call, so the same pair answers 1 for 0.6 and
  // then -1 for 0.2. Identity and the usedKeys field are looked at first and use no fraction.
  ScriptedRandom random{0.6, 0.2};
  GameStoneByKeysSorter keys(&random);
  EXPECT_EQ(keys.compare(a, a), 0);
  EXPECT_EQ(keys.compare(a, c), -1);
  EXPECT_EQ(random.draws, 0);
  EXPECT_EQ(keys.compare(a, b), 1);
  EXPECT_EQ(keys.compare(a, b), -1);
  EXPECT_EQ(random.draws, 2);

  // The level left breaks the tie before a draw: b has one more level.
  b->setLevel(2);
  EXPECT_EQ(keys.compare(a, b), -1);
  EXPECT_EQ(random.draws, 2);

  ScriptedRandom motionRandom{0.4};
  MotionStoneSorter motion(&motionRandom);
  // antiPriority puts b behind a, and usedKeys puts c behind a, both without a draw. Once usedKeys
  // of c is back at 0 nothing separates a and c, and 0.4 decides.
  b->antiPriority = 1;
  EXPECT_EQ(motion.compare(b, a), 1);
  EXPECT_EQ(motion.compare(a, c), -1);
  EXPECT_EQ(motionRandom.draws, 0);
  EXPECT_EQ(motion.compare(b, b), 0);
  c->usedKeys = 0;
  EXPECT_EQ(motion.compare(a, c), -1);
  EXPECT_EQ(motionRandom.draws, 1);

  ScriptedRandom gravityRandom{0.7};
  // The map is keyed by raw stone pointers, so the stones must stay alive as long as an entry is
  // to mean them. The lower value goes first: 5 for a against 1 for b gives 1.
  GameStoneGravitySorter gravity({{a.get(), 5}, {b.get(), 1}}, &gravityRandom);
  EXPECT_EQ(gravity.compare(a, b), 1);
  EXPECT_EQ(gravity.compare(c, b), -1) << "a stone the map lacks counts 0";
  EXPECT_EQ(gravityRandom.draws, 0);
  EXPECT_EQ(gravity.compare(a, stone(4, 4)), 1);
  // With both values at 1 the pair ties, and this is the first comparison to consume the 0.7.
  gravity = GameStoneGravitySorter({{a.get(), 1}, {b.get(), 1}}, &gravityRandom);
  EXPECT_EQ(gravity.compare(a, b), 1);
  EXPECT_EQ(gravityRandom.draws, 1);
}

TEST(StoneSorters, BonusCellsLast) {
  auto plain = std::make_shared<GameCell>(0, 0);
  plain->putStone(stone(0, 0));
  auto bonus = std::make_shared<GameCell>(1, 0);
  bonus->putStone(stone(1, 0, StoneEffect::BOMB));
  auto empty = std::make_shared<GameCell>(2, 0);
  // The bonus cell starts in front. A cell with a plain stone and an empty cell tie, so only the
  // last place is checked.
  std::vector<std::shared_ptr<GameCell>> cells{bonus, plain, empty};
  BonusAtTheEndSorter sorter;
  ArrayUtils::sortArray(cells, sorter);
  EXPECT_EQ(cells.back(), bonus);
  EXPECT_EQ(sorter.compare(plain, empty), 0);
  for (auto& cell : cells) cell->dispose();
}
