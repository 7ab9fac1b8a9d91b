/*
 * Checks how ghosts are placed, moved and limited on small levels drawn as rows of letters.
 * GhostLevel builds a level from rows and Settings, and the level start has already run when a
 * test gets it. The test then makes moves, ends a cycle with a reason and reads the board back as
 * text. The sort and weight tests call static functions of the controller alone, with Draws
 * handing out fixed numbers. ForwardMotion::ahead and the death animation flag are static, so they
 * must not carry one level's values into the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <string_view>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/dataSourcesObjs/GhostDataSource.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/GhostTargetConfig.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/core/controllers/motion/MotionController.h"
#include "vantrel/game/controllers/GhostController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/support/MechanicsLevel.h"

namespace mechtest {


// Moving stone lines whose cells ahead the test gives.
class ForwardMotion : public core::controllers::motion::MotionController {
 public:
  // Builds the list anew from ahead on each call, so cells added after the level was built still
  // count.
  CellList getForwardCells() const override {
    CellList cells;
    for (const auto& cell : ahead) cells.push_back(cell.get());
    return cells;
  }
  // Static because the injector creates the object and the test holds no handle to it. It outlives
  // the level, so the test that fills it has to clear it.
  static inline std::vector<std::shared_ptr<GameCell>> ahead;
};

INJECT_EXTERNAL_CLASS(ForwardMotion, "test.ghosts.ForwardMotion",
                      "com.tramlo.vantrel.game.core.controllers.motion.MotionController", nullptr)
    .ctor<>();

namespace {

using controllers::GhostController;
using vantrel::dataSourcesObjs::GhostDataSource;

// In the rows, g is a random stone, H a first-level ghost and 2 a second-level ghost, each on a
// cell where ghosts may spawn. A ? cell has no entry here and is no spawn cell.
const Legend GHOSTS = {{'g', R"({"random_type":1,"ghostSpawn":1})"},
                       {'H', R"({"ghost":1,"ghostSpawn":1})"},
                       {'2', R"({"ghost":2,"ghostSpawn":1})"}};

// Tests fill this by position, so the order of the fields matters: {3, 2, 4} is a period of three
// moves, two ghosts on the field and at most four in the level.
struct Settings {
  int period = 0;
  int onFieldCount = 0;
  int levelCount = 0;
  const char* targets = "";
  bool ghostGoal = false;
};

struct GhostLevel {
  GhostLevel(std::initializer_list<std::string> rows, Settings s)
      : level(rows, GHOSTS, [&](vantrel::FieldBuilderDO& input) {
          input.ghostData = std::make_shared<GhostDataSource>(s.period, s.onFieldCount, s.levelCount, s.targets);
          if (s.ghostGoal)
            input.requirements.push_back(std::make_shared<requirements::LevelRequirement>(
                Value::map({{"type", "stone"}, {"stone", "ghost"}, {"count", 5}})));
        }) {}
  std::shared_ptr<GhostController> ghosts() { return level.get<GhostController>(); }
  // Ghost places and how many RANDOM stones are left, row by row.
  std::string board() const {
    // One letter for each cell and a slash after each row: a 3 by 2 level with one ghost at the
    // top middle and colours elsewhere reads "oHo/ooo/". A second-level ghost reads as 2, so
    // count('H') leaves it out, and tests that want both add the two counts.
    std::string text;
    for (int y = 0; y < level.field->height(); ++y) {
      for (int x = 0; x < level.field->width(); ++x) {
        const GameStonePtr& stone = level.at(x, y);
        text += !stone ? '_'
                : stone->stoneType() == StoneType::GHOST ? (stone->getLevel() > 1 ? '2' : 'H')
                : stone->stoneType() == StoneType::EMPTY  ? '.'
                : stone->stoneType() == StoneType::RANDOM ? '?'
                                                          : 'o';
      }
      text += '/';
    }
    return text;
  }
  int count(char c) const {
    const std::string text = board();
    return static_cast<int>(std::count(text.begin(), text.end(), c));
  }
  // A player's move opened the cycle that now ends.
  std::string cycleEnd(const char* reason) {
    // Runs start and end in the order the game would, each behind its own check. "skipped" means
    // the controller declined the end step, which differs from "NONE", the answer of an end step
    // that ran and changed nothing.
    auto g = ghosts();
    if (g->doExecuteCycleStart(0, 0)) g->executeCycleStartMechanic();
    return g->doExecuteCycleEnd(reason, 0) ? g->executeCycleEndMechanic() : "skipped";
  }
  Level level;
};

// Draws given by the test; counts what it hands out.
class Draws : public vantrel::misc::IRandomSource {
 public:
  explicit Draws(std::deque<double> values) : values(std::move(values)) {}
  // A case has to list at least as many values as the sort takes, because front() on an empty
  // deque is undefined. The taken counter then shows whether the sort drew exactly as often as
  // expected.
  double nextDouble() override {
    ++taken;
    double d = values.front();
    values.pop_front();
    return d;
  }
  int nextInt(int) override { return 0; }
  std::deque<double> values;
  int taken = 0;
};

TEST(Ghosts, RandomSortWithPriorityDrawsPerComparisonOfUnequalWeights) {
  // Worked by hand through the quicksort of indices [0, 1, 2], pivot 1:
  // compare(0, 1) draws d1, a goes first when d1 * 101 <= 1; compare(2, 1)
  // draws d2, 2 goes after the pivot when d2 * 10100 > 10000; comparisons
  // of the pivot with itself and of equal weights draw nothing.
  struct Case {
    std::vector<int> weights;
    std::deque<double> draws;
    const char* order;
    int taken;
  } cases[] = {
      {{1, 100, 10000}, {0.5, 0.5}, "cba", 2},    // 50.5 > 1: swap; 5050 <= 10000: stays
      {{1, 100, 10000}, {0.005, 0.999}, "abc", 2}, // 0.505 <= 1; 10089.9 > 10000
      // Equal weights draw nothing, and the quicksort still swaps the ends.
      {{7, 7, 7}, {}, "cba", 0},
      // The weights of two target kinds of 32 and 61 cells (29063 and 15246)
      // and a plain cell: 0.4 * 44309 <= 29063 keeps a first; 0.9 * 15346 > 100
      // keeps c after the pivot.
      {{GhostController::targetWeight(32, 93), GhostController::targetWeight(61, 93), 100}, {0.4, 0.9}, "abc", 2},
  };
  for (const Case& c : cases) {
    std::vector<char> items{'a', 'b', 'c'};
    // Draws gets its own copy of the values, since drawing uses them up and the case is const.
    Draws draws(c.draws);
    GhostController::sortRandomlyWithPriority(items, c.weights, &draws);
    EXPECT_EQ(std::string(items.begin(), items.end()), c.order);
    EXPECT_EQ(draws.taken, c.taken);
  }
}

// A weight times its number of cells comes to about 10000 times the total, whatever the kind: one
// cell of 4 weighs 40000, and three cells of 4 weigh 13333 each, 39999 together. A kind with few
// cells is therefore chosen as readily as one with many.
TEST(Ghosts, TargetWeightsGiveEveryTargetKindTheSameTotalInSinglePrecision) {
  struct Case {
    int cells, total, weight;
  } cases[] = {{1, 4, 40000}, {3, 4, 13333}, {1, 1, 10000}, {9, 10, 11111},
               // 2.90625 * 10000 is 29062.5 in float and rounds up; in double it is just below.
               {32, 93, 29063}, {32, 99, 30938}};
  for (const Case& c : cases) EXPECT_EQ(GhostController::targetWeight(c.cells, c.total), c.weight) << c.cells << "/" << c.total;
}

TEST(Ghosts, TheLevelStartKeepsTheOnFieldCount) {
  struct Case {
    const char* name;
    Settings settings;
    std::initializer_list<std::string> rows;
    int ghosts;
  } cases[] = {
      {"five ghosts, three wanted: two become colours", {0, 3, 0}, {"HHHHH", "?????", "ggggg"}, 3},
      {"none wanted: every ghost goes", {0, 0, 0}, {"HH???", "?????", "ggggg"}, 0},
      {"one ghost, three wanted: two placed on ghost cells", {0, 3, 0}, {"H????", "?????", "ggggg"}, 3},
      {"a second-level ghost stays before a first-level one", {0, 1, 0}, {"2H???", "?????", "?????"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GhostLevel level(c.rows, c.settings);
    // Both levels of ghost are added, because the on-field count does not tell them apart.
    EXPECT_EQ(level.count('H') + level.count('2'), c.ghosts);
    // No random stone may be left after the start: the ghosts that were too many and the random
    // cells have all become something definite.
    EXPECT_EQ(level.count('?'), 0) << level.board();
  }
  // The sum in the loop cannot tell which of the two ghosts survived, so the last case is built
  // again and the second-level one is looked for by itself.
  GhostLevel kept({"2H???", "?????", "?????"}, {0, 1, 0});
  EXPECT_EQ(kept.count('2'), 1);
}

// Settings are period, on-field count and level limit. With a limit of 4 and three destroyed, 4 -
// 3 = 1 ghost may still exist: at a cascade end both old ones vanish and one appears, while in the
// last case the single ghost on the board already uses up that room.
TEST(Ghosts, APeriodMovesTheGhostsAtACascadeEndAndOnlyFillsUpOtherwise) {
  struct Case {
    const char* name;
    Settings settings;
    int moves;
    int destroyed;
    const char* reason;
    const char* answer;
    int hidden;
    int ghostsAfter;
    bool oneGhostGone = false;
  } cases[] = {
      {"three moves, cascade end: two vanish, two appear", {3, 2, 0}, 3, 0, "CASCADE_END", "CONTINUE", 2, 2},
      {"player and opponent moves count together", {3, 2, 0}, 2, 0, "CASCADE_END", "CONTINUE", 2, 2},
      {"period not over", {3, 2, 0}, 1, 0, "CASCADE_END", "NONE", 0, 2},
      {"not a cascade end: nothing hidden, the area is full", {3, 2, 0}, 3, 0, "USER_MOVE", "NONE", 0, 2},
      {"the level limit leaves room for one", {3, 2, 4}, 3, 3, "CASCADE_END", "CONTINUE", 2, 1},
      {"limit 4, three destroyed, one on the board: none placed", {3, 2, 4}, 3, 3, "USER_MOVE", "NONE", 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GhostLevel level({"gHgHg", "?????", "ggggg"}, c.settings);
    ASSERT_EQ(level.count('H'), 2);
    // A case with moves 2 is played as one move of the player and two of the opponent, 1 + 2 = 3,
    // which completes the period of 3. The other cases use the player's moves alone.
    level.level.movesMade(c.moves == 2 ? 1 : c.moves, c.moves == 2 ? 2 : 0);
    // Sets the number of destroyed ghosts directly, which counts against the level limit without
    // having to play the matches.
    level.level.counter->setCounterValue(GhostController::COUNTER_KEY_LEVEL_COUNT, c.destroyed);
    if (c.oneGhostGone) level.level.at(3, 0)->stoneType(StoneType::RED);
    // Taken before the cycle ends, so the check below looks at the stone that was a ghost then and
    // not at whatever the cell holds later.
    const GameStonePtr oldGhost = level.level.at(1, 0);
    EXPECT_EQ(level.cycleEnd(c.reason), c.answer);
    EXPECT_EQ(level.ghosts()->lastRemovedGhostsCount(), c.hidden);
    EXPECT_EQ(level.count('H'), c.ghostsAfter) << level.board();
    if (c.hidden) {
      EXPECT_NE(oldGhost->stoneType(), StoneType::GHOST);
    }
  }
}

TEST(Ghosts, NewGhostsShowHalfASecondAfterTheOldOnesVanishAndUnlockLater) {
  GhostLevel level({"gHgHg", "?????", "ggggg"}, {3, 2, 0});
  level.level.movesMade(3);
  ASSERT_EQ(level.cycleEnd("CASCADE_END"), "CONTINUE");
  std::vector<GameStonePtr> ghosts;
  // Only rows 0 and 2 are searched, since the ? cells of row 1 are no spawn cells. Finding exactly
  // two there also keeps the lock checks below from passing on an empty list.
  for (int x = 0; x < 5; ++x)
    for (int y : {0, 2})
      if (level.level.at(x, y)->stoneType() == StoneType::GHOST) ghosts.push_back(level.level.at(x, y));
  ASSERT_EQ(ghosts.size(), 2u);
  // A new ghost is on the board at once but cannot be combined yet; the lock has to be gone after
  // 50 + 40 + 2 = 92 frames.
  for (const auto& ghost : ghosts) EXPECT_TRUE(ghost->lockCombination);
  level.level.frames(50 + 40 + 2);
  for (const auto& ghost : ghosts) EXPECT_FALSE(ghost->lockCombination);
}

TEST(Ghosts, ASecondLevelGhostStaysAndItsCellIsNoCandidate) {
  GhostLevel level({"g2gHg", "?????", "?????"}, {1, 2, 0});
  level.level.movesMade(1);
  auto ghosts = level.ghosts();
  // Refreshes the list that newGhostsAllowedCells() returns, so it has to run before the list is
  // read.
  ghosts->getAvaliableCells();
  for (const auto& cell : ghosts->newGhostsAllowedCells()) EXPECT_FALSE(cell->posX() == 1 && cell->posY() == 0);
  EXPECT_EQ(level.cycleEnd("CASCADE_END"), "CONTINUE");
  EXPECT_EQ(level.level.at(1, 0)->stoneType(), StoneType::GHOST);
  EXPECT_EQ(level.level.at(1, 0)->getLevel(), 2);
  // The second-level ghost stays and takes one of the two wanted places, so the first-level one
  // that vanished is replaced by just one.
  EXPECT_EQ(level.count('H') + level.count('2'), 2);
}

TEST(Ghosts, AGhostThatStaysKeepsItsCellAndIsNotPlacedAgain) {
  // Three wanted, two ghost cells, both held: at a cycle end that hides
  // nothing the two cells are the only candidates, and no ghost goes on a ghost.
  GhostLevel level({"HH?", "???"}, {1, 3, 0});
  ASSERT_EQ(level.count('H'), 2);
  level.level.movesMade(1);
  EXPECT_EQ(level.cycleEnd("USER_MOVE"), "NONE");
  EXPECT_EQ(level.count('H'), 2);
  // Newly placed ghosts are locked at first, so an open lock shows that neither ghost was placed a
  // second time on its own cell. The count alone would not reveal that.
  EXPECT_FALSE(level.level.at(0, 0)->lockCombination);
  EXPECT_FALSE(level.level.at(1, 0)->lockCombination);
}

// No move is made and the period is 10, so only the empty area can be the reason for new ghosts.
// The cycle does not end a cascade either, which shows that filling up does not depend on that.
TEST(Ghosts, AnEmptyAreaGetsGhostsAtTheNextCycleEndBeforeThePeriodEnds) {
  GhostLevel level({"gHgHg", "?????", "ggggg"}, {10, 2, 0});
  for (int x : {1, 3}) level.level.at(x, 0)->stoneType(StoneType::RED);
  EXPECT_EQ(level.cycleEnd("USER_MOVE"), "CONTINUE");
  EXPECT_EQ(level.count('H'), 2);
}

TEST(Ghosts, GhostsThatOnlyMoveAppearAsManyAsVanished) {
  // No ghost is wanted on the area, but one a chest dropped walks on.
  GhostLevel level({"ggggg", "?????", "ggggg"}, {2, 0, 0});
  ASSERT_EQ(level.count('H'), 0);
  auto ghosts = level.ghosts();
  // The on-field count is 0, so the level start left no ghost and this one has to be put there by
  // hand, followed by the event that reports a chest's ghost.
  level.ghosts()->spawnGhostAt(0, 0);
  foundation::events::Event drop(GhostController::CHEST_SPAWNING_GHOST);
  level.level.wiring.dispatcher->dispatchEvent(drop);
  level.level.movesMade(2);
  EXPECT_EQ(level.cycleEnd("CASCADE_END"), "CONTINUE");
  EXPECT_EQ(ghosts->lastRemovedGhostsCount(), 1);
  // As many appear as vanished, here one, although the setting asks for none. Counting from the
  // setting alone would make the ghost disappear for good.
  EXPECT_EQ(level.count('H'), 1);
}

// The flag is static and shared by all levels, so a level that changes it has to bring back the
// value it found.
TEST(Ghosts, GhostsAsAGoalPlayNoDeathAnimationAndTheFlagDoesNotOutliveTheLevel) {
  {
    GhostLevel level({"gHg", "???"}, {0, 1, 0, "", true});
    EXPECT_FALSE(GhostController::IS_DEATH_ANIMATION_ENABLED);
  }
  EXPECT_TRUE(GhostController::IS_DEATH_ANIMATION_ENABLED);
  GhostLevel level({"gHg", "???"}, {0, 1, 0, "", true});
  {
    // A headless copy of the level playing, made and dropped during play.
    GhostLevel copy({"gHg", "???"}, {0, 1, 0});
    // The inner level has no ghost goal and sees the animation enabled, whatever the outer level
    // needs.
    EXPECT_TRUE(GhostController::IS_DEATH_ANIMATION_ENABLED);
  }
  // Dropping the inner level has to restore false, not a fixed true, because the outer level with
  // its ghost goal is still there.
  EXPECT_FALSE(GhostController::IS_DEATH_ANIMATION_ENABLED);
}

// With ten target cells the red one weighs 100000 and the nine blue ones 11111 each, 99999
// together, so both kinds have about the same pull.
TEST(Ghosts, TwoTargetKindsOfOneAndNineCellsAreChosenAboutEquallyOften) {
  // Target 1 is red, target 5 blue: one red ghost cell against nine blue ones.
  const Legend legend = {{'r', R"({"red":1,"ghostSpawn":1})"}, {'b', R"({"blue":1,"ghostSpawn":1})"},
                         {'g', R"({"yellow":1,"ghostSpawn":1})"}};
  Level level({"rbbbb", "bbbbb", "gggYG"}, legend, [](vantrel::FieldBuilderDO& input) {
    input.ghostData = std::make_shared<GhostDataSource>(0, 0, 0, "1,5");
  });
  auto ghosts = level.get<GhostController>();
  int red = 0;
  int blue = 0;
  int plain = 0;
  // Two ghosts a step: the places the two kinds get over many steps.
  for (int round = 0; round < 400; ++round) {
    ghosts->getAvaliableCells();
    for (int place = 0; place < 2; ++place) {
      // The first entries of the sorted list are the places new ghosts would get. Nothing is
      // placed here, so every round starts from the same board.
      const GameStonePtr& stone = ghosts->newGhostsAllowedCells()[static_cast<std::size_t>(place)]->getStone();
      (stone->stoneType() == StoneType::RED ? red : stone->stoneType() == StoneType::BLUE ? blue : plain)++;
    }
  }
  // 400 rounds with two places make 800 picks, about 400 for each kind if they are even. The bound
  // of 300 leaves room for chance, and plain cells, which weigh far less, may turn up only rarely.
  EXPECT_GT(red, 300) << red << " " << blue << " " << plain;
  EXPECT_GT(blue, 300) << red << " " << blue << " " << plain;
  EXPECT_LT(plain, 20);
}

TEST(Ghosts, ARoadTargetCountsOnlyOnCellsAheadOfTheMovingLines) {
  // Target 23: road cells. Two road cells, one of them ahead of the lines.
  const Legend legend = {{'r', R"({"red":1,"ghostSpawn":1,"roadType":1})"}, {'g', R"({"blue":1,"ghostSpawn":1})"}};
  ForwardMotion::ahead.clear();
  Level level({"rgr", "???"}, legend, [](vantrel::FieldBuilderDO& input) {
    input.ghostData = std::make_shared<GhostDataSource>(0, 0, 0, "23");
  }, 0, [](inject::Injector& injector) {
    injector.map<core::controllers::motion::MotionController>().toSingleton<ForwardMotion>();
  });
  // Filled after the level exists, because the cell has to be the level's own one at column 2, row
  // 0. The other road cell, at column 0, is not ahead and weighs no more than a plain one.
  ForwardMotion::ahead.push_back(level.wiring.injector->getInstance<FieldTable>()->cells()->getItem(2, 0));
  auto ghosts = level.get<GhostController>();
  int ahead = 0;
  for (int round = 0; round < 100; ++round) {
    ghosts->getAvaliableCells();
    const auto& first = ghosts->newGhostsAllowedCells().front();
    ahead += first->posX() == 2 ? 1 : 0;
  }
  // 10000 against 100 twice: the cell ahead comes first nearly always.
  EXPECT_GT(ahead, 90);
  // Releases the cell before the next test, as the static list would otherwise keep it.
  ForwardMotion::ahead.clear();
}

TEST(Ghosts, CamerasOverrideTheSettingsAndGhostsOfCamerasToComeCountAgainstTheLimit) {
  Level level({"g?g", "?H?", "???", "?H?", "???", "???"}, GHOSTS, [](vantrel::FieldBuilderDO& input) {
    // The level asks for period 5 and one ghost on the field; the first camera replaces both by 2.
    // The limit of 3 is set only here and stays in force.
    input.ghostData = std::make_shared<GhostDataSource>(5, 1, 3, "");
    auto first = std::make_shared<camera::CameraItem>(0, 0);
    first->ghostOnFieldCount(2);
    first->ghostPeriod(2);
    // The second camera starts at row 3, so the ghost in row 4 belongs to a camera still to come
    // and is counted there, not on the present area.
    auto second = std::make_shared<camera::CameraItem>(0, 3);
    input.cameras = std::make_shared<vantrel::dataSourcesObjs::CamerasDataSource>(
        "default", false, nullptr, vantrel::dataSourcesObjs::CamerasDataSource::CameraList{first, second});
  }, 3);
  auto ghosts = level.get<GhostController>();
  EXPECT_EQ(ghosts->settingOnFieldCount(), 2);
  EXPECT_EQ(ghosts->settingPeriod(), 2);
  EXPECT_EQ(ghosts->ghostsOnNextCamerasCount(), 1);
  // Limit 3: one ghost below and one on the area leave room for one more.
  EXPECT_TRUE(ghosts->isNewGhostAllowed(1));
  EXPECT_FALSE(ghosts->isNewGhostAllowed(2));
}

TEST(Ghosts, UnknownTargetsAreLoggedAndLeftOut) {
  struct Case {
    std::optional<std::string_view> text;
    std::vector<int> ids;
    int errors;
  } cases[] = {{"11,10", {10, 11}, 0}, {"1,99,x,5", {1, 5}, 2}, {std::nullopt, {}, 0}, {"", {}, 0}};
  // "11,10" comes back as 10, 11, so the result does not follow the order of the text. In
  // "1,99,x,5" the unknown number and the non-number cost one error each, and the valid ids around
  // them are kept. A missing text gives no targets and no error.
  for (const Case& c : cases) {
    LogCapture log;
    std::vector<int> ids;
    for (const GhostTargetConfig* target : GhostDataSource::deserializeTargets(c.text)) ids.push_back(target->id());
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(log.count("[ERROR] invalid value:"), c.errors);
  }
}

TEST(Ghosts, NegativeSettingsAreLoggedAndReadAsNone) {
  // Stands before the level, so that errors logged while it is built are caught too.
  LogCapture log;
  GhostLevel level({"gHg", "???"}, {-2, -1, -5});
  auto ghosts = level.ghosts();
  EXPECT_EQ(ghosts->settingOnFieldCount(), 0);
  EXPECT_EQ(ghosts->settingPeriod(), 0);
  EXPECT_EQ(ghosts->settingLevelCount(), 0);
  EXPECT_EQ(log.count("[ERROR] invalid value:"), 3);
  // A negative on-field count acts as 0, so the ghost drawn in the row is removed at the level
  // start.
  EXPECT_EQ(level.count('H'), 0);
}

}  // namespace
}  // namespace mechtest
