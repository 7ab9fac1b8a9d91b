// Belts of cells: what a move carries, portals, what holds a belt still and
// what set-up refuses.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/PathItem.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/conveyor/Conveyor.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorController.h"
#include "vantrel/game/core/controllers/conveyor/ConveyorDirections.h"
#include "vantrel/game/data/Poster.h"
#include "vantrel/game/stonesComponents/ConveyorData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/support/MovingParts.h"

namespace mechtest {
namespace {

using core::controllers::conveyor::Conveyor;
using core::controllers::conveyor::ConveyorController;

// Builds the conveyorData value of one belt. The cell it is attached to is the belt's first
// position, so `path` lists only the positions after it. The `extra` keys are set last and replace
// defaults of the same name: a map holding period 0 turns the default period 1 into 0. In these
// tests activation 1 is a belt driven by moves made and 2 one driven by a trigger.
Value belt(int id, int activation, int speed, const Positions& path, Value extra = Value::map()) {
  Value data = Value::map({{"id", id}, {"typeActivation", activation}, {"speed", speed}, {"period", 1}});
  data.set("path", positions(path));
  if (extra.isMap())
    for (const auto& [key, value] : extra.asMap()) data.set(key, value);
  return data;
}

// The rest of a loop after its first position, which carries the data.
Positions tail(const Positions& loop) { return Positions(loop.begin() + 1, loop.end()); }

// The border of a w × h rectangle at (x, y), clockwise from its top-left.
Positions rectangle(int x, int y, int w, int h) {
  // Each loop starts one past the corner where the previous one ended, so no corner is listed
  // twice. For a 3 × 3 rectangle at (0,0) they give (0,0) (1,0) (2,0), then (2,1) (2,2), then
  // (1,2) (0,2), then (0,1). Both sides must be at least 2: with h = 1 the third loop would walk
  // back over the top row and repeat its cells.
  Positions out;
  for (int i = 0; i < w; ++i) out.emplace_back(x + i, y);
  for (int j = 1; j < h; ++j) out.emplace_back(x + w - 1, y + j);
  for (int i = w - 2; i >= 0; --i) out.emplace_back(x + i, y + h - 1);
  for (int j = h - 2; j >= 1; --j) out.emplace_back(x, y + j);
  return out;
}

// Reaches the belt through the level's own dispatcher, as an event whose data carries the belt's
// id. It moves nothing by itself: hits add up, and the belt travels when the controller's cycle
// end mechanic runs.
void trigger(Level& level, int id) {
  auto data = std::make_shared<stonesComponents::PlatformTriggerData>();
  data->id = id;
  vantrel::graphics::M3GameEvent event("destroyedTrigerStone", Value(data));
  level.wiring.dispatcher->dispatchEvent(event);
}

// A snapshot of what one cell holds, compared member by member. The stone is a plain pointer, so
// equality means the very same stone and not one of the same kind. It doesn't own the stone, which
// has to stay alive on the board until the comparison.
struct Layers {
  GameStone* stone;
  int ice;
  int ink;
  int inkCounter;
  int puddle;
  const CellColor* colour;
  bool mirror;
  bool operator==(const Layers&) const = default;
};

// The values are given in the order the members of Layers are declared, so a new layer has to be
// added at the same place in both.
Layers layersOf(const GameCell& cell) {
  return {cell.getStone().get(), cell.iceLevel, cell.inkLevel, cell.inkCounter, cell.puddleLevel, cell.cellColor,
          cell.mirror};
}

// The random test below draws its rectangles with 7 - x and 7 - y as upper bounds, so a change of
// this size must be made there too.
#define BOARD_7X7 {"???????", "???????", "???????", "???????", "???????", "???????", "???????"}

TEST(Conveyors, EveryBeltCellHoldsWhatStoodStepsBehindIt) {
  // The fixed seed makes the trials repeat from run to run, so a trial number in a failure message
  // can be reproduced with the same build.
  std::mt19937 random(20261228);
  auto pick = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  const CellColor* colours[] = {nullptr, CellColor::LIGHT, CellColor::DARKNESS};
  for (int trial = 0; trial < 40; ++trial) {
    // With the corner at 4 or less, 7 - x is at least 3, so the range of widths is never empty and
    // the loop stays on the board: x = 4 with width 3 covers columns 4 to 6. The same holds for y
    // and the height.
    const int x = pick(0, 4), y = pick(0, 4);
    Positions loop = rectangle(x, y, pick(2, 7 - x), pick(2, 7 - y));
    // Reversing makes half of the belts run anticlockwise on average, and the rotation lets any
    // border cell, not just the top-left one, be the first position that carries the data.
    if (pick(0, 1)) std::reverse(loop.begin(), loop.end());
    std::rotate(loop.begin(), loop.begin() + pick(0, static_cast<int>(loop.size()) - 1), loop.end());
    const int speed = pick(1, 3);
    const bool byTrigger = pick(0, 1);
    // Only a trigger belt can be hit twice before it moves, which tests that the hits are added up
    // rather than merged into one.
    const int hits = byTrigger ? pick(1, 2) : 1;
    SCOPED_TRACE("trial " + std::to_string(trial) + ": " + std::to_string(loop.size()) + " cells, speed " +
                 std::to_string(speed) + ", hits " + std::to_string(hits));

    Level level(BOARD_7X7, {},
                withKeys({{loop[0].first, loop[0].second, "conveyorData",
                           belt(7, byTrigger ? 2 : 1, speed, tail(loop))}}));
    auto controller = level.get<ConveyorController>();
    ASSERT_EQ(controller->getConveyors().size(), 1u);
    // Kept in the order of `loop`, so that index i is the i-th cell along the belt and steps can
    // be counted as index differences.
    std::vector<Layers> before;
    for (auto [cx, cy] : loop) {
      GameCell& cell = *level.field->getCell(cx, cy);
      cell.iceLevel = pick(0, 2);
      cell.inkLevel = pick(0, 1);
      cell.inkCounter = pick(0, 3);
      cell.puddleLevel = pick(0, 1);
      cell.cellColor = colours[pick(0, 2)];
      cell.mirror = pick(0, 1);
      before.push_back(layersOf(cell));
    }
    if (byTrigger) {
      for (int h = 0; h < hits; ++h) trigger(level, 7);
    } else {
      // The belt's period is 1, so a single move made is enough to make it due.
      level.movesMade(1);
    }
    EXPECT_EQ(controller->executeCycleEndMechanic(), "BREAK");
    // Two hits at speed 3 give 6 steps, more than the 4 cells of a 2 × 2 loop, so some trials
    // carry the layers more than once round.
    const int steps = controller->getConveyors()[0]->steps;
    ASSERT_EQ(steps, speed * hits);
    const int length = static_cast<int>(loop.size());
    for (int i = 0; i < length; ++i) {
      const GameCell& cell = *level.field->getCell(loop[static_cast<std::size_t>(i)].first,
                                                   loop[static_cast<std::size_t>(i)].second);
      // The remainder of a negative number is negative or zero in C++, hence the added length and
      // the second remainder. With 4 cells and 6 steps, cell 1 gives -5 % 4 = -1, then 3, so it
      // now holds what cell 3 held. Cell 2 gives 0, then 4, which the last remainder brings back
      // to 0.
      const int from = ((i - steps) % length + length) % length;
      EXPECT_EQ(layersOf(cell), before[static_cast<std::size_t>(from)]) << "belt cell " << i;
      // A stone keeps its own coordinates besides being held by a cell, and both must agree after
      // the move.
      EXPECT_EQ(cell.getStone()->posX(), cell.posX());
      EXPECT_EQ(cell.getStone()->posY(), cell.posY());
    }
    // The mirror controller re-read the moved board: it agrees with one built afresh.
    const auto [kept, fresh] = mirrorPlaces(level);
    EXPECT_EQ(kept, fresh);
  }
}

TEST(Conveyors, CarryFlagsChooseWhichPlaceLayersTravel) {
  const Positions loop = rectangle(0, 0, 2, 2);  // (0,0) (1,0) (1,1) (0,1)
  // Both values run on the same board, so a layer that travels regardless of its flag fails the
  // first round and one that never travels fails the second.
  for (bool carry : {false, true}) {
    Value flags = Value::map(
        {{"moveGhostSpawn", carry}, {"moveClinch", carry}, {"moveDrop", carry}, {"moveClimbSpawn", carry}});
    Level level({"D?", "S?"},
                {{'D', R"({"random_type":1,"dropArrow":1})"}, {'S', R"({"random_type":1,"climbData":{"type":1}})"}},
                withKeys({{0, 0, "conveyorData", belt(1, 1, 1, tail(loop), flags)}}));
    GameCell& first = *level.field->getCell(0, 0);
    // Non-zero marks, since 0 is what the untouched cells are expected to read. They are set
    // before the move and after the level is built.
    first.ghostSpawn = 1;
    first.clinchId = 3;
    level.movesMade(1);
    level.get<ConveyorController>()->executeCycleEndMechanic();
    GameCell& next = *level.field->getCell(1, 0);
    EXPECT_EQ(next.ghostSpawn, carry ? 1 : 0) << carry;
    EXPECT_EQ(next.clinchId, carry ? 3 : 0) << carry;
    // When the layer is carried, the first cell takes the value of the last belt cell, (0,1),
    // which has no ghost spawn.
    EXPECT_EQ(first.ghostSpawn, carry ? 0 : 1) << carry;
    EXPECT_EQ(next.hasDrop(), carry) << carry;
    // The fall finder's spawn points agree with one built from scratch.
    const auto [kept, fresh] = spawnPlaces(level);
    EXPECT_EQ(kept, fresh) << carry;
    // The climber controller re-read the moved start cell.
    const auto [keptClimb, freshClimb] = climbPlaces(level);
    // The start cell lies at (0,1) and one step takes it to (0,0) when carried, so one must exist
    // either way. Without this check two empty lists would compare equal below and prove nothing.
    EXPECT_FALSE(freshClimb.empty()) << carry;
    EXPECT_EQ(keptClimb, freshClimb) << carry;
  }
}

TEST(Conveyors, PortalsTeleportTheStoneThatPassesFromEntryToExit) {
  // A row belt whose ends are portals: the loop closes from (3,1) back to (0,1).
  const Positions line{{0, 1}, {1, 1}, {2, 1}, {3, 1}};
  // Each direction points off the end of the row: left at column 0, where stones come out, and
  // right at column 3, where they go in.
  Value portals = Value::array();
  portals.push(Value::map({{"x", 0}, {"y", 1}, {"direction", "LEFT"}}));
  portals.push(Value::map({{"x", 3}, {"y", 1}, {"direction", "RIGHT"}}));
  Level level({"????", "????", "????"}, {},
              withKeys({{0, 1, "conveyorData", belt(1, 1, 1, tail(line), Value::map({{"portals", portals}}))}}));
  auto controller = level.get<ConveyorController>();
  ASSERT_EQ(controller->getConveyors().size(), 1u);
  Conveyor& conveyor = *controller->getConveyors()[0];
  GameCell* exit = level.field->getCell(0, 1);
  GameCell* entry = level.field->getCell(3, 1);
  EXPECT_EQ(conveyor.getPortalOutDirection(exit), Direction::LEFT);
  EXPECT_EQ(conveyor.getPortalInDirection(entry), Direction::RIGHT);
  // The two roles are kept apart: the cell where stones come out has no direction for going in.
  EXPECT_EQ(conveyor.getPortalInDirection(exit), nullptr);

  // Taken before the move, because afterwards the entry cell holds the stone that followed from
  // (2,1).
  GameStone* travelling = entry->getStone().get();
  level.movesMade(1);
  ASSERT_EQ(controller->executeCycleEndMechanic(), "BREAK");
  ASSERT_EQ(exit->getStone().get(), travelling);
  const auto& path = travelling->conveurMove;
  // Asserted, not just expected, because the lines below index the path directly.
  ASSERT_EQ(path.size(), 3u);
  EXPECT_FALSE(path[0]->teleport);
  EXPECT_TRUE(path[1]->teleport);
  // The stone reappears one cell outside the exit, on the side its direction points to: 0 - 1 = -1
  // in the same row. The last path item then brings it to column 0, while inX keeps the column
  // where it went in.
  EXPECT_EQ(path[1]->posX, -1);
  EXPECT_EQ(path[1]->posY, 1);
  EXPECT_EQ(path[1]->inX, 3);
  EXPECT_EQ(path[1]->teleportInDirection, Direction::RIGHT);
  EXPECT_EQ(path[1]->teleportOutDirection, Direction::LEFT);
  EXPECT_EQ(path[2]->posX, 0);
  // The other stones slide without a teleport.
  EXPECT_EQ(level.field->getCell(1, 1)->getStone()->conveurMove.size(), 2u);
}

TEST(Conveyors, DirectionsOfBeltCellsNameTheirNeighbours) {
  const Positions loop = rectangle(0, 0, 3, 2);  // (0,0) (1,0) (2,0) (2,1) (1,1) (0,1)
  Level level({"???", "???"}, {}, withKeys({{0, 0, "conveyorData", belt(1, 1, 1, tail(loop))}}));
  // The first direction points to the previous cell on the belt and the second to the next. The
  // corner (0,0) is first in the loop, so its previous cell wraps round to the last one, (0,1),
  // below it. For (1,0) they are (0,0) on the left and (2,0) on the right.
  auto* corner = level.field->getCell(0, 0)->conveyorDirections.get();
  auto* middle = level.field->getCell(1, 0)->conveyorDirections.get();
  ASSERT_TRUE(corner && middle);
  EXPECT_EQ(corner->direction1, Direction::BOTTOM);
  EXPECT_EQ(corner->direction2, Direction::RIGHT);
  EXPECT_EQ(middle->direction1, Direction::LEFT);
  EXPECT_EQ(middle->direction2, Direction::RIGHT);
  EXPECT_FALSE(corner->isNotCorner());
}

TEST(Conveyors, WhatHoldsABeltStill) {
  const Positions loop = rectangle(0, 0, 2, 2);
  // `removeStone` decides both how the belt is held and how it is freed later. A null `log` means
  // that no message is checked for that case.
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    bool removeStone;
    const char* log;
  };
  const Case cases[] = {
      {"lock stone", {"L?", "??"}, false, nullptr},
      {"cell without a stone", {"??", "??"}, true, "has no stone"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    Level level({c.rows[0], c.rows[1]}, {{'L', R"({"lock":1})"}},
                withKeys({{0, 0, "conveyorData", belt(1, 1, 1, tail(loop))}}));
    // Done after the level is built, so the belt itself is accepted at set-up and only its move is
    // held back.
    if (c.removeStone) level.field->getCell(1, 1)->putStone(nullptr);
    auto controller = level.get<ConveyorController>();
    // The emptied cell is recorded as null, so the comparison below also fails if a stone has slid
    // into it.
    std::vector<GameStone*> before;
    for (auto [x, y] : loop) before.push_back(level.field->getStone(x, y).get());
    level.movesMade(1);
    controller->executeCycleStartMechanic();
    EXPECT_FALSE(controller->armed()) << c.name;
    EXPECT_EQ(controller->executeCycleEndMechanic(), "NONE") << c.name;
    for (std::size_t i = 0; i < loop.size(); ++i)
      EXPECT_EQ(level.field->getStone(loop[i].first, loop[i].second).get(), before[i]) << c.name;
    if (c.log) {
      // Counted before the cycle start runs again, so it covers one held attempt.
      EXPECT_EQ(log.count(c.log), 1) << c.name;
    }
    // Still due: the period restarts only when the belt moves.
    controller->executeCycleStartMechanic();
    EXPECT_FALSE(controller->armed());
    // Frees the belt: the empty cell gets a stone, or the lock stone at (0,0) gives way to a plain
    // one. No further move is made, so the belt can only arm from the move that was already due.
    if (c.removeStone) level.field->getCell(1, 1)->putStone(std::make_shared<GameStone>(StoneType::RED, 1, 1));
    if (!c.removeStone) level.field->getCell(0, 0)->putStone(std::make_shared<GameStone>(StoneType::RED, 0, 0));
    controller->executeCycleStartMechanic();
    EXPECT_TRUE(controller->armed()) << c.name;
  }
}

TEST(Conveyors, TwoDueBeltsMoveInOneRunAndANullCellJoinsTheBelt) {
  // The belt with id 2 comes first on the board, yet the list is expected to start with id 1. Its
  // path has a single further cell, so the belt is just (0,0) and (0,1), and one step swaps their
  // stones.
  Level level({"??#?", "????"}, {},
              withKeys({{0, 0, "conveyorData", belt(2, 1, 1, {{0, 1}})},
                        {3, 0, "conveyorData", belt(1, 1, 1, {{3, 1}, {2, 1}, {2, 0}})}}));
  auto controller = level.get<ConveyorController>();
  ASSERT_EQ(controller->getConveyors().size(), 2u);
  EXPECT_EQ(controller->getConveyors()[0]->data()->id, 1);
  EXPECT_FALSE(level.field->getCell(2, 0)->isNull);
  // A belt with an empty cell doesn't move, so the former null cell needs a stone before the run.
  level.field->getCell(2, 0)->putStone(std::make_shared<GameStone>(StoneType::BLUE, 2, 0));
  GameStone* top = level.field->getStone(0, 0).get();
  GameStone* nullCellStone = level.field->getStone(2, 0).get();
  level.movesMade(1);
  controller->executeCycleStartMechanic();
  EXPECT_TRUE(controller->armed());
  EXPECT_EQ(controller->executeCycleEndMechanic(), "BREAK");
  EXPECT_EQ(level.field->getStone(0, 1).get(), top);
  // (2,0) is the last position of its belt, so one step takes its stone over the closing link to
  // (3,0).
  EXPECT_EQ(level.field->getStone(3, 0).get(), nullCellStone);
}

// Both covered cells lie on the belt and share one poster. Shifting it once for each cell would
// take it two columns instead of one.
TEST(Conveyors, APosterMovesOnceByItsTopLeftCellsTravel) {
  const Positions loop = rectangle(0, 0, 4, 2);
  Level level({"????", "????"}, {}, withKeys({{0, 0, "conveyorData", belt(1, 1, 1, tail(loop))}}));
  GameCell* a = level.field->getCell(1, 0);
  GameCell* b = level.field->getCell(2, 0);
  auto poster = std::make_shared<data::Poster>(a, b);
  for (GameCell* cell : {a, b}) {
    cell->poster = poster;
    cell->iceLevel = 1;
  }
  // Called once both cells have their poster and ice.
  poster->updateHealthAreas(*level.field->table());
  level.movesMade(1);
  ASSERT_EQ(level.get<ConveyorController>()->executeCycleEndMechanic(), "BREAK");
  EXPECT_EQ(poster->cellTopLeft(), level.field->getCell(2, 0));
  EXPECT_EQ(poster->cellBottomRight(), level.field->getCell(3, 0));
  std::string covered;
  for (const auto& [cell, iced] : poster->cells()) covered += where(std::vector<GameCell*>{cell});
  EXPECT_EQ(covered, "[2,0][3,0]");
  // Checks the whole loop, so that (1,0), which the poster has left, no longer refers to it.
  for (auto [x, y] : loop) {
    const bool under = (x == 2 || x == 3) && y == 0;
    EXPECT_EQ(level.field->getCell(x, y)->poster == poster, under) << x << "," << y;
  }
}

TEST(Conveyors, BadBeltsAreLoggedAndLeftOut) {
  Value portalOff = Value::array();
  // (3,3) is on the 4 × 4 board but on no belt here, so the refusal comes from the path and not
  // from the board's edge.
  portalOff.push(Value::map({{"x", 3}, {"y", 3}, {"direction", "LEFT"}}));
  struct Case {
    const char* name;
    Value data;
    const char* reason;
  };
  // Every belt starts at (0,0), which counts in these paths. The first case is diagonal from (0,0)
  // to (1,1). In the second the listed steps are all straight, and only the return from (2,1) to
  // (0,0) changes both column and row.
  const Case cases[] = {
      {"diagonal step", belt(1, 1, 1, {{1, 1}, {0, 1}}), "is diagonal"},
      {"closing step diagonal", belt(1, 1, 1, {{1, 0}, {1, 1}, {2, 1}}), "is diagonal"},
      {"off the board", belt(1, 1, 1, {{1, 0}, {9, 0}}), "off the board"},
      {"listed twice", belt(1, 1, 1, {{1, 0}, {1, 1}, {1, 0}}), "listed twice"},
      {"portal off the path", belt(1, 1, 1, {{1, 0}, {1, 1}, {0, 1}}, Value::map({{"portals", portalOff}})),
       "is not on the path"},
      {"activation kind", belt(1, 4, 1, {{1, 0}, {1, 1}, {0, 1}}), "activation kind 4"},
      // Due again right after each move: the cascade would never end.
      {"period 0", belt(1, 1, 1, {{1, 0}, {1, 1}, {0, 1}}, Value::map({{"period", 0}})), "period 0 is below 1"},
      {"negative period", belt(1, 1, 1, {{1, 0}, {1, 1}, {0, 1}}, Value::map({{"period", -2}})),
       "period -2 is below 1"},
  };
  for (const Case& c : cases) {
    // Created before the level, so that messages written while the level is being set up are
    // caught.
    LogCapture log;
    Level level({"????", "????", "????", "????"}, {}, withKeys({{0, 0, "conveyorData", c.data}}));
    auto controller = level.get<ConveyorController>();
    EXPECT_TRUE(controller->getConveyors().empty()) << c.name;
    EXPECT_FALSE(controller->canExecute()) << c.name;
    // Exactly one line is expected for a refused belt, with its reason, its place and the level in
    // it.
    EXPECT_EQ(log.count(c.reason), 1) << c.name;
    EXPECT_EQ(log.count(": conveyor 1 at [0,0] is left out: "), 1) << c.name;
    EXPECT_EQ(log.count("[ERROR] level "), 1) << c.name << ": the line names the level";
    // A move made would bring a belt of period 1 due, so NONE shows that nothing of the refused
    // belt is left to run.
    level.movesMade(1);
    EXPECT_EQ(controller->executeCycleEndMechanic(), "NONE") << c.name;
  }
}

TEST(Conveyors, APortalBesideNoBeltCellIsRefused) {
  // Both belt neighbours of the portal lie across gaps.
  Value portals = Value::array();
  // This portal is on the path, unlike one that names a foreign cell. Its belt neighbours are
  // (0,0), two columns away, and (2,3), three rows away, so neither touches it.
  portals.push(Value::map({{"x", 2}, {"y", 0}, {"direction", "LEFT"}}));
  LogCapture log;
  Level level({"????", "????", "????", "????"}, {},
              withKeys({{0, 0, "conveyorData", belt(1, 1, 1, {{2, 0}, {2, 3}, {0, 3}}, Value::map({{"portals", portals}}))}}));
  EXPECT_TRUE(level.get<ConveyorController>()->getConveyors().empty());
  EXPECT_EQ(log.count("has no neighbour on the belt beside it"), 1);
}

TEST(Conveyors, OnlyAPeriodicalBeltNeedsAPeriod) {
  // A trigger belt moves when its trigger goes off, whatever its period says.
  Level level({"??", "??"}, {},
              withKeys({{0, 0, "conveyorData", belt(4, 2, 1, tail(rectangle(0, 0, 2, 2)), Value::map({{"period", 0}}))}}));
  auto controller = level.get<ConveyorController>();
  ASSERT_EQ(controller->getConveyors().size(), 1u);
  // One step takes this stone from (0,0) to (1,0), the second position of the clockwise loop.
  GameStone* top = level.field->getStone(0, 0).get();
  trigger(level, 4);
  EXPECT_EQ(controller->executeCycleEndMechanic(), "BREAK");
  EXPECT_EQ(level.field->getStone(1, 0).get(), top);
  // The move uses up the trigger's hit, so a second run without a new trigger finds nothing due.
  EXPECT_EQ(controller->executeCycleEndMechanic(), "NONE") << "moved once";
}

TEST(Conveyors, ALevelWithoutBeltsNeverActs) {
  Level level({"???", "???"});
  auto controller = level.get<ConveyorController>();
  // Each entry point is asked directly, so none of them may rely on the caller having checked
  // canExecute first.
  EXPECT_FALSE(controller->canExecute());
  EXPECT_FALSE(controller->doExecuteCycleStart(0, 0));
  EXPECT_EQ(controller->executeCycleEndMechanic(), "NONE");
}

}  // namespace
}  // namespace mechtest
