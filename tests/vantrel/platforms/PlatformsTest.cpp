// Platforms: their walks and turns, what they leave behind, collisions and
// what set-up refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "tests/vantrel/components/LogCapture.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StepStonePathFinder.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/core/controllers/platform/Platform.h"
#include "vantrel/game/core/controllers/platform/PlatformController.h"
#include "vantrel/game/core/controllers/platform/activation/TypeMove.h"
#include "vantrel/game/stonesComponents/PlatformData.h"
#include "vantrel/game/stonesComponents/PlatformTriggerData.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/support/MovingParts.h"

namespace mechtest {
namespace {

using core::controllers::platform::Platform;
using core::controllers::platform::PlatformController;
using core::controllers::platform::activation::TypeMove;

// A quarter turn in radians, the unit `platformRotation` is compared in.
constexpr double HALF_PI = 1.57079632679489661923;

// Builds a platform record with activation 1, speed 1 and period 1. `extra` is written last, so
// its keys replace these defaults: `{"typeActivation": 2}` turns the platform into one that waits
// for a trigger. The path leaves out the start cell, which the platform counts as position 0.
Value platformData(int id, int move, const Positions& path, const Positions& union_ = {}, Value extra = Value::map()) {
  Value data = Value::map({{"id", id}, {"typeActivation", 1}, {"typeMove", move}, {"speed", 1}, {"period", 1}});
  data.set("path", positions(path));
  data.set("union", positions(union_));
  if (extra.isMap())
    for (const auto& [key, value] : extra.asMap()) data.set(key, value);
  return data;
}

// Sends the event through the level's own dispatcher, as a listener would receive it in play. Only
// the id is filled in, since that is what ties the trigger to a platform.
void trigger(Level& level, int id) {
  auto data = std::make_shared<stonesComponents::PlatformTriggerData>();
  data->id = id;
  vantrel::graphics::M3GameEvent event("destroyedTrigerStone", Value(data));
  level.wiring.dispatcher->dispatchEvent(event);
}

// One run of the cycle-end step after one more move of the player.
std::string run(Level& level, int& moves) {
  // Counts up before reporting, so the first run reports move 1. The caller keeps `moves` across
  // runs; starting it again would report the same move twice. The tests read "BREAK" as a step
  // taken and "NONE" as nothing moved.
  level.movesMade(++moves);
  return level.get<PlatformController>()->executeCycleEndMechanic();
}

std::string at(const GameCell* cell) { return where(std::vector<const GameCell*>{cell}); }

TEST(Platforms, WalksVisitTheirPathPositions) {
  struct Case {
    int move;
    int pathLength;
    const char* walk;  // path index of the position at indexes 0, 1, ...
  };
  // With four positions the back-and-forth walk repeats after six steps, so index 4 is position 2
  // on the way back. ROUND jumps from the last position to the first, while FORWARD runs out and
  // yields null, written as "-". The unlisted type 9 runs out in the same way, and a turning
  // platform stays on its start.
  const Case cases[] = {
      {TypeMove::FORWARD_BACKWARD, 4, "0 1 2 3 2 1 0 1 2 3 2 "},
      {TypeMove::FORWARD_BACKWARD, 2, "0 1 0 1 0 1 "},
      {TypeMove::ROUND, 3, "0 1 2 0 1 2 "},
      {TypeMove::FORWARD, 3, "0 1 2 - - "},
      {9, 2, "0 1 - "},
      {TypeMove::CLOCKWISE, 3, "0 0 0 "},
  };
  for (const Case& c : cases) {
    Positions path;
    // Starts at 1 because the start cell at (0, 0) is already position 0. All positions lie on row
    // 0, so x equals the path index and can be written straight into the walk.
    for (int i = 1; i < c.pathLength; ++i) path.emplace_back(i, 0);
    auto data = std::make_shared<stonesComponents::PlatformData>(platformData(1, c.move, path));
    GameCell start(0, 0);
    Platform platform(&start, data);
    std::string walk;
    // Each step takes two characters, a digit or dash and a space, so the expected text also sets
    // the number of steps. This holds only for single-digit indexes.
    const int steps = static_cast<int>(std::string(c.walk).size() / 2);
    for (int index = 0; index < steps; ++index) {
      auto position = PlatformController::getNextPosition(platform, index);
      walk += position ? std::to_string(position->x) + " " : "- ";
    }
    EXPECT_EQ(walk, c.walk) << "move type " << c.move;
  }
  // A row is one pass along the path. With four positions, indexes up to 3 are the way out, 4
  // begins the way back and 7 begins the next way out.
  EXPECT_EQ(PlatformController::getRow(3, 4), 0);
  EXPECT_EQ(PlatformController::getRow(4, 4), 1);
  EXPECT_EQ(PlatformController::getRow(7, 4), 2);
}

TEST(Platforms, ABackAndForthPlatformCarriesItsCellAndLeavesHoles) {
  Level level({"?###", "????"}, {}, withKeys({{0, 0, "platformData", platformData(1, TypeMove::FORWARD_BACKWARD,
                                                                                      {{1, 0}, {2, 0}, {3, 0}})}}));
  auto controller = level.get<PlatformController>();
  ASSERT_EQ(controller->platforms().size(), 1u);
  Platform& platform = *controller->platforms()[0];
  GameCell* cell = platform.cell();
  GameStone* stone = cell->getStone().get();
  std::string walk = at(cell);
  int moves = 0;
  // Seven steps go three out, three back and one out again, so the walk turns round at both ends.
  // The trace has eight entries because it begins with the start position.
  for (int n = 0; n < 7; ++n) {
    ASSERT_EQ(run(level, moves), "BREAK") << n;
    walk += at(cell);
    EXPECT_EQ(level.field->getCell(cell->posX(), cell->posY()), cell);
    EXPECT_EQ(cell->getStone().get(), stone);
    EXPECT_EQ(stone->posX(), cell->posX());
    // The first previous position belongs to the platform's own cell. The place it left must hold
    // a null cell with an EMPTY stone, not a missing cell or a missing stone.
    const auto& left = platform.previousPositions()[0];
    GameCell* hole = level.field->getCell(left->x, left->y);
    EXPECT_TRUE(hole->isNull);
    ASSERT_TRUE(hole->getStone());
    EXPECT_EQ(hole->getStone()->getStoneType(), StoneType::EMPTY);
  }
  EXPECT_EQ(walk, "[0,0][1,0][2,0][3,0][2,0][1,0][0,0][1,0]");
  EXPECT_EQ(platform.currentIndex(), 7);
}

TEST(Platforms, AForwardPlatformAtItsEndStays) {
  Level level({"?#", "??"}, {}, withKeys({{0, 0, "platformData", platformData(1, TypeMove::FORWARD, {{1, 0}})}}));
  int moves = 0;
  EXPECT_EQ(run(level, moves), "BREAK");
  // The path has two positions, so after one step there is no next one and the platform stays at x
  // = 1, although its period has come round again.
  EXPECT_EQ(run(level, moves), "NONE");
  EXPECT_EQ(level.get<PlatformController>()->platforms()[0]->cell()->posX(), 1);
}

TEST(Platforms, ACellWithoutAStoneMovesAlone) {
  Level level({"??#", "???"}, {},
              withKeys({{0, 0, "platformData", platformData(1, TypeMove::FORWARD, {{1, 0}}, {{1, 0}})}}));
  Platform& platform = *level.get<PlatformController>()->platforms()[0];
  // Only the platform's own cell loses its stone. `union_()` lists that cell first and the united
  // cells after it, so index 1 is the cell from (1, 0), whose stone must still arrive at (2, 0).
  // The own cell may land on (1, 0) because its united cell leaves there in the same step.
  platform.cell()->putStone(nullptr);
  GameStone* carried = platform.union_()[1]->getStone().get();
  int moves = 0;
  ASSERT_EQ(run(level, moves), "BREAK");
  EXPECT_EQ(at(platform.cell()), "[1,0]");
  EXPECT_FALSE(platform.cell()->getStone());
  EXPECT_EQ(level.field->getStone(2, 0).get(), carried);
  EXPECT_EQ(carried->posX(), 2);
  EXPECT_TRUE(level.field->getCell(0, 0)->isNull);
}

TEST(Platforms, QuarterTurnsGoClockwiseOrAnticlockwise) {
  struct Case {
    int move;
    std::pair<int, int> from;
    std::pair<int, int> to;
  };
  // With y growing downwards, a clockwise turn takes an offset (dx, dy) from the centre to (-dy,
  // dx). From (2, 1) around (1, 1) the offset (1, 0) becomes (0, 1), which gives (1, 2).
  // Anticlockwise it becomes (0, -1), which gives (1, 0).
  const Case cases[] = {
      {TypeMove::CLOCKWISE, {2, 1}, {1, 2}},     {TypeMove::CLOCKWISE, {1, 2}, {0, 1}},
      {TypeMove::ANTICLOCKWISE, {2, 1}, {1, 0}}, {TypeMove::ANTICLOCKWISE, {1, 2}, {2, 1}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows{"###", "#?#", "###"};
    // Opens only the centre and the cell to be turned. The destination stays '#', since a cell of
    // the board there would make the controller refuse the turn.
    rows[static_cast<std::size_t>(c.from.second)][static_cast<std::size_t>(c.from.first)] = '?';
    Level level({rows[0], rows[1], rows[2]}, {},
                withKeys({{1, 1, "platformData", platformData(1, c.move, {}, {c.from})}}));
    int moves = 0;
    ASSERT_EQ(run(level, moves), "BREAK") << c.move;
    Platform& platform = *level.get<PlatformController>()->platforms()[0];
    GameCell* turned = platform.union_()[1];
    EXPECT_EQ(at(turned), at(level.field->getCell(c.to.first, c.to.second))) << c.move;
    EXPECT_EQ(platform.cell()->posX(), 1);
    const double sign = c.move == TypeMove::CLOCKWISE ? 1 : -1;
    EXPECT_NEAR(turned->platformRotation, sign * HALF_PI, 1e-6);
    EXPECT_TRUE(level.field->getCell(c.from.first, c.from.second)->isNull);
  }
}

TEST(Platforms, TwoTurningStepsTurnTheCellsAsFarAsTheAngle) {
  Value data = platformData(1, TypeMove::CLOCKWISE, {}, {{2, 1}}, Value::map({{"typeActivation", 2}}));
  Level level({"###", "#??", "###"}, {}, withKeys({{1, 1, "platformData", data}}));
  // Both triggers arrive before the cycle end, so a single run takes two quarter turns. The offset
  // (1, 0) goes to (0, 1) and then to (-1, 0), which puts the cell at (0, 1) with half a turn of
  // rotation.
  trigger(level, 1);
  trigger(level, 1);
  ASSERT_EQ(level.get<PlatformController>()->executeCycleEndMechanic(), "BREAK");
  Platform& platform = *level.get<PlatformController>()->platforms()[0];
  EXPECT_EQ(platform.moveCandidates().size(), 2u);
  EXPECT_EQ(at(platform.union_()[1]), "[0,1]");
  EXPECT_NEAR(platform.union_()[1]->platformRotation, 2 * HALF_PI, 1e-6);
  EXPECT_EQ(at(level.field->getCell(2, 1)), "[2,1]");
  EXPECT_TRUE(level.field->getCell(2, 1)->isNull);
}

TEST(Platforms, ATurnOntoAnotherCellOrOffTheBoardIsRefused) {
  struct Case {
    std::vector<std::string> rows;
    int move;
    const char* log;
  };
  // In the first case the cell at (2, 1) would turn onto (1, 2), which is taken. In the second the
  // centre is the corner (0, 0), and the cell at (1, 0) would go to (0, -1).
  const Case cases[] = {
      {{"###", "#??", "#?#"}, TypeMove::CLOCKWISE, "holds a cell of the board"},
      {{"??#", "###", "###"}, TypeMove::ANTICLOCKWISE, "is off the board"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    // The first character of the top row tells the two boards apart and gives the centre: (0, 0)
    // for the corner board, (1, 1) for the other.
    const int px = c.rows[0][0] == '?' ? 0 : 1;
    const int py = px == 0 ? 0 : 1;
    Level level({c.rows[0], c.rows[1], c.rows[2]}, {},
                withKeys({{px, py, "platformData", platformData(1, c.move, {}, {{px + 1, py}})}}));
    // In the first case this is the cell in the way. In the second it is a bystander that must
    // stay untouched as well.
    GameCell* other = level.field->getCell(1, 2);
    GameStone* otherStone = other->getStone().get();
    int moves = 0;
    EXPECT_EQ(run(level, moves), "NONE") << c.log;
    EXPECT_EQ(log.count(c.log), 1);
    EXPECT_EQ(level.field->getCell(1, 2), other);
    EXPECT_EQ(other->getStone().get(), otherStone);
    EXPECT_EQ(level.get<PlatformController>()->platforms()[0]->union_()[1]->platformRotation, 0);
  }
}

TEST(Platforms, CollisionsBetweenPlatforms) {
  struct Body {
    int id;
    std::pair<int, int> start;
    Positions path;
    bool collision;
  };
  struct Case {
    const char* name;
    std::string row;
    std::vector<Body> bodies;
    const char* after;  // the start cells' positions, in id order
    const char* log;
    int logCount;
  };
  // In the first case platform 2 can go because platform 1 frees (1, 0) in the same step. In the
  // second neither can go first, so both give up and the message comes twice. In the third
  // platform 1 leaves too, but without collision handling its cells still block platform 2. In the
  // last both aim at (1, 0): the first lands and the second stays at (2, 0).
  const Case cases[] = {
      {"one waits for the other", "??##", {{1, {1, 0}, {{2, 0}}, true}, {2, {0, 0}, {{1, 0}}, true}}, "[2,0][1,0]",
       nullptr, 0},
      {"both need each other's cells", "??##", {{1, {0, 0}, {{1, 0}}, true}, {2, {1, 0}, {{0, 0}}, true}},
       "[0,0][1,0]", "gives up after 51 blocked attempts", 2},
      {"a non-colliding platform's cells block", "??##", {{1, {1, 0}, {{2, 0}}, false}, {2, {0, 0}, {{1, 0}}, true}},
       "[2,0][0,0]", "gives up after 51", 1},
      {"targets coincide", "?#?#", {{1, {0, 0}, {{1, 0}}, false}, {2, {2, 0}, {{1, 0}}, false}}, "[1,0][2,0]",
       "another platform lands or stays where it would land", 1},
  };
  for (const Case& c : cases) {
    LogCapture log;
    std::vector<CellKey> keys;
    for (const Body& body : c.bodies)
      keys.push_back({body.start.first, body.start.second, "platformData",
                      platformData(body.id, TypeMove::FORWARD, body.path, {}, Value::map({{"collision", body.collision}}))});
    Level level({c.row, "????"}, {}, withKeys(keys));
    auto controller = level.get<PlatformController>();
    std::vector<GameStone*> stones;
    // Taken before the run, so that the loop below can tell that each cell still carries its own
    // stone, whether it moved or stayed.
    for (const auto& platform : controller->platforms()) stones.push_back(platform->cell()->getStone().get());
    int moves = 0;
    run(level, moves);
    std::string after;
    for (std::size_t i = 0; i < controller->platforms().size(); ++i) {
      GameCell* cell = controller->platforms()[i]->cell();
      after += at(cell);
      EXPECT_EQ(level.field->getCell(cell->posX(), cell->posY()), cell) << c.name;
      EXPECT_EQ(cell->getStone().get(), stones[i]) << c.name;
    }
    EXPECT_EQ(after, c.after) << c.name;
    // A null text means that the case makes no claim about the log.
    if (c.log) {
      EXPECT_EQ(log.count(c.log), c.logCount) << c.name;
    }
  }
}

// The drop must end up in exactly one place: at (1, 0) when `moveDrop` is set, otherwise at (0,
// 0), even though the cell that held it has gone.
TEST(Platforms, PlaceLayersStayUnlessThePlatformCarriesThem) {
  for (bool carry : {false, true}) {
    Level level({"D#", "??"}, {{'D', R"({"random_type":1,"dropArrow":1})"}},
                withKeys({{0, 0, "platformData",
                           platformData(1, TypeMove::FORWARD, {{1, 0}}, {}, Value::map({{"moveDrop", carry}}))}}));
    level.field->getCell(0, 0)->mirror = true;
    int moves = 0;
    ASSERT_EQ(run(level, moves), "BREAK");
    EXPECT_EQ(level.field->getCell(1, 0)->hasDrop(), carry) << carry;
    EXPECT_EQ(level.field->getCell(0, 0)->hasDrop(), !carry) << carry;
    // The fall finder's spawn points agree with one built from scratch.
    const auto [kept, fresh] = spawnPlaces(level);
    EXPECT_EQ(kept, fresh) << carry;
    // So does the mirror controller's.
    const auto [keptMirrors, freshMirrors] = mirrorPlaces(level);
    EXPECT_EQ(keptMirrors, freshMirrors) << carry;
  }
}

TEST(Platforms, BadPlatformsAreLoggedAndLeftOut) {
  struct Case {
    const char* name;
    Value data;
    const char* reason;
  };
  // Each record has one flaw, so the logged reason belongs to it alone. The back-and-forth
  // platform has an empty path, which leaves only its start and nowhere to turn round. Each is
  // checked for an empty platform list, a controller that cannot execute and a cycle end that does
  // nothing.
  const Case cases[] = {
      {"union off the board", platformData(1, TypeMove::FORWARD, {{1, 0}}, {{5, 0}}), "off the board"},
      {"union listed twice", platformData(1, TypeMove::FORWARD, {{1, 0}}, {{0, 1}, {0, 1}}), "listed twice"},
      {"back and forth on one position", platformData(1, TypeMove::FORWARD_BACKWARD, {}), "path of one position"},
      {"activation kind", platformData(1, TypeMove::FORWARD, {{1, 0}}, {}, Value::map({{"typeActivation", 0}})),
       "activation kind 0"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    Level level({"?#", "??"}, {}, withKeys({{0, 0, "platformData", c.data}}));
    auto controller = level.get<PlatformController>();
    EXPECT_TRUE(controller->platforms().empty()) << c.name;
    EXPECT_FALSE(controller->canExecute()) << c.name;
    EXPECT_EQ(log.count(c.reason), 1) << c.name;
    int moves = 0;
    EXPECT_EQ(run(level, moves), "NONE") << c.name;
  }
}

// Explosions arm only a board whose platforms go on hits or triggers: the
// player's hit on a platform cell, or any explosion after a trigger of its id.
TEST(Platforms, ExplosionsArmOnlyHitAndTriggerPlatforms) {
  struct Case {
    const char* name;
    int activation;
    bool triggered;
    bool armed;
  };
  // A trigger platform needs its trigger before the explosion, as the hit alone does not arm it.
  // An activity platform is armed by the player's hit alone, and a periodical one by neither.
  const Case cases[] = {
      {"periodical, hit", 1, false, false},
      {"periodical, hit after a trigger", 1, true, false},
      {"trigger, hit", 2, false, false},
      {"trigger, hit after a trigger", 2, true, true},
      {"activity, hit", 3, false, true},
  };
  for (const Case& c : cases) {
    Level level({"?#", "??"}, {},
                withKeys({{0, 0, "platformData",
                           platformData(7, TypeMove::FORWARD, {{1, 0}}, {}, Value::map({{"typeActivation", c.activation}}))}}));
    auto controller = level.get<PlatformController>();
    ASSERT_EQ(controller->platforms().size(), 1u) << c.name;
    // The id matches the 7 in the record, and the trigger has to come before the explosion for the
    // controller to count it.
    if (c.triggered) trigger(level, 7);
    auto hit = std::make_shared<Explosion>(level.field->getStone(0, 0));
    // Marks the explosion as the player's own, which an activity platform asks for. It sits on the
    // stone at (0, 0), the platform's own cell.
    hit->userMarch(true);
    controller->update(*hit);
    EXPECT_EQ(controller->armed(), c.armed) << c.name;
  }
}

}  // namespace
}  // namespace mechtest
