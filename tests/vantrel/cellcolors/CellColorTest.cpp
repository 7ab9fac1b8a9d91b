/*
 * Checks how light and darkness spread when stones explode, and how light cells are added when a
 * level goes on without them. Each test builds a small level, paints colours and blockers straight
 * onto its cells through paint, and then either runs an action on the timeline or calls the colour
 * controller itself. Results are read back from the cells, the level's counter or the controller's
 * own differences. Because paint writes the cells directly, its closing calls to the colour and
 * ink controllers have to come before anything explodes.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vantrel/actions/ActionsFixture.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/CompactBoard.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/controllers/CellColorController.h"
#include "vantrel/game/controllers/InkController.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"

namespace cellcolortest {
namespace {

using namespace vantrel::game;
using actionstest::Level;
using controllers::CellColorController;
using timeline::actions::ExplodeCombinationsAction;

// Cell drawings: L light, D dark, '.' plain; blockers (uncoloured): i ice,
// k ink, p puddle, m mirror; a light cell under a blocker: I (ice), M (mirror).
void paint(Level& level, const std::vector<std::string>& cells) {
  // Only the rows and columns given are visited, so a single drawn row leaves the rest of the
  // board as the level made it.
  for (int y = 0; y < static_cast<int>(cells.size()); ++y)
    for (int x = 0; x < static_cast<int>(cells[static_cast<std::size_t>(y)].size()); ++x) {
      GameCell& cell = *level.field->getCell(x, y);
      // A letter adds its marks and clears nothing, so a cell painted twice would keep the marks
      // of both letters.
      switch (cells[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)]) {
        case 'L': cell.cellColor = CellColor::LIGHT; break;
        case 'D': cell.cellColor = CellColor::DARKNESS; break;
        case 'i': cell.iceLevel = 1; break;
        case 'k': cell.inkLevel = 1; break;
        case 'p': cell.puddleLevel = 1; break;
        case 'm': cell.mirror = true; break;
        case 'I': cell.iceLevel = 1; cell.cellColor = CellColor::LIGHT; break;
        case 'M': cell.mirror = true; cell.cellColor = CellColor::LIGHT; break;
        default: break;
      }
      // Painted outside the game's own paths: the board's copy is told, as the game's writers tell it.
      CompactBoard::valuesWritten(cell);
    }
  // Comes after the loop, when the colours of all drawn cells are in place.
  level.factory->colorController->setupSource();
  // And the ink count, as the game's ink writers keep it: a hit recounts
  // only when it may change the board's ink.
  level.factory->inkController->updateInkElementsCount(true);
}

// The first row's colours.
std::string topColours(const Level& level) {
  std::string row;
  for (int x = 0; x < level.field->width(); ++x) {
    // Colours are shared objects compared by address; a null pointer equals neither of them and
    // gives '.'.
    const CellColor* c = level.field->getCell(x, 0)->cellColor;
    row += c == CellColor::LIGHT ? 'L' : c == CellColor::DARKNESS ? 'D' : '.';
  }
  return row;
}

// A blue stone put at (2, 0) makes the top row's first three stones match.
void matchTopThree(Level& level) {
  // The drawn top row is BBGR. Replacing the G at x = 2 gives BBBR, one run of three blue stones.
  level.field->table()->putStone(2, 0, std::make_shared<GameStone>(StoneType::BLUE, 2, 0));
  auto combinations = level.field->findCombinations({level.stone(0, 0), level.stone(1, 0), level.stone(2, 0)});
  // A failed assertion here leaves only this helper, not the test: the checks in the calling loop
  // still run and report the case by its name.
  ASSERT_EQ(combinations.size(), 1u);
  // The action goes through the timeline, so the colours are settled only after play has run it.
  level.timeline->addAction(std::make_shared<ExplodeCombinationsAction>(combinations, true), 0);
  level.play(120);
}

// The stones at (0, 0) and (1, 0) explode as a bonus pair.
void pairTopTwo(Level& level) {
  auto explosion = std::make_shared<Explosion>(level.stone(0, 0));
  // The second stone lends its colour but its own cell is not painted. With "DL.." on the
  // opponent's turn the pair takes darkness, yet (1, 0) stays light, which gives one cell of each
  // colour.
  explosion->otherStone = level.stone(1, 0);
  CellColorController& colours = *level.factory->colorController;
  // The order matters: updateExplosion settles the explosion's colour, and update then paints with
  // it.
  colours.updateExplosion(*explosion);
  colours.update(*explosion);
}

// No ready match: the game start would clear it.
Level drawn() { return Level({"BBGR", "GYRY", "YGBY", "BYGB"}); }

TEST(CellColors, ExplosionsSpreadAndCountColours) {
  struct Case {
    const char* name;
    std::vector<std::string> cells;
    bool player;
    void (*act)(Level&);
    std::string after;
    int light;
    int dark;
  };
  // A match settles on one colour and paints its three cells with it. In "LD.." both colours lie
  // under the match, so the turn decides: the player gets "LLL." with 3 light, the opponent "DDD."
  // with 3 dark. A blocker spares just its own cell: "Li.." becomes "L.L." with 2 light.
  const Case cases[] = {
      {"a match spreads its light", {"L..."}, true, matchTopThree, "LLL.", 3, 0},
      {"a match spreads its darkness", {".D.."}, true, matchTopThree, "DDD.", 0, 3},
      {"the player's turn turns darkness to light", {"LD.."}, true, matchTopThree, "LLL.", 3, 0},
      {"the opponent's turn turns light to darkness", {"LD.."}, false, matchTopThree, "DDD.", 0, 3},
      {"the player's turn turns darkness met first to light", {"DL.."}, true, matchTopThree, "LLL.", 3, 0},
      {"a mirror cell lends no colour", {"M..."}, true, matchTopThree, "L...", 1, 0},
      {"an ice cell is not painted", {"Li.."}, true, matchTopThree, "L.L.", 2, 0},
      {"an ink cell is not painted", {"L.k."}, true, matchTopThree, "LL..", 2, 0},
      {"a puddle cell is not painted", {"Lp.."}, true, matchTopThree, "L.L.", 2, 0},
      {"a mirror cell is not painted", {"L.m."}, true, matchTopThree, "LL..", 2, 0},
      {"a pair takes light on the player's turn", {"DL.."}, true, pairTopTwo, "LL..", 2, 0},
      {"a pair takes darkness on the opponent's turn", {"DL.."}, false, pairTopTwo, "DL..", 1, 1},
      {"no colour on the level paints nothing", {"...."}, true, matchTopThree, "....", 0, 0},
  };
  for (const Case& c : cases) {
    // A new level for each case, so that counts and colours do not carry over from the one before.
    Level level = drawn();
    // The turn has to be set before the act, since it decides between light and darkness.
    level.field->player = c.player;
    paint(level, c.cells);
    c.act(level);
    EXPECT_EQ(topColours(level), c.after) << c.name;
    // The counter is keyed by the colour's name, and it is checked beside the cells because the
    // two are stored apart.
    EXPECT_EQ(level.counter()->getValue(CellColor::LIGHT->nameColor()), c.light) << c.name;
    EXPECT_EQ(level.counter()->getValue(CellColor::DARKNESS->nameColor()), c.dark) << c.name;
  }
}

TEST(CellColors, RepaintingMovesOneCellBetweenTheCountsInOneUpdate) {
  Level level = drawn();
  paint(level, {"D..."});
  auto explosion = std::make_shared<Explosion>(level.stone(0, 0));
  // The colour is given by hand, so update is tested without updateExplosion choosing one.
  explosion->cellColor = CellColor::LIGHT;
  CellColorController& colours = *level.factory->colorController;
  colours.update(*explosion);
  // Turning the dark cell light adds one to light and takes one from darkness, so the number of
  // coloured cells stays the same.
  EXPECT_EQ(colours.diffCount(CellColor::LIGHT), 1);
  EXPECT_EQ(colours.diffCount(CellColor::DARKNESS), -1);
  EXPECT_EQ(topColours(level), "L...");
}

TEST(CellColors, ADisabledSiblingLendsNoColour) {
  Level level = drawn();
  paint(level, {"L..."});
  // The root and the third child stand on plain cells. The light lies at (0, 0) under the first
  // child, so the third can get it only from that sibling.
  auto root = std::make_shared<Explosion>(level.stone(1, 0));
  std::vector<std::shared_ptr<Explosion>> children;
  for (int x = 0; x < 3; ++x) {
    children.push_back(root->addExplosion(level.stone(x, 0)));
    children.back()->parentExplosion = root;
  }
  CellColorController& colours = *level.factory->colorController;
  EXPECT_EQ(colours.colorExplosion(*children[2]), CellColor::LIGHT);
  // Once the first child may not create colour, no other source is left and the answer is null
  // rather than a default colour.
  children[0]->disableCreateColor = true;
  EXPECT_EQ(colours.colorExplosion(*children[2]), nullptr);
}

}  // namespace
}  // namespace cellcolortest

#include "vantrel/game/timeline/actions/CreateColorCellsAction.h"

namespace cellcolortest {
namespace {

// Counts over the whole board, unlike topColours, because the new light cells may appear in any
// row. Each comparison adds 0 or 1.
int lightCells(const Level& level) {
  int n = 0;
  for (int y = 0; y < level.field->height(); ++y)
    for (int x = 0; x < level.field->width(); ++x) n += level.field->getCell(x, y)->cellColor == CellColor::LIGHT;
  return n;
}

TEST(CellColors, AContinuedLevelWithoutLightGetsUpToTenLightCells) {
  struct Case {
    const char* name;
    bool lightLeft;
    bool targets;
    int light;      // light cells afterwards
    bool cycle;     // a mode-2 cycle started
  };
  const Case cases[] = {
      {"light left: nothing", true, true, 1, false},
      {"no light left: ten light cells", false, true, 10, true},
      {"no target: only a cycle", false, false, 0, true},
  };
  for (const Case& c : cases) {
    // The board has 36 cells, so the result of ten comes from the action's limit and not from a
    // lack of room.
    Level level({"BBGRYG", "GYRYBR", "YGBYGB", "BYGBRY", "RGYRGB", "GBRGBY"}, "cell_color");
    paint(level, {"L....."});  // the level has colours
    // The light is removed after paint has set up the colours. The cell, the board's copy and the
    // counter are each corrected here, because a direct write to the cell does not reach the other
    // two.
    if (!c.lightLeft) {
      level.field->getCell(0, 0)->cellColor = nullptr;
      CompactBoard::valuesWritten(*level.field->getCell(0, 0));
      level.counter()->setCounterValue(CellColor::LIGHT->nameColor(), 0);
    }
    // Lock stones on all 36 places leave the action no cell to light, though the cycle still
    // starts.
    if (!c.targets)
      for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 6; ++x) level.field->table()->putStone(x, y, std::make_shared<GameStone>(StoneType::LOCK, x, y));
    level.timeline->addAction(std::make_shared<timeline::actions::CreateColorCellsAction>(), 0);
    // Checked before play: the cycle starts as the action is added, while the light cells are
    // counted after the timeline has run.
    EXPECT_EQ(level.timeline->cycleStarted(), c.cycle) << c.name;
    if (c.cycle) {
      EXPECT_EQ(level.timeline->currentMode(), 2) << c.name;
    }
    level.play(200);
    EXPECT_EQ(lightCells(level), c.light) << c.name;
  }
}

}  // namespace
}  // namespace cellcolortest
