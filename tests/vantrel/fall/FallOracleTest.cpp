// The fall step skips its search on a board where nothing can move, and on a
// board unchanged since a search that changed nothing; on a full board at
// rest whose rest step would change nothing it skips the walk as well. Played side by side
// with a finder that always searches, on random boards with holes, gaps,
// flowers, locked cells, spawn arrows, explosions and stones still falling,
// both must leave the same boards, paths, marks and draws. The stones the
// fast board's searches leave unvisited as resting stay put in the full one.
#include <gtest/gtest.h>

#include <random>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/fall/FallFixture.h"
#include "vantrel/game/generators/GeneratorContainer.h"
#include "vantrel/game/generators/RandomGenerator.h"
#include "vantrel/game/selector/SelectType.h"

namespace falltest {

// The step as it was before the shortcut: the board's own selections, then
// always the whole search.
class FullSearchFinder : public StepStonePathFinder {
 public:
  void findPath() override {
    _stonesToMove.clear();
    _stonesFinished.clear();
    table()->selectStones(conditionFall, selector::SelectType::ALL_FIELD, nullptr, _stonesToMove);
    table()->selectStones(conditionFallFinish, selector::SelectType::ALL_FIELD, nullptr, _stonesFinished);
    if (_updatePrimaryDirs) {
      analizePrimaryAvaliableCells();
      _updatePrimaryDirs = false;
    }
    moveByPrimaryTrajection();
    spawnStones();
  }

 private:
  INJECT_DECLARE();
};

INJECT_CLASS(FullSearchFinder, "test.fall.FullSearchFinder", "com.tramlo.vantrel.game.StepStonePathFinder",
             R"({"vars":[)"
             R"({"name":"_random","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.RandomGenerator"},)"
             R"({"name":"_generator","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.generators.GeneratorContainer"},)"
             R"({"name":"_fieldBuilderDo","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.FieldBuilderDO"}]})")
    .ctor<>()
    .field("_random", &FullSearchFinder::_random)
    .field("_generator", &FullSearchFinder::_generator)
    .field("_fieldBuilderDo", &FullSearchFinder::_fieldBuilderDo);

namespace {

constexpr int SIZE = 7;

// Everything a step leaves behind that a later step or the timeline reads;
// without `all`, only what stays on the board (no paths) other than the
// primary ways, which only the next search reads.
std::string state(const FallBoard& b, bool all = true) {
  std::string out;
  for (const std::string& row : b.rows()) out += row + "\n";
  if (all)
    for (const auto& [at, path] : b.paths) out += at + ":" + path + "\n";
  for (int y = 0; y < SIZE; ++y)
    for (int x = 0; x < SIZE; ++x) {
      const GameCell* cell = b.cell(x, y);
      const GameStonePtr& stone = cell->getStone();
      out += std::to_string(cell->spawnInARow) + (cell->spawnLocked ? "L" : "-");
      if (stone)
        out += std::string(stone->processed ? "p" : "-") + (stone->finishFall ? "f" : "-") +
               std::to_string(stone->spawnIteration);
      if (all) out += cell->avaliableForPrimaryMove ? "a" : "-";
      out += ' ';
    }
  out += "\ndraws " + std::to_string(b.random->draws) + " spawned " + std::to_string(b.generator->fallStones);
  return out;
}

TEST(FallOracle, SkippedSearchesLeaveWhatTheFullSearchLeaves) {
  int rests = 0;
  int skipped = 0;
  int quiet = 0;
  int resting = 0;
  int restOnly = 0;
  int repeated = 0;
  int placed = 0;
  int restsRepeated = 0;
  for (unsigned seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rnd(seed);
    auto pick = [&](int n) { return static_cast<int>(rnd() % static_cast<unsigned>(n)); };
    std::string stones[SIZE];
    std::string marks[SIZE];
    for (int y = 0; y < SIZE; ++y)
      for (int x = 0; x < SIZE; ++x) {
        const int r = pick(40);
        stones[y] += r < 2 ? '#' : r < 3 ? 'F' : r < 4 ? 'L' : r < 7 ? '.' : "RGBYOP"[pick(6)];
        const int m = pick(30);
        marks[y] += y == 0 ? 'v' : m == 0 ? 'l' : m == 1 ? 'b' : '.';
      }
    std::deque<char> spawns;
    for (int n = 0; n < 400; ++n) spawns.push_back("RGBYOP"[pick(6)]);

    FallBoard fast;
    FallBoard full;
    full.finder = full.level.injector->instantiateUnmapped<FullSearchFinder>();
    full.finder->useShortcuts(false);
    for (FallBoard* b : {&fast, &full}) {
      b->generator->next = spawns;
      b->draw({stones[0], stones[1], stones[2], stones[3], stones[4], stones[5], stones[6]},
              {marks[0], marks[1], marks[2], marks[3], marks[4], marks[5], marks[6]});
    }
    ASSERT_EQ(state(fast), state(full));

    // The fast board gets the change count as the timeline keeps it: moved
    // by every write of the test and by every step that wrote or moved.
    std::uint64_t changes = 0;
    for (int frame = 0; frame < 120; ++frame) {
      // The same explosion on both boards: stones emptied, destroyed and
      // left in place for their explosion view, or replaced by a new one not
      // yet visited (a bonus made or a drop landed).
      if (pick(12) == 0) {
        const int x = pick(SIZE);
        const int y = pick(SIZE);
        const int kind = pick(3);
        for (FallBoard* b : {&fast, &full}) {
          GameCell* cell = b->cell(x, y);
          if (cell->isNull || !cell->getStone()) continue;
          if (kind == 0)
            cell->putStone(std::make_shared<GameStone>(StoneType::EMPTY, x, y));
          else if (kind == 1)
            cell->getStone()->setLevel(0);
          else
            cell->putStone(std::make_shared<GameStone>(StoneType::PURPLE, x, y));
          if (b == &fast) ++changes;
        }
      }
      const std::string before = state(fast, false);
      fast.finder->changesBeforeStep(changes);
      const std::size_t moved = fast.begin();
      ASSERT_EQ(moved, full.begin()) << "frame " << frame;
      rests += moved == 0 ? 1 : 0;
      ASSERT_EQ(state(fast), state(full)) << "frame " << frame;
      const std::string after = state(fast, false);
      // A step that changed anything but the primary ways says so: the
      // count then moves, and no later step is repeated from before it.
      if (after != before) {
        EXPECT_TRUE(moved > 0 || fast.finder->stepWrote()) << "frame " << frame;
      }
      if (moved > 0 || fast.finder->stepWrote()) ++changes;
      // A fall view takes a few frames; then the stones may go on.
      if (pick(3) == 0) {
        fast.complete();
        full.complete();
        ++changes;
      }
    }
    skipped += fast.finder->skippedSearches();
    quiet += fast.finder->quietSteps();
    resting += fast.finder->restingSkipped();
    restOnly += fast.finder->restOnlySteps();
    repeated += fast.finder->repeatedSteps();
    placed += fast.finder->placedListings();
    restsRepeated += fast.finder->restsRepeated();
    // What the fast board's searches take as resting stays in the full one.
    EXPECT_EQ(full.finder->restingMoved(), 0);
  }
  EXPECT_GT(rests, 1000) << "boards at rest are met";
  EXPECT_GT(skipped, 200) << "unchanged boards are met";
  EXPECT_GT(quiet, 50) << "quiet boards at rest are met";
  EXPECT_GT(resting, 1000) << "resting stones are left unvisited";
  EXPECT_GT(restOnly, 5) << "rest steps taken without the walk are met";
  EXPECT_GT(repeated, 100) << "steps repeated while the change count stands are met";
  EXPECT_GT(placed, 200) << "moved stones are listed from the cells the search filled";
  EXPECT_GT(restsRepeated, 0) << "steps after a rest step taken without the walk are met";
}

}  // namespace
}  // namespace falltest
