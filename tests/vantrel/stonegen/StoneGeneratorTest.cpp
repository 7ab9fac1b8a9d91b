/*
 * Checks the generator as a whole: start stones, falls, shuffled and unique stones, runes,
 * climbers, special arrows, camera limits and planted combinations. The tests set up a board, add
 * balance entries and then start the level, which seeds the random streams and builds the groups.
 * Settings of entries come before that step, while moves, placed stones and the bonus state come
 * after it. Several tests compare two runs, or a run and a reference random source, draw by draw,
 * so the number and order of draws are behaviour to keep and not just the stones that come out.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/MemoryLog.h"
#include "foundation/misc/ArrayUtils.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/dataSourcesObjs/ParsedMinMaxOnCameraDataSource.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/stoneGenerators/StoneGeneratorAreaFilter.h"
#include "vantrel/stonegen/GeneratorFixture.h"

namespace stonegentest {

// Declared to the reflection layer so that start can create this type through the injector, as it
// does the plain generator.
INJECT_EXTERNAL_CLASS(WholeRulesGenerator, "stonegentest.WholeRulesGenerator",
                      "com.tramlo.vantrel.game.stoneGenerators.StoneGenerator", nullptr)
    .ctor<>();

namespace {

// The entries are new on each call, so a test can change one without touching another level. Their
// names begin with six different letters, which startBoard relies on when it writes a kind as one
// character.
std::vector<EntryPtr> sixColours() {
  return {entry(StoneType::RED),    entry(StoneType::GREEN),  entry(StoneType::BLUE),
          entry(StoneType::YELLOW), entry(StoneType::ORANGE), entry(StoneType::PURPLE)};
}

// Fills a board of placeholders with start stones, row by row.
template <class G = StoneGenerator>
std::vector<std::string> startBoard(int seed, int uniquePercent = 0, int size = 7) {
  GenLevel level;
  std::vector<std::string> rows(static_cast<std::size_t>(size), std::string(static_cast<std::size_t>(size), '.'));
  // The size is a parameter, so the board is sized and filled by hand instead of drawn from text.
  // The counter is updated after the cells are filled, so that it starts from this board.
  level.field->setLevelSize(size, size);
  level.field->setActiveSize(size, size);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) fixture::drawCell(*level.field->getCell(x, y), '.');
  level.stoneCounter->update();
  for (const EntryPtr& e : sixColours()) level.add(e);
  level.builderDO->uniqueStonePercent = uniquePercent;
  StoneGenerator& generator = level.start<G>(seed);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      GameStonePtr stone = generator.nextStoneStart(x, y, nullptr);
      EXPECT_NE(stone, nullptr);
      // The expectation above does not stop the test, so a missing stone is skipped here and
      // leaves '.' in the returned rows.
      if (!stone) continue;
      EXPECT_EQ(stone->generatorPosX(), x);
      // Placed before the next cell is asked for, because the choice for that cell depends on the
      // stones already around it.
      level.place(x, y, stone);
      rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] = stone->stoneType()->name()[0];
    }
  }
  return rows;
}

TEST(StoneGenerator, StartStonesMakeNoReadyMatchAndRepeatWithTheSeed) {
  const std::vector<std::string> board = startBoard(7);
  auto at = [&](int x, int y) { return board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]; };
  const int n = static_cast<int>(board.size());
  for (int y = 0; y < n; ++y) {
    for (int x = 0; x < n; ++x) {
      // The bound keeps the third stone inside the board: with seven columns, the last run looked
      // at starts at x = 4.
      if (x + 2 < n) {
        EXPECT_FALSE(at(x, y) == at(x + 1, y) && at(x, y) == at(x + 2, y)) << x << "," << y;
      }
      if (y + 2 < n) {
        EXPECT_FALSE(at(x, y) == at(x, y + 1) && at(x, y) == at(x, y + 2)) << x << "," << y;
      }
    }
  }
  // The same seed must give the same board, stone by stone, and a neighbouring seed another one.
  EXPECT_EQ(startBoard(7), board);
  EXPECT_NE(startBoard(8), board);
}

TEST(StoneGenerator, SquareTestsKeepTwoByTwoBlocksApart) {
  const std::vector<std::string> board = startBoard<SquareGenerator>(21);
  const int n = static_cast<int>(board.size());
  for (int y = 0; y + 1 < n; ++y) {
    for (int x = 0; x + 1 < n; ++x) {
      const char c = board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)];
      // Counts how many of the other three stones share the upper left stone's kind. A sum of 2
      // would mean three of a kind in the block.
      int same = (board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x + 1)] == c) +
                 (board[static_cast<std::size_t>(y + 1)][static_cast<std::size_t>(x)] == c) +
                 (board[static_cast<std::size_t>(y + 1)][static_cast<std::size_t>(x + 1)] == c);
      EXPECT_LT(same, 2) << "three of a kind in the block at " << x << "," << y;
    }
  }
}

// At 100 percent each start stone is asked to be unique. The board fills row by row, so at most
// four neighbours hold chosen stones: the left one and three above. Six colours leave at least two
// to choose from, and the fallback to the line rules is not needed.
TEST(StoneGenerator, UniqueStartStonesHaveNoLikeNeighbour) {
  const std::vector<std::string> board = startBoard(5, 100);
  const int n = static_cast<int>(board.size());
  for (int y = 0; y < n; ++y)
    for (int x = 0; x < n; ++x)
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          const int nx = x + dx, ny = y + dy;
          // Leaves out the stone itself, where both offsets are 0, and neighbours beyond the edge.
          if ((dx || dy) && nx >= 0 && ny >= 0 && nx < n && ny < n) {
            EXPECT_NE(board[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)],
                      board[static_cast<std::size_t>(ny)][static_cast<std::size_t>(nx)])
                << x << "," << y;
          }
        }
}

TEST(StoneGenerator, TheBalanceSeedFixesTheStoneStreamApartFromTheLevelSeed) {
  auto firstDraws = [](int levelSeed, int balanceSeed) {
    GenLevel level;
    level.draw({"..."});
    level.balance->stones->random = balanceSeed;
    level.start(levelSeed);
    std::vector<int> draws;
    for (int i = 0; i < 5; ++i) draws.push_back(level.random->nextStoneRandom(1000000));
    return draws;
  };
  // A balance seed of 42 gives the same stone draws under level seeds 5 and 9. A balance seed of 0
  // counts as not set, and the draws then follow the level seed.
  EXPECT_EQ(firstDraws(5, 42), firstDraws(9, 42));
  EXPECT_NE(firstDraws(5, 0), firstDraws(9, 0));
  EXPECT_EQ(firstDraws(5, 0), firstDraws(5, 0));
}

TEST(StoneGenerator, WeightedDrawFindsTheFirstRunningTotalReachingTheDraw) {
  GenLevel level;
  level.draw({"..."});
  // The weights are 0, 50 and 50, so the running totals are 0, 50 and 100. A draw of 0 already
  // meets red's total, 1 to 50 go to green and 51 to 100 to blue. A draw of 101 lies past the last
  // total and still gives the last item.
  level.add(entry(StoneType::RED, 0));
  level.add(entry(StoneType::GREEN, 0.5));
  level.add(entry(StoneType::BLUE, 0.5));
  StoneGenerator& generator = level.start();
  StoneGenerator::ItemRefs items{level.item(0), level.item(1), level.item(2)};
  struct Case {
    int r;
    std::size_t index;
  } cases[] = {{0, 0}, {1, 1}, {50, 1}, {51, 2}, {99, 2}, {100, 2}, {101, 2}};
  for (const Case& c : cases) EXPECT_EQ(generator.findByRandom(c.r, items), items[c.index]) << c.r;
  EXPECT_EQ(generator.findByRandom(3, {}), nullptr);
}

TEST(StoneGenerator, UniformChoiceOverOneCandidateDrawsOnceFromTheStoneStreamOnly) {
  GenLevel level;
  level.draw({"..."});
  level.add(entry(StoneType::RED));
  StoneGenerator& generator = level.start(13);
  // The reference gets the same seeds as the level and makes one stone draw. If the next numbers
  // agree in both streams, the choice used one stone draw, even with a single candidate, and left
  // the game stream alone.
  generators::RandomGenerator reference;
  reference.initSeed(13);
  reference.initStonesSeed(13);
  EXPECT_EQ(generator.randomStoneType({level.item(0)}), level.item(0));
  reference.nextStoneRandom(1);
  EXPECT_EQ(level.random->nextStoneRandom(1000000), reference.nextStoneRandom(1000000));
  EXPECT_EQ(level.random->nextInt(1000000), reference.nextInt(1000000));
  EXPECT_EQ(generator.randomStoneType({}), nullptr);
}

// The level's generator with its draws passed on: no dispatch can be left out.
class DerivedRandom : public generators::RandomGenerator {
 public:
  // Both overrides pass on the base class's numbers unchanged, so the two kinds of source must
  // lead to the same choices.
  double nextDouble() override { return RandomGenerator::nextDouble(); }
  int nextStoneRandom(int max) override { return RandomGenerator::nextStoneRandom(max); }
};

TEST(StoneGenerator, UniformChoiceTakesTheShuffledCandidatesPickWithTheSameDraws) {
  for (const bool derived : {false, true}) {
    GenLevel level;
    level.draw({"..."});
    if (derived) {
      // Replaced and mapped before start, so that the generator is injected with the same object
      // that start seeds.
      level.random = std::make_shared<DerivedRandom>();
      fieldtest::mapValue<generators::RandomGenerator>(*level.injector, level.random);
    }
    for (const EntryPtr& e : sixColours()) level.add(e);
    StoneGenerator& generator = level.start(17);
    // The stone stream gets another seed than the game stream, so that a draw taken from the wrong
    // one shows up.
    level.random->initStonesSeed(23);
    generators::RandomGenerator reference;
    reference.initSeed(17);
    reference.initStonesSeed(23);
    for (int round = 0; round < 40; ++round) {
      for (std::size_t count = 0; count <= 6; ++count) {
        StoneGenerator::ItemRefs candidates;
        // Steps of 5 through six items give no repeats: round 0 with a count of 3 takes items 0, 5
        // and 4. The round shifts the starting item, so the candidates come in changing orders.
        for (std::size_t i = 0; i < count; ++i) candidates.push_back(level.item((i * 5 + round) % 6));
        StoneGenerator::ItemRefs shuffled = candidates;
        // The expected pick is the plain way of doing it: shuffle a copy, then draw an index. The
        // generator may get there differently but has to give the same item and use the same
        // draws.
        vantrel::misc::ArrayUtils::shuffleArray(shuffled, &reference);
        const int index = reference.nextStoneRandom(static_cast<int>(count));
        // The drawn index is not used when there are no candidates, as the shuffled list is then
        // empty.
        StoneGeneratorItem* expected = count == 0 ? nullptr : shuffled[static_cast<std::size_t>(index)];
        EXPECT_EQ(generator.randomStoneType(candidates), expected) << derived << " " << round << " " << count;
      }
    }
    // Both streams drawn alike.
    EXPECT_EQ(level.random->nextInt(1000000), reference.nextInt(1000000)) << derived;
    EXPECT_EQ(level.random->nextStoneRandom(1000000), reference.nextStoneRandom(1000000)) << derived;
  }
}

TEST(StoneGenerator, PlainFallsPickAsTheWholeRulesWithTheSameDraws) {
  struct Case {
    const char* name;
    std::vector<const StoneType*> kinds;
    bool counted;  // one item limited by a count: no group is plain
  };
  const std::vector<Case> cases = {
      {"six colours", {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::YELLOW, StoneType::PURPLE,
                       StoneType::ORANGE}, false},
      // Two items: the one chosen too often in a row is barred, one is left.
      {"two colours", {StoneType::RED, StoneType::GREEN}, false},
      {"one colour", {StoneType::RED}, false},
      {"counted", {StoneType::RED, StoneType::GREEN, StoneType::BLUE}, true},
  };
  for (const Case& c : cases) {
    std::vector<std::string> falls[2];
    int draws[2][2] = {};
    for (int whole = 0; whole < 2; ++whole) {
      GenLevel level;
      level.draw({"...", "..."});
      for (const StoneType* kind : c.kinds) level.add(entry(kind));
      // A count of 1000 is out of reach in 300 falls, so it limits nothing here. It is set to take
      // the group off the plain path.
      if (c.counted) level.balance->stones->children.front()->count = 1000;
      StoneGenerator& generator = whole ? level.start<WholeRulesGenerator>(17) : level.start(17);
      // Done after start, which seeds the streams itself and would overwrite this.
      level.random->initStonesSeed(23);
      // The stones are not placed, so the board stays the same for both generators and the falls
      // depend on the draws and on the run of earlier choices.
      for (int i = 0; i < 300; ++i) falls[whole].push_back(kindOf(generator.nextFallStone(i % 3, 0, false, true)));
      // One further draw from each stream tells whether the 300 falls used the same number of
      // draws, which equal stones alone would not prove.
      draws[whole][0] = level.random->nextInt(1000000);
      draws[whole][1] = level.random->nextStoneRandom(1000000);
    }
    EXPECT_EQ(falls[0], falls[1]) << c.name;
    EXPECT_EQ(draws[0][0], draws[1][0]) << c.name;
    EXPECT_EQ(draws[0][1], draws[1][1]) << c.name;
    // No run is longer than the limit allows.
    int run = 1;
    for (std::size_t i = 1; i < falls[0].size(); ++i) {
      // Red, red, green gives runs of 1, 2 and 1. A level with one colour is left out of the
      // check, since its single item may repeat without limit.
      run = falls[0][i] == falls[0][i - 1] ? run + 1 : 1;
      if (c.kinds.size() > 1) { EXPECT_LE(run, StoneGeneratorGroup::STONE_ITEM_INAROW_LIMIT) << c.name << " " << i; }
    }
  }
}

TEST(StoneGenerator, FallingStonesPreferMinimumThenReadyPeriodsThenTheBalance) {
  {
    GenLevel level;
    level.draw({"...", "..."});
    auto periodic = level.add(entry(StoneType::BLUE));
    periodic->isPeriod = true;
    periodic->period = 3;
    StoneGenerator& generator = level.start();
    // A fall with nothing ready yields a stone of the EMPTY kind, not null, and it carries the
    // generator's column like other stones.
    GameStonePtr none = generator.nextFallStone(1, 0, false, true);
    EXPECT_EQ(none->stoneType(), StoneType::EMPTY) << "the only item is not ready";
    EXPECT_EQ(none->generatorPosX(), 1);
    level.moves(3);
    EXPECT_EQ(generator.nextFallStone(1, 0, false, true)->stoneType(), StoneType::BLUE);
    EXPECT_EQ(generator.nextFallStone(1, 0, false, true)->stoneType(), StoneType::EMPTY) << "the drop restarted the wait";
  }
  {
    GenLevel level;
    level.draw({"...", "..."});
    level.add(entry(StoneType::RED, 90));
    level.add(entry(StoneType::GREEN, 90));
    // The entry has no weight and drops all the same, because a ready period comes before the draw
    // among the others. That drop restarts the wait, so six more falls at move 2 give other kinds.
    auto periodic = level.add(entry(StoneType::BLUE, 0));
    periodic->isPeriod = true;
    periodic->period = 2;
    StoneGenerator& generator = level.start();
    level.moves(2);
    EXPECT_EQ(generator.nextFallStone(0, 0, false, true)->stoneType(), StoneType::BLUE);
    for (int i = 0; i < 6; ++i) EXPECT_NE(generator.nextFallStone(0, 0, false, true)->stoneType(), StoneType::BLUE);
  }
  {
    GenLevel level;
    level.draw({"...", "..."});
    level.add(entry(StoneType::RED, 90));
    auto wanted = level.add(entry(StoneType::GREEN, 0));
    // Green has no weight either, but its minimum of 2 is unmet and goes first, even before the
    // periodic blue.
    wanted->minimum = 2;
    auto periodic = level.add(entry(StoneType::BLUE, 0));
    periodic->isPeriod = true;
    StoneGenerator& generator = level.start();
    for (int x = 0; x < 2; ++x) {
      GameStonePtr stone = generator.nextFallStone(x, 1, false, true);
      EXPECT_EQ(stone->stoneType(), StoneType::GREEN) << x;
      // The stone has to be placed and counted, because the minimum is measured on the board.
      // After two greens it is met, and the waiting blue gets its turn.
      level.place(x, 1, stone);
    }
    EXPECT_EQ(generator.nextFallStone(2, 0, false, true)->stoneType(), StoneType::BLUE) << "minimum reached";
  }
}

// The group's falls read whether it holds a periodical item: one that joins
// with the bonus state counts from then on.
TEST(StoneGenerator, APeriodicalJoiningWithTheBonusStateDropsWhenReady) {
  GenLevel level;
  level.draw({"...", "..."});
  level.add(entry(StoneType::RED, 90));
  auto periodic = level.add(entry(StoneType::BLUE, 0));
  periodic->isPeriod = true;
  periodic->period = 2;
  // Kept out of the group until the bonus state starts, which is why the first fall at move 2 is
  // red although the period of 2 is over.
  periodic->bonusStateOnly = true;
  StoneGenerator& generator = level.start();
  level.moves(2);
  EXPECT_EQ(generator.nextFallStone(0, 0, false, true)->stoneType(), StoneType::RED) << "before the bonus state";
  generator.startBonusState();
  // Moves go up by the length of the period, so blue is ready once at each step. The second fall
  // at the same move finds it waiting again and gives red.
  for (int move = 2; move <= 8; move += 2) {
    level.moves(move);
    EXPECT_EQ(generator.nextFallStone(0, 0, false, true)->stoneType(), StoneType::BLUE) << "ready at move " << move;
    EXPECT_EQ(generator.nextFallStone(0, 0, false, true)->stoneType(), StoneType::RED) << "waiting at move " << move;
  }
}

TEST(StoneGenerator, ACameraMinimumChoosesTheFallInsideTheActiveArea) {
  // The entry itself sets no minimum: only the camera's figures do.
  GenLevel level;
  level.draw({"......", "......", "......"}, 3, 3);
  level.field->setCamera(std::make_shared<camera::CameraItem>(1, 1));
  level.add(entry(StoneType::RED, 90));
  auto green = level.add(entry(StoneType::GREEN, 0));
  auto override_ = std::make_shared<vantrel::dataSourcesObjs::ParsedMinMaxOnCameraDataSource>();
  // The override applies where its position equals that of the current camera, so both are (1, 1).
  override_->cameraPosX = 1;
  override_->cameraPosY = 1;
  override_->minimum = 3;
  green->minMaxOnCameras = std::make_shared<ParsedStoneDataSource::MinMaxList>();
  green->minMaxOnCameras->push_back(override_);
  StoneGenerator& generator = level.start();
  // Nothing is placed between the falls, so the minimum of 3 stays unmet and green comes all four
  // times despite its weight of 0.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(generator.nextFallStone(1, 1, false, true)->stoneType(), StoneType::GREEN) << i;
}

TEST(StoneGenerator, NothingToFallWithoutRestrictionsOnAnEmptyGroup) {
  GenLevel level;
  level.draw({"..."});
  StoneGenerator& generator = level.start();
  // With no items, both kinds of fall answer with an EMPTY stone, while start and shuffle stones
  // come back as null. Callers of the last two must be ready for null.
  EXPECT_EQ(generator.nextFallStone(0, 0, true, true)->stoneType(), StoneType::EMPTY);
  EXPECT_EQ(generator.nextFallStoneRandom(0, 0)->stoneType(), StoneType::EMPTY);
  EXPECT_EQ(generator.nextStoneStart(0, 0, nullptr), nullptr);
  EXPECT_EQ(generator.nextShuffleStone(0, 0), nullptr);
}

TEST(StoneGenerator, ShuffleAndUniqueStones) {
  GenLevel level;
  level.draw({"RG.", "...", "..."});
  level.add(entry(StoneType::RED));
  level.add(entry(StoneType::GREEN));
  level.add(entry(StoneType::BLUE, 10, StoneEffect::HORIZONTAL));
  level.add(entry(StoneType::GLASS));
  level.addRune(entry(StoneType::RUNE_PAW));
  StoneGenerator& generator = level.start();
  for (int i = 0; i < 20; ++i) {
    // Glass and the rune are in the balance but are not regular, so twenty shuffle stones in a row
    // must pass them over.
    GameStonePtr stone = generator.nextShuffleStone(2, 2);
    ASSERT_NE(stone, nullptr);
    EXPECT_TRUE(stone->stoneType()->regular) << stone->stoneType()->name();
    EXPECT_EQ(stone->generatorPosX(), 2);
  }
  // A unique stone next to red and green, for a plain destination.
  GameStone plain(StoneType::RED, 1, 1);
  for (int i = 0; i < 10; ++i) {
    // Red at (0, 0) and green at (1, 0) both touch the cell, so neither may come back.
    GameStonePtr unique = generator.nextUniqueStone(1, 1, plain);
    ASSERT_NE(unique, nullptr);
    EXPECT_NE(unique->stoneType(), StoneType::RED);
    EXPECT_NE(unique->stoneType(), StoneType::GREEN);
  }
  // A destination with a line effect takes a kind that carries it.
  GameStone line(StoneType::RED, 1, 1, StoneEffect::HORIZONTAL);
  GameStonePtr withEffect = generator.nextUniqueStone(1, 1, line);
  ASSERT_NE(withEffect, nullptr);
  EXPECT_EQ(withEffect->stoneType(), StoneType::BLUE);
  // No entry carries a vertical line, so there is no kind to offer and the answer is null, not a
  // stone without the effect.
  GameStone vertical(StoneType::RED, 1, 1, StoneEffect::VERTICAL);
  EXPECT_EQ(generator.nextUniqueStone(1, 1, vertical), nullptr);
}

TEST(StoneGenerator, RunesFromChestsIgnoreLimitsButNotQuotas) {
  GenLevel level;
  level.draw({"..."});
  level.add(entry(StoneType::RED));
  auto rune = level.addRune(entry(StoneType::RUNE_BALL));
  rune->onField = 1;
  rune->startFall = 5;
  rune->count = 2;
  StoneGenerator& generator = level.start();
  // At move 0 the rune's startFall of 5 still holds when the second argument is false. With true,
  // that limit and the maximum on the board are passed over.
  EXPECT_FALSE(generator.forceGetRune(false, false, true)) << "before its first move";
  EXPECT_TRUE(generator.forceGetRune(false, true, true));
  GameStonePtr first = generator.forceGetRune(false, true);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->stoneType(), StoneType::RUNE_BALL);
  level.place(0, 0, first);
  // The rune handed out does not lower the quota by itself; the caller does it here. The count of
  // 2 goes to 1 and then to 0, and the third request gets null.
  generator.decreaseAvailableCounters(first.get());
  GameStonePtr second = generator.forceGetRune(false, true);
  ASSERT_NE(second, nullptr) << "the maximum does not hold for chests";
  generator.decreaseAvailableCounters(second.get());
  EXPECT_EQ(generator.forceGetRune(false, true), nullptr) << "the quota of two is spent";
  EXPECT_FALSE(generator.checkRuneIsPending(1, 0));
}

TEST(StoneGenerator, PatternNumbersGetDistinctKindsWhileKindsLast) {
  GenLevel level;
  level.draw({"..."});
  level.add(entry(StoneType::RED));
  level.add(entry(StoneType::BLUE));
  level.addRune(entry(StoneType::RUNE_CLAW));
  StoneGenerator& generator = level.start();
  const StoneType* one = generator.getPatternStoneType(1);
  const StoneType* two = generator.getPatternStoneType(2);
  ASSERT_NE(one, nullptr);
  ASSERT_NE(two, nullptr);
  EXPECT_NE(one, two);
  EXPECT_TRUE(one->regular && two->regular);
  // There are two regular kinds for the numbers 1 and 2. The rune does not count as a pattern
  // kind, so 3 gets null. Asking for 1 again gives the kind it was first given.
  EXPECT_EQ(generator.getPatternStoneType(3), nullptr);
  EXPECT_EQ(generator.getPatternStoneType(1), one);
}

TEST(StoneGenerator, ClimbersAndBonusOnlyEntriesStayOutOfTheOwnList) {
  GenLevel level;
  level.draw({"...", "..."});
  level.add(entry(StoneType::RED));
  auto climber = level.add(entry(StoneType::GREEN, 10, StoneEffect::CLIMB));
  climber->isPeriod = true;
  climber->period = 2;
  level.add(entry(StoneType::BLUE))->bonusStateOnly = true;
  StoneGenerator& generator = level.start();
  StoneGeneratorGroup& common = *generator.commonGroup();
  // Three entries were added, but the climber and the bonus entry are held elsewhere, so one item
  // is left in the group's own list.
  EXPECT_EQ(common.stoneGeneratorItems().size(), 1u);
  EXPECT_EQ(generator.getClimb(1, 0), nullptr) << "the period is not over";
  level.moves(2);
  GameStonePtr climb = generator.getClimb(1, 0);
  ASSERT_NE(climb, nullptr);
  EXPECT_EQ(climb->effect(), StoneEffect::CLIMB);
  // Restarts the climber's wait at move 2. Handing out the climbing stone is a separate step, and
  // after this one the cell has none to give.
  generator.climbUpdatePeriodCounter(1, 0);
  EXPECT_EQ(generator.getClimb(1, 0), nullptr);

  generator.startBonusState();
  // The second call must change nothing: the list has two items afterwards, red and the bonus
  // blue, not three.
  generator.startBonusState();
  ASSERT_EQ(common.stoneGeneratorItems().size(), 2u);
  EXPECT_EQ(common.stoneGeneratorItems()[1]->config()->stoneType, StoneType::BLUE);
}

TEST(StoneGenerator, SpecialArrowsFeedTheirCellFromTheirOwnBalance) {
  GenLevel level;
  level.draw({"...", "..."});
  level.add(entry(StoneType::RED));
  auto arrow = std::make_shared<vantrel::dataSourcesObjs::BalanceDataSource>();
  arrow->stones = std::make_shared<vantrel::dataSourcesObjs::BalanceStonesDataSource>();
  auto shown = entry(StoneType::BLUE);
  // Marks the entry as one to show among the arrow's thumbnails, which are read further down.
  shown->displayArt = true;
  arrow->stones->children.push_back(shown);
  // The key holds the column and then the row, so this balance feeds the cell (2, 0).
  level.balance->specialArrows["arrow_2_0"] = arrow;
  StoneGenerator& generator = level.start();
  ASSERT_EQ(generator.specialGroups().size(), 1u);
  // The two cells take turns, so a group that leaked from one cell into the next fall would show
  // up as the wrong colour.
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(generator.nextFallStone(2, 0, false, true)->stoneType(), StoneType::BLUE);
    EXPECT_EQ(generator.nextFallStone(1, 0, false, true)->stoneType(), StoneType::RED);
  }
  auto thumbs = generator.getSpecialArrowThumbnailStones(2, 0);
  ASSERT_TRUE(thumbs);
  ASSERT_EQ(thumbs->size(), 1u);
  EXPECT_EQ((*thumbs)[0]->stoneType(), StoneType::BLUE);
  // A cell without an arrow gives null for its thumbnails, and a position outside the board gives
  // null for its group.
  EXPECT_EQ(generator.getSpecialArrowThumbnailStones(1, 0), nullptr);
  EXPECT_EQ(generator.getSpecialCellGeneratorGroup(9, 9, false), nullptr);
}

}  // namespace
}  // namespace stonegentest

namespace stonegentest {
namespace {

TEST(StoneGenerator, ASpecialArrowKeyWithoutItsRowNamesNoCell) {
  GenLevel level;
  level.draw({"...", "..."});
  level.add(entry(StoneType::RED));
  auto arrow = std::make_shared<vantrel::dataSourcesObjs::BalanceDataSource>();
  arrow->stones = std::make_shared<vantrel::dataSourcesObjs::BalanceStonesDataSource>();
  arrow->stones->children.push_back(entry(StoneType::BLUE));
  // The key has a column but no row. No group is made for it, and the cell (1, 0) goes on dropping
  // red from the common balance.
  level.balance->specialArrows["arrow_1"] = arrow;
  StoneGenerator& generator = level.start();
  EXPECT_TRUE(generator.specialGroups().empty());
  EXPECT_EQ(generator.getSpecialCellGeneratorGroup(1, 0, false), nullptr);
  EXPECT_EQ(generator.nextFallStone(1, 0, false, true)->stoneType(), StoneType::RED);
}

// A level file without "level" gives level 0: such entries of a special
// arrow are logged and left out, so the source keeps dropping live stones.
TEST(StoneGenerator, SpecialArrowEntriesWithoutALevelAreSkipped) {
  GenLevel level;
  level.draw({"...", "..."});
  level.add(entry(StoneType::RED));
  auto blue = entry(StoneType::BLUE, 50);
  blue->level = 0;
  auto bomb = entry(StoneType::YELLOW, 10, StoneEffect::BOMB);
  bomb->level = 0;
  level.balance->specialArrows["arrow_2_0"] = arrowOf({blue, entry(StoneType::GREEN, 50), bomb});
  auto dead = entry(StoneType::BLUE);
  dead->level = 0;
  level.balance->specialArrows["arrow_0_0"] = arrowOf({dead});
  // The log is shared by the whole process and may hold lines of earlier tests, so the lines
  // present before start are counted and left out of the search.
  const std::size_t logged = foundation::MemoryLog::instance().lines().size();
  StoneGenerator& generator = level.start();

  const auto& lines = foundation::MemoryLog::instance().lines();
  const auto skipped = [](const std::string& l) { return l.find("special drop entry skipped") != std::string::npos; };
  // The two skipped entries are the plain blue of the first arrow and the lone blue of the second.
  EXPECT_EQ(std::count_if(lines.begin() + static_cast<std::ptrdiff_t>(logged), lines.end(), skipped), 2);
  // A delayed bonus takes its own level, so it stays.
  const auto& items = generator.getSpecialCellGeneratorGroup(2, 0, false)->stoneGeneratorItems();
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0]->config()->stoneType, StoneType::GREEN);
  EXPECT_EQ(items[1]->config()->level, 2);
  for (int i = 0; i < 10; ++i) {
    auto stone = generator.nextFallStone(2, 0, false, true);
    EXPECT_GE(stone->level(), 1);
    EXPECT_FALSE(stone->getInfo()->isDestroyed());
  }
  // Nothing usable left: the source drops nothing rather than dead stones.
  EXPECT_TRUE(generator.getSpecialCellGeneratorGroup(0, 0, false)->stoneGeneratorItems().empty());
  EXPECT_EQ(generator.nextFallStone(0, 0, false, true)->stoneType(), StoneType::EMPTY);
}

TEST(StoneGenerator, RunesFallOnlyWhereNothingBelowWaitsForStones) {
  // The question is asked for the cell (0, 0). In the last three boards the hole at (1, 1) is the
  // same and the cell above it decides: '.' and 'R' at (1, 0) allow runes, 'N' refuses them. The
  // first two boards differ in the teleport alone.
  struct Case {
    std::initializer_list<std::string> rows;
    bool teleport;
    bool allowed;
  } cases[] = {{{".", ".", "R"}, false, false},
               {{".", ".", "R"}, true, true},
               {{".", "R", "R"}, false, true},
               {{"...", "R.R", "RRR"}, false, true},
               {{".RR", "R.R", "RRR"}, false, true},
               {{".NR", "R.R", "RRR"}, false, false}};
  for (const Case& c : cases) {
    GenLevel level;
    level.draw(c.rows);
    level.add(entry(StoneType::RED));
    level.addRune(entry(StoneType::RUNE_EYE));
    StoneGenerator& generator = level.start();
    // Set after start, as the answer is worked out from the cells at the time of the question.
    if (c.teleport) level.field->getCell(0, 0)->teleportInId = 1;
    EXPECT_EQ(generator.checkAllowRunes(generator.commonGroup()->ownRefs(), 0, 0), c.allowed)
        << *c.rows.begin() << " teleport " << c.teleport;
  }
  GenLevel plain;
  plain.draw({"."});
  plain.add(entry(StoneType::RED));
  StoneGenerator& generator = plain.start();
  // The cell has nothing below it to wait for, so the refusal comes from the group, which has no
  // rune to drop.
  EXPECT_FALSE(generator.checkAllowRunes(generator.commonGroup()->ownRefs(), 0, 0)) << "no rune item";
}

TEST(StoneGeneratorItem, CameraOverridesReplaceTheLimitsInsideTheActiveArea) {
  GenLevel level;
  level.draw({"RR....", "......", "......"}, 3, 3);
  level.field->setCamera(std::make_shared<camera::CameraItem>(1, 1));
  auto red = level.add(entry(StoneType::RED));
  // The entry's own maximum equals the two reds drawn on the board, so wherever it applies the
  // item is full. The override has 0 for the maximum and 3 for the minimum.
  red->onField = 2;
  auto override_ = std::make_shared<vantrel::dataSourcesObjs::ParsedMinMaxOnCameraDataSource>();
  override_->cameraPosX = 1;
  override_->cameraPosY = 1;
  override_->onField = 0;
  override_->minimum = 3;
  red->minMaxOnCameras = std::make_shared<ParsedStoneDataSource::MinMaxList>();
  red->minMaxOnCameras->push_back(override_);
  level.start();
  StoneGeneratorItem& item = *level.item(0);
  EXPECT_EQ(item.getOnCurrentCameraCount(), 2);
  EXPECT_TRUE(item.checkCountOnField(true, 1, 1)) << "an override of 0 sets no maximum";
  // With false as the first argument the override is not used, and the entry's maximum of 2 is
  // already reached.
  EXPECT_FALSE(item.checkCountOnField(false, 1, 1));
  // Two reds in view are below the camera's minimum of 3. At (5, 1), outside the active area, the
  // entry applies and it sets no minimum.
  EXPECT_TRUE(item.isMinimumUnresolved(1, 1, true));
  EXPECT_FALSE(item.checkCountOnField(true, 5, 1)) << "outside the active area the entry's own maximum holds";
  EXPECT_FALSE(item.isMinimumUnresolved(5, 1, true));
}

}  // namespace
}  // namespace stonegentest

namespace stonegentest {
namespace {

TEST(StoneGenerator, PlantedCombinationsTakeAKindThatMatchesNothingYet) {
  // A move in row 1: the stone at (0,1) steps right onto the line of the
  // others. Each of its stones sits between two stones of one kind.
  auto plant = [](std::initializer_list<std::string> rows, int length, bool force) {
    GenLevel level;
    level.draw(rows);
    for (const StoneType* type : {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::YELLOW})
      level.add(entry(type));
    StoneGenerator& generator = level.start();
    Combination::StoneList others;
    // The combination borrows raw pointers to the board's stones, so the level has to outlive it.
    // The line starts at column 2, because column 1 is where the moving stone will land.
    for (int x = 2; x <= length; ++x) others.push_back(level.stone(x, 1).get());
    Combination combination(level.stone(0, 1).get(), nullptr, &others, nullptr);
    const StoneType* kind = generator.getStoneTypeForCombination(combination, force);
    return kind ? std::string(kind->name()) : std::string("none");
  };
  // At length 3 the stones of row 1 stand between two reds, two greens and two blues, so each of
  // those kinds would make a ready three at once and yellow is left.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(plant({"R.GB.", ".....", "R.GB."}, 3, false), "yellow");
  // Length 4 brings in the stone between two yellows, which rules out the last of the four kinds.
  EXPECT_EQ(plant({"R.GBY", ".....", "R.GBY"}, 4, false), "none");
  EXPECT_NE(plant({"R.GBY", ".....", "R.GBY"}, 4, true), "none") << "force takes any regular kind";
}

TEST(StoneGenerator, APlantedMoveTakesNoKindThatStandsReadyWithAStoneAlreadyThere) {
  // The stone at (0,0) steps down onto the line of (1,1) and (2,1); green
  // and blue are kept off those two, and red would line up with the level's
  // own red at (3,1) at once.
  for (int seed = 1; seed <= 8; ++seed) {
    SCOPED_TRACE(seed);
    GenLevel level;
    level.draw({".GB.", "...R", ".GB."});
    for (const StoneType* type : {StoneType::RED, StoneType::GREEN, StoneType::BLUE, StoneType::YELLOW})
      level.add(entry(type));
    StoneGenerator& generator = level.start(seed);
    Combination::StoneList others{level.stone(1, 1).get(), level.stone(2, 1).get()};
    // The stone that moves comes first and the two it joins are passed as a list. The red at (3,
    // 1) is in neither, so the generator has to find it on the board itself.
    Combination combination(level.stone(0, 0).get(), nullptr, &others, nullptr);
    EXPECT_EQ(generator.getStoneTypeForCombination(combination, false), StoneType::YELLOW);
  }
}

}  // namespace
}  // namespace stonegentest

namespace stonegentest {
namespace {

TEST(StoneGenerator, ACellThatSendsNoStonesAnywhereStillAnswersForRunes) {
  GenLevel level;
  level.draw({"#", "#", "."});
  level.add(entry(StoneType::RED));
  level.addRune(entry(StoneType::RUNE_EYE));
  StoneGenerator& generator = level.start();
  // With no direction on any cell there is no path to follow down, and the question about runes
  // must still end with an answer.
  for (int y = 0; y < 3; ++y) level.field->getCell(0, y)->setDirection(Direction::EMPTY);
  EXPECT_TRUE(generator.checkAllowRunes(generator.commonGroup()->ownRefs(), 0, 0));
  // Null cells that feed each other in a loop end the refill question.
  level.field->getCell(0, 0)->setDirection(Direction::BOTTOM);
  // Cell (0, 0) now points down and (0, 1) points up. A search that followed the directions
  // without noticing the repeat would not come to an end; here it must answer that no stone can
  // come.
  level.field->getCell(0, 1)->setDirection(Direction::TOP);
  EXPECT_FALSE(generator.isSourceMovable(level.field->getCell(0, 1)));
}

TEST(StoneGenerator, PlainKindsOfACellForListsAndFlowers) {
  GenLevel level;
  level.draw({"...", "..."});
  level.add(entry(StoneType::RED));
  level.add(entry(StoneType::BLUE, 10, StoneEffect::HORIZONTAL));
  level.add(entry(StoneType::GLASS));
  level.add(entry(StoneType::GREEN));
  StoneGenerator& generator = level.start();
  std::vector<const StoneType*> drop = generator.getCurrentRegularsDropList(level.field->getCell(1, 0));
  // Glass is left out as it is not regular, while blue stays despite its line effect. The kinds
  // keep the order of the entries.
  EXPECT_EQ(drop, (std::vector<const StoneType*>{StoneType::RED, StoneType::BLUE, StoneType::GREEN}));
  EXPECT_TRUE(generator.getCurrentRegularsDropList(nullptr).empty());
  std::vector<const StoneType*> plain = generator.getCommonStoneTypes(1, 0);
  // The order of this list is not part of the check, so it is sorted by name first. Unlike the
  // drop list, it leaves out blue, whose entry has an effect.
  std::sort(plain.begin(), plain.end(), [](auto a, auto b) { return a->name() < b->name(); });
  EXPECT_EQ(plain, (std::vector<const StoneType*>{StoneType::GREEN, StoneType::RED})) << "no effect, regular";
}

}  // namespace
}  // namespace stonegentest
