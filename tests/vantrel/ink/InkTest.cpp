/*
 * Plays turns of the ink controller on small boards and checks how ink on a cell soaks into the
 * stone lying there, how the resulting element grows, and how the total of both is kept. InkLevel
 * builds the board from glyph rows, and turns() drives the controller and joins its answers. The
 * results are then read from three places: the cell's inkLevel and inkCounter, the stone's
 * inkElementLevel, and the actions held by the recording timeline. Later tests compare the level
 * counter, the boss and the shared tallies with the same board.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LayerTally.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/timeline/actions/BossDamageAction.h"
#include "vantrel/game/timeline/actions/view/InkElementCreateAction.h"
#include "vantrel/game/timeline/actions/view/UpdateCounterAction.h"
#include "vantrel/support/SpreadingLevel.h"

namespace spreadtest {
namespace {

using controllers::InkController;
using mechtest::Legend;
using mechtest::Level;

// Ink ('k' …) on the middle cell of the top row, under stones of every sort.
const Legend INK = {{'k', R"({"red":1,"ink":1})"},
                    {'s', R"({"red":1,"sandLevel":1,"ink":1})"},
                    {'a', R"({"red":1,"amberLevel":1,"ink":1})"},
                    {'n', R"({"red":1,"netLevel":1,"ink":1})"},
                    {'m', R"({"red":1,"netLevel":1,"inkElementLevel":1,"ink":1})"},
                    {'p', R"({"plate":1,"ink":1})"},
                    {'h', R"({"red":1,"ink":1})"},
                    {'e', R"({"blue":1,"inkElementLevel":1})"}};

// The casts in timeline() and boss() are unchecked, so they hold only while the injector hands out
// RecordingTimeline and Boss. The test that calls boss() builds its level with the boss flag set.
struct InkLevel {
  explicit InkLevel(std::initializer_list<std::string> rows, bool boss = false)
      : level(rows, INK, [](vantrel::FieldBuilderDO&) {}, 0,
              [boss](inject::Injector& injector) { mapSpreading(injector, boss); }) {}
  std::shared_ptr<InkController> ink() { return level.get<InkController>(); }
  RecordingTimeline& timeline() { return static_cast<RecordingTimeline&>(*level.timeline); }
  Boss& boss() { return static_cast<Boss&>(*level.get<core::controllers::bossFight::BossFightController>()); }
  // Each answer is followed by a space, the last one too, so expected strings end in a space: two
  // quiet turns read "NONE NONE ".
  std::string turns(int count, const std::string& reason = "CASCADE_END") {
    std::string answers;
    for (int n = 0; n < count; ++n) answers += turn(*ink(), 0, reason) + " ";
    return answers;
  }
  Level level;
};

// The soaking turn already counts towards the next growth, which is why growth takes three more
// turns and not four. Traced for 'k' from 0: turns 1 to 3 bring the counter to 3, turn 4 uses up
// the ink, makes element 1 and leaves the counter at 1, turn 6 leaves it at 3, and turn 7 makes
// element 2 and clears it. At level 2 the element is full, so turn 12 finds nothing changed.
TEST(Ink, InkSoaksIntoAStoneInFourTurnsAndTheElementGrowsInThreeMore) {
  struct Case {
    char glyph;
    int turns;
    int element, ink, counter;
  } cases[] = {
      {'k', 3, 0, 1, 3}, {'k', 4, 1, 0, 1}, {'k', 6, 1, 0, 3}, {'k', 7, 2, 0, 0}, {'k', 12, 2, 0, 0},
      // An element under a net still grows.
      {'m', 3, 1, 1, 3}, {'m', 4, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(1, c.glyph) + " after " + std::to_string(c.turns));
    InkLevel level({std::string("?") + c.glyph + "?", "???"});
    GameCell* cell = level.level.field->getCell(1, 0);
    // Written after set-up, so that the turns are counted from a known zero.
    cell->inkCounter = 0;
    level.turns(c.turns);
    EXPECT_EQ(level.level.at(1, 0)->inkElementLevel, c.element);
    EXPECT_EQ(cell->inkLevel, c.ink);
    EXPECT_EQ(cell->inkCounter, c.counter);
  }
}

// The netted stone 'n' has no element yet, and that keeps the ink out; 'm' in the test above has
// one under its net and does take the ink.
TEST(Ink, InkUnderSandAmberNetPlateOrGhostNeverSoaksAndCountsFromZero) {
  for (char glyph : {'s', 'a', 'n', 'p', 'h'}) {
    SCOPED_TRACE(std::string(1, glyph));
    InkLevel level({std::string("?") + glyph + "?", "???"});
    GameCell* cell = level.level.field->getCell(1, 0);
    // One turn short of soaking: on an uncovered stone the next turn would use up the ink. The
    // cover must throw this count away, not merely hold it.
    cell->inkCounter = 3;
    // The ghosts' set-up replaces ghosts of a level without ghost settings.
    if (glyph == 'h') level.level.at(1, 0)->stoneType(StoneType::GHOST);
    level.turns(6);
    EXPECT_EQ(level.level.at(1, 0)->inkElementLevel, 0);
    EXPECT_EQ(cell->inkLevel, 1);
    EXPECT_EQ(cell->inkCounter, 0);
  }
}

// Six turns pass on the first board, but the two under sand leave the count at zero. Only the four
// after the sand is gone matter, so the third of them still shows no element and the fourth does.
TEST(Ink, TheCountStartsOverOnceTheStoneChangesAndWaitsOnAnEmptyPlace) {
  InkLevel level({"?s?", "???"});
  level.turns(2);
  level.level.at(1, 0)->sandLevel = 0;
  level.turns(3);
  EXPECT_EQ(level.level.at(1, 0)->inkElementLevel, 0);
  level.turns(1);
  EXPECT_EQ(level.level.at(1, 0)->inkElementLevel, 1);

  // On an empty place the count goes on; the first stone to arrive soaks.
  InkLevel empty({"?k?", "???"});
  GameCell* place = empty.level.field->getCell(1, 0);
  empty.level.at(1, 0)->stoneType(StoneType::EMPTY);
  empty.turns(6);
  EXPECT_EQ(place->inkLevel, 1);
  // A lower bound, because this test does not reset the counter before its six turns.
  EXPECT_GE(place->inkCounter, 6);
  empty.level.at(1, 0)->stoneType(StoneType::RED);
  empty.turns(1);
  EXPECT_EQ(empty.level.at(1, 0)->inkElementLevel, 1);
  EXPECT_EQ(place->inkLevel, 0);
}

// A missing stone differs from an EMPTY one: here the count stands still at 2, while on an EMPTY
// stone it goes on. Had the five turns been counted, it would have passed the soaking mark. The
// answers are NONE and not "idle", since the ink on the cell still gives the controller a turn.
TEST(Ink, ACellWithoutAStoneIsSkippedBySetUpAndTurns) {
  InkLevel level({"?k?", "???"});
  GameCell* cell = level.level.field->getCell(1, 0);
  cell->putStone(nullptr);
  cell->inkCounter = 2;
  auto ink = level.ink();
  ink->updateInkCounter();
  EXPECT_EQ(level.turns(5), "NONE NONE NONE NONE NONE ");
  EXPECT_EQ(cell->inkLevel, 1);
  EXPECT_EQ(cell->inkCounter, 2);
}

// The reason changes the answer only. Under USER_MOVE the fourth turn says NONE, yet the ink has
// soaked in and the same three actions are filed.
TEST(Ink, ASoakingTurnBreaksACascadeButNotAMoveAndShowsTheElement) {
  struct Case {
    const char* reason;
    const char* answers;
  } cases[] = {{"CASCADE_END", "NONE NONE NONE BREAK "}, {"USER_MOVE", "NONE NONE NONE NONE "}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reason);
    InkLevel level({"?k?", "???"});
    level.level.field->getCell(1, 0)->inkCounter = 0;
    EXPECT_EQ(level.turns(4, c.reason), c.answers);
    auto shown = level.timeline().all<timeline::actions::view::InkElementCreateAction>();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0]->cells(), std::vector<GameCell*>{level.level.field->getCell(1, 0)});
    EXPECT_EQ(level.timeline().count("UpdateCellsAction"), 1);
    EXPECT_EQ(level.timeline().count("UpdateStonesAction"), 1);
  }
}

TEST(Ink, TheTotalCountsInkAndElementsAndEveryGrowthDamagesTheBoss) {
  InkLevel level({"?k?", "?e?", "???"}, true);
  auto ink = level.ink();
  Boss& boss = level.boss();
  LevelCounter& counter = *level.level.counter;
  // Set-up counts without damage.
  EXPECT_EQ(counter.getValue(InkController::INK_ELEMENT), 2);
  EXPECT_EQ(boss.damageUpdates, 0);
  EXPECT_TRUE(ink->canExecute());

  // Soaking turns one ink cell into one element: no change, no damage.
  level.level.field->getCell(1, 0)->inkCounter = 0;
  level.turns(4);
  ASSERT_EQ(level.level.at(1, 0)->inkElementLevel, 1);
  EXPECT_EQ(counter.getValue(InkController::INK_ELEMENT), 2);
  EXPECT_EQ(boss.damageUpdates, 0);

  // New ink: damage, and the panel hears of it.
  level.level.field->getCell(0, 2)->inkLevel = 1;
  ink->updateInkElementsCount();
  EXPECT_EQ(counter.getValue(InkController::INK_ELEMENT), 3);
  EXPECT_EQ(boss.damageUpdates, 1);
  EXPECT_EQ(level.timeline().count("UpdateCounterAction"), 1);

  // Less ink: counted, no damage.
  level.level.field->getCell(0, 2)->inkLevel = 0;
  ink->updateInkElementsCount();
  EXPECT_EQ(counter.getValue(InkController::INK_ELEMENT), 2);
  EXPECT_EQ(boss.damageUpdates, 1);

  // Ink laid elsewhere goes to both counters and shows its count.
  ink->addInkCount(2);
  EXPECT_EQ(counter.getValue(InkController::INK_ELEMENT), 4);
  EXPECT_EQ(boss.counter->getValue(InkController::INK_ELEMENT), 4);
  auto shown = level.timeline().all<timeline::actions::view::UpdateCounterAction>();
  // Two in all: one for the growth to 3 and one for the ink just laid. The drop back to 2 filed
  // none. The action's count is the amount added, 2, not the new total of 4.
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown.back()->count(), 2);
}

// The one-pass count after every hit must give what the two selections give.
TEST(Ink, TheOnePassCountMatchesTheSelections) {
  // The count is of cells with ink plus stones with an element, whatever their levels. "kse" over
  // "amp" gives 7: one each for k, s, e, a and p, and two for 'm', which has both. In the last
  // case a cell with ink 2 and an element of level 2 still make 2 together.
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int before;
    void (*change)(Level&);
    int after;
  } cases[] = {
      {"no ink", {"???", "???"}, 0, nullptr, 0},
      {"ink under stones, elements, covers", {"kse", "amp"}, 7, nullptr, 7},
      {"a destroyed stone's element is not counted",
       {"e?e", "???"},
       2,
       [](Level& level) { level.at(0, 0)->setLevel(0); },
       1},
      {"ink on a null cell counts, its stone does not",
       {"k?e", "???"},
       2,
       [](Level& level) {
         level.field->getCell(0, 0)->isNull = true;
         level.field->getCell(2, 0)->isNull = true;
       },
       1},
      {"ink cleared and laid", {"k??", "?e?"}, 2,
       [](Level& level) {
         level.field->getCell(0, 0)->inkLevel = 0;
         level.field->getCell(2, 1)->inkLevel = 2;
         level.at(1, 1)->inkElementLevel = 2;
       },
       2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InkLevel level({c.rows[0], c.rows[1]});
    auto ink = level.ink();
    EXPECT_EQ(ink->countInk(), c.before);
    EXPECT_EQ(ink->selectInk(), c.before);
    if (c.change) c.change(level.level);
    EXPECT_EQ(ink->countInk(), c.after);
    EXPECT_EQ(ink->selectInk(), c.after);
    // The changes above write to the board directly, so the level counter learns of them only
    // through this call.
    ink->updateInkElementsCount();
    EXPECT_EQ(level.level.counter->getValue(InkController::INK_ELEMENT), c.after);
  }
}

// The count answers 0 at once while no board holds ink or an element; every
// way of writing the two levels must keep the tallies it trusts. (The level's
// board copy holds its own share, which the steps leave alone.)
TEST(Ink, TheTalliesFollowEveryWriteAndTheCountStaysRight) {
  // The tallies are shared by all boards alive in the process, so the test compares differences
  // and never absolute values.
  const long cellsBefore = inkTally.held;
  const long stonesBefore = inkElementTally.held;
  {
    InkLevel level({"k?e", "???"});
    auto ink = level.ink();
    // "k?e" has one inked cell and one element; taking them off leaves what is held elsewhere, the
    // board copy's share included.
    const long cellsSetUp = inkTally.held - 1;
    const long stonesSetUp = inkElementTally.held - 1;
    GameCell* inked = level.level.field->getCell(0, 0);
    GameCell* plain = level.level.field->getCell(1, 1);
    // The steps run in order on one board, so each row's numbers build on the rows before it, and
    // a step added in the middle shifts the later ones. A tally counts holders, not levels:
    // raising ink from 1 to 3 leaves it at 1. It also counts any value other than zero, so ink of
    // -1 is held by the tally while the count, 1, comes from the element alone.
    struct Step {
      const char* name;
      void (*write)(Level&, GameCell& inked, GameCell& plain);
      long cells, stones;  // held by the level's own board
      int count;
    } const steps[] = {
        {"as set up", nullptr, 1, 1, 2},
        {"a level raised", [](Level&, GameCell& c, GameCell&) { c.inkLevel = 3; }, 1, 1, 2},
        {"ink laid", [](Level&, GameCell&, GameCell& p) { ++p.inkLevel; }, 2, 1, 3},
        {"a hit takes a level", [](Level&, GameCell& c, GameCell&) { c.explode(); }, 2, 1, 3},
        {"set to zero", [](Level&, GameCell& c, GameCell&) { c.inkLevel = 0; }, 1, 1, 2},
        {"the element hit", [](Level& l, GameCell&, GameCell&) { l.at(2, 0)->applyExplode(); }, 1, 0, 1},
        {"the last ink hit", [](Level&, GameCell&, GameCell& p) { p.explode(); }, 0, 0, 0},
        {"an element grows", [](Level& l, GameCell&, GameCell&) { l.at(1, 0)->inkElementLevel += 1; }, 0, 1, 1},
        {"negative ink is no ink", [](Level&, GameCell& c, GameCell&) { c.inkLevel -= 1; }, 1, 1, 1},
        {"both cleared", [](Level& l, GameCell& c, GameCell&) {
           c.inkLevel = 0;
           l.at(1, 0)->inkElementLevel--;
         }, 0, 0, 0},
    };
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name);
      if (step.write) step.write(level.level, *inked, *plain);
      EXPECT_EQ(inkTally.held - cellsSetUp, step.cells);
      EXPECT_EQ(inkElementTally.held - stonesSetUp, step.stones);
      EXPECT_EQ(ink->countInk(), step.count);
      EXPECT_EQ(ink->countInkOnBoard(), step.count);
    }
    // Ink and an element are laid again so that the level's board still holds a share when it is
    // destroyed; after the last step it would have had nothing to give back.
    plain->inkLevel = 2;
    level.level.at(0, 1)->inkElementLevel = 1;
  }
  // The board's cells and stones give their share back when they go.
  EXPECT_EQ(inkTally.held, cellsBefore);
  EXPECT_EQ(inkElementTally.held, stonesBefore);
}

// Without ink the controller refuses the turn, which shows as "idle" in place of NONE.
TEST(Ink, ABoardWithoutInkNeverTakesAnInkTurn) {
  InkLevel level({"???", "???"});
  EXPECT_FALSE(level.ink()->canExecute());
  EXPECT_EQ(level.turns(1), "idle ");
  EXPECT_EQ(level.level.counter->getValue(InkController::INK_ELEMENT), 0);
}

}  // namespace
}  // namespace spreadtest
