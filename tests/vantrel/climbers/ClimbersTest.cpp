// Climbers: steps against gravity, fly-offs through exits with their cost,
// appearances on start cells, reopening a road; and craft stones.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/components/LogCapture.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/Explosion.h"
#include "vantrel/game/ExplosionEffect.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/controllers/ClimbController.h"
#include "vantrel/game/controllers/CraftController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/timeline/actions/CreateClimbCellsAction.h"
#include "vantrel/support/MechanicsLevel.h"

namespace mechtest {

// A generator whose climber item is always due.
class ClimbGenerator : public Generator {
 public:
  // Gives a red climber for whatever cell is asked about and counts the call. The fixed colour
  // matters to the appearance test: a cell that ends up blue cannot have taken this stone whole.
  StonePtr getClimb(int x, int y) override {
    ++asked;
    return std::make_shared<GameStone>(StoneType::RED, x, y, StoneEffect::CLIMB);
  }
  // Static because the injector builds the generator and a test holds no instance to read. The
  // count therefore outlives a single level, and a test that reads it sets it to 0 first.
  static inline int asked = 0;
};

// The value is not read; what matters is that its initializer registers the class before the tests
// run, so that the injector can build it for ClimbLevel.
inline const bool climbGeneratorRegistered =
    inject::reflection::ClassBuilder<ClimbGenerator>("test.climbers.ClimbGenerator", "test.mechanics.Generator", nullptr)
        .ctor<>();

namespace {

using controllers::ClimbController;
using stonesComponents::ClimbData;

// C climber, X chest, B an unmovable button, S start cell, E visible exit
// with a climber on it, e the same exit without a climber.
const Legend CLIMB = {{'C', R"({"red":1,"effect_climb":1})"},
                      {'X', R"({"chest":1})"},
                      {'B', R"({"platform_btn":1})"},
                      {'S', R"({"green":1,"climbData":{"type":1}})"},
                      {'E', R"({"red":1,"effect_climb":1,"climbData":{"type":2,"visible":true}})"},
                      {'e', R"({"blue":1,"climbData":{"type":2,"visible":true}})"}};

// A level built from rows of legend letters, with the climbers' controller at hand. The switches
// have to be passed in here, because they are written to the level's input and to the injector
// while the level is being built.
struct ClimbLevel {
  ClimbLevel(std::initializer_list<std::string> rows, const Legend& legend = CLIMB, bool neighbourOnly = false,
             int penalty = 0, bool alwaysDue = false, std::vector<Value> goals = {})
      : level(
            rows, legend,
            [&](vantrel::FieldBuilderDO& input) {
              input.levelSource->climbNeighbourOnly = neighbourOnly;
              input.levelSource->climbPenalty = penalty;
              for (const Value& g : goals) input.requirements.push_back(std::make_shared<requirements::LevelRequirement>(g));
            },
            0,
            [alwaysDue](inject::Injector& i) {
              // Without alwaysDue the level keeps the generator it is wired with. Otherwise the
              // old mapping is taken off before the test's own is put in its place.
              if (!alwaysDue) return;
              i.unmap(inject::reflection::classOf<generators::GeneratorContainer>());
              i.map<generators::GeneratorContainer>().toType<ClimbGenerator>();
            }) {
    climbs = level.get<ClimbController>();
  }
  // One cycle end of the climbers, as after a player's move.
  std::string cycleEnd() {
    // Both halves are called directly, in the order of a cycle, with no timeline frames between.
    // The answer is CONTINUE when a climber stepped, flew off or appeared, and NONE when the board
    // stayed as it was.
    climbs->executeCycleStartMechanic();
    return climbs->executeCycleEndMechanic();
  }
  // A column, top to bottom: C climber, X chest, B button, # hole, o other.
  std::string column(int x) const {
    std::string text;
    for (int y = 0; y < level.field->height(); ++y) {
      const GameCell* cell = level.field->getCell(x, y);
      const GameStonePtr& stone = level.at(x, y);
      // The order of the tests counts: a hole is told before its stone is looked at, an empty cell
      // (shown as _) before the stone is dereferenced, and the climb effect before the kind, so a
      // red climber reads C and not o.
      text += cell->isNull                                   ? '#'
              : !stone                                       ? '_'
              : stone->effect() == StoneEffect::CLIMB        ? 'C'
              : stone->stoneType() == StoneType::CHEST       ? 'X'
              : stone->stoneType() == StoneType::PLATFORM_BTN ? 'B'
                                                             : 'o';
    }
    return text;
  }
  // Only for cells whose legend entry has climbData, since the pointer is dereferenced unchecked.
  // The reference is writable, and the tests use it to open, close and hide cells by hand.
  ClimbData& climbAt(int x, int y) const { return *level.field->getCell(x, y)->climb; }

  Level level;
  std::shared_ptr<ClimbController> climbs;
};

// Each case is a board one cell wide, top row first. A climber steps up by changing places with
// the stone above: from oCC the upper one gives CoC, then the lower one changes with the same
// plain stone and gives CCo. Over a chest or a hole it changes with the stone beyond, and what
// lies between stays put.
TEST(ClimbersTest, StepsAgainstGravity) {
  struct Case {
    const char* name;
    const char* top;
    const char* middle;
    const char* bottom;
    bool neighbourOnly;
    const char* after;
  };
  const std::vector<Case> cases = {
      {"two climbers step together", "?", "C", "C", false, "CCo"},
      {"an unmovable stone blocks both", "B", "C", "C", false, "BCC"},
      {"the edge of the board stops the first, the first stops the second", "C", "C", "?", false, "CCo"},
      {"over a chest", "?", "X", "C", false, "CXo"},
      {"over a hole", "?", "#", "C", false, "C#o"},
      {"not over a hole when only neighbours count", "?", "#", "C", true, "o#C"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ClimbLevel board({c.top, c.middle, c.bottom}, CLIMB, c.neighbourOnly);
    const std::string before = board.column(0);
    const std::string answer = board.cycleEnd();
    EXPECT_EQ(board.column(0), c.after);
    // The expected answer follows from the board itself: a column already equal to its result,
    // such as BCC, must answer NONE, and oCC turning into CCo must answer CONTINUE.
    EXPECT_EQ(answer, before == c.after ? "NONE" : "CONTINUE");
  }
}

TEST(ClimbersTest, AStepLocksBothStonesUntilTheViewEnds) {
  ClimbLevel board({"?", "C"});
  // Both stones are held before the cycle because they change cells in it; afterwards the same
  // objects are looked for in each other's place.
  GameStonePtr climber = board.level.at(0, 1);
  GameStonePtr other = board.level.at(0, 0);
  board.cycleEnd();
  EXPECT_EQ(board.level.at(0, 0), climber);
  EXPECT_EQ(board.level.at(0, 1), other);
  EXPECT_TRUE(climber->lockFall && other->lockCombination && climber->lastStepMove);
  board.level.frames(40);
  EXPECT_FALSE(climber->lockFall || climber->lockCombination || other->lockFall);
}

TEST(ClimbersTest, AFlyOffCostsMovesUpToThoseLeft) {
  struct Case {
    int hasMoves, moveCount, penalty, lost;
  };
  // The cost is the smaller of the penalty and the moves left, which are HAS_MOVES less
  // MOVE_COUNT. With 10 and 8 two are left, so a penalty of 3 takes 2; with 10 and 2 it takes all
  // 3; with 10 and 10 nothing is left to take.
  for (const Case& c : {Case{10, 8, 3, 2}, Case{10, 2, 3, 3}, Case{10, 10, 3, 0}, Case{10, 2, 0, 0}}) {
    SCOPED_TRACE(std::to_string(c.hasMoves) + " " + std::to_string(c.moveCount) + " " + std::to_string(c.penalty));
    ClimbLevel board({"E", "?"}, CLIMB, false, c.penalty);
    board.level.counter->setCounterValue(LevelCounter::HAS_MOVES, c.hasMoves);
    board.level.counter->setCounterValue(LevelCounter::MOVE_COUNT, c.moveCount);
    GameStonePtr climber = board.level.at(0, 0);
    EXPECT_EQ(board.cycleEnd(), "CONTINUE");
    EXPECT_TRUE(climber->silentExplode);
    EXPECT_EQ(climber->penalti, c.lost);
    // The price is taken off the moves granted, not added to the moves made, and the climber
    // carries the same number in penalti.
    EXPECT_EQ(board.level.counter->getValue(LevelCounter::HAS_MOVES), c.hasMoves - c.lost);
    EXPECT_TRUE(board.climbAt(0, 0).hide);
    board.level.frames(300);
  }
}

TEST(ClimbersTest, TheFirstFlyOffClosesTheRoadBelowTheExit) {
  ClimbLevel board({"E?", "C?", "S?", "S?"}, CLIMB, false, 1);
  board.level.counter->setCounterValue(LevelCounter::HAS_MOVES, 20);
  board.cycleEnd();
  EXPECT_TRUE(board.climbAt(0, 0).hide);
  EXPECT_TRUE(board.climbAt(0, 0).showExplosion);
  // Both start cells of the column close, the one next to the climber's cell and the one below it.
  EXPECT_FALSE(board.climbAt(0, 2).active);
  EXPECT_FALSE(board.climbAt(0, 3).active);
  board.level.frames(300);

  // The road reopened by hand: a later fly-off through the hidden exit costs
  // a move and closes nothing.
  board.climbAt(0, 2).active = true;
  // Called after the flag is written, so that the controller sets itself up with the start open.
  // The exit is deliberately left hidden.
  board.climbs->setupSource();
  // Whatever stone now stands on the exit is made a climber, so the next cycle end begins with one
  // ready to fly off.
  board.level.at(0, 0)->updateStoneEffect(StoneEffect::CLIMB);
  // Read after the first fly-off has been paid for, so the difference below is the second one's
  // cost alone.
  const int before = board.level.counter->getValue(LevelCounter::HAS_MOVES);
  board.cycleEnd();
  EXPECT_EQ(board.level.counter->getValue(LevelCounter::HAS_MOVES), before - 1);
  EXPECT_TRUE(board.climbAt(0, 2).active);
  board.level.frames(300);
}

TEST(ClimbersTest, ClimbersAppearOnAPlainStoneOfTheStartOrItsArea) {
  const Legend legend = {{'S', R"({"green":1,"mark":1,"climbData":{"type":1,"area":[{"x":1,"y":2}]}})"},
                         {'b', R"({"blue":1})"}};
  ClimbLevel board({"??", "??", "Sb"}, legend, false, 0, true);
  ClimbGenerator::asked = 0;
  EXPECT_EQ(board.cycleEnd(), "CONTINUE");
  // One climber is asked for on behalf of the start and its area together, not one for each cell.
  EXPECT_EQ(ClimbGenerator::asked, 1);
  EXPECT_NE(board.level.at(0, 2)->effect(), StoneEffect::CLIMB) << "the start's own stone is marked";
  EXPECT_EQ(board.level.at(1, 2)->effect(), StoneEffect::CLIMB);
  // The generator's stone is red, so a blue one here shows that the cell's stone kept its kind and
  // gained only the effect.
  EXPECT_EQ(board.level.at(1, 2)->stoneType(), StoneType::BLUE);
}

TEST(ClimbersTest, TheClimbMapKeepsItsInsertionOrder) {
  const Legend legend = {{'S', R"({"green":1,"climbData":{"type":1,"area":[{"x":2,"y":0},{"x":0,"y":1}]}})"},
                         {'T', R"({"blue":1,"climbData":{"type":1,"area":[{"x":0,"y":1}]}})"}};
  // S files 00, 20 and 01 under itself. T then finds 20 and 01 already listed and only changes
  // their owner to x=2, so the order stays 00, 20, 01.
  ClimbLevel board({"S?T", "???"}, legend);
  std::vector<std::string> order;
  for (const auto& [cell, climb] : board.climbs->cells())
    order.push_back(std::to_string(cell->posX()) + std::to_string(cell->posY()) + ">" + std::to_string(climb->posX()));
  // (2,0) is a climb cell of its own and (0,1) was named by both: each keeps
  // its first place and belongs to the last that named it.
  EXPECT_EQ(order, (std::vector<std::string>{"00>0", "20>2", "01>2"}));
}

TEST(ClimbersTest, ReopeningARoadNeedsAClimbGoalAndNoOpenStart) {
  struct Case {
    const char* name;
    bool goal;
    bool startActive;
    bool reopened;
  };
  const Value climbGoal = Value::map({{"type", "bonus"}, {"subType", "climb"}, {"count", 5}});
  for (const Case& c : {Case{"no climb goal", false, false, false}, Case{"a start still open", true, true, false},
                        Case{"reopened", true, false, true}}) {
    SCOPED_TRACE(c.name);
    // The generator is always due here, so once the road reopens a climber can appear on the start
    // in the same action.
    ClimbLevel board({"e", "?", "S"}, CLIMB, false, 0, true, c.goal ? std::vector<Value>{climbGoal} : std::vector<Value>{});
    board.climbAt(0, 2).active = c.startActive;
    board.climbAt(0, 0).hide = true;
    board.level.timeline->startGame();
    board.level.frames(300);
    // The cycle of the game's start has to be over, or the check of cycleStarted below could not
    // tell that the action began a new one.
    ASSERT_FALSE(board.level.timeline->cycleStarted());
    // With a delay of 0 the action has done its work by the time this call returns: the checks
    // follow without a single frame.
    board.level.timeline->addAction(std::make_shared<timeline::actions::CreateClimbCellsAction>(), 0);
    EXPECT_EQ(board.climbAt(0, 2).active, c.startActive || c.reopened);
    // The exit was hidden by hand above and shows again only when the road reopens; in the two
    // refused cases it stays hidden.
    EXPECT_EQ(board.climbAt(0, 0).hide, !c.reopened);
    EXPECT_EQ(board.level.timeline->cycleStarted(), c.reopened);
    if (c.reopened) {
      EXPECT_EQ(board.level.at(0, 2)->effect(), StoneEffect::CLIMB);
    }
  }
}

TEST(ClimbersTest, ACraftStoneOfLevelTwoTakesTheMatchIntoItself) {
  struct Case {
    int level;
    bool booster;
    bool crafted;
  };
  // Level 1 is too low, and a match made by a booster does not craft even at level 2.
  for (const Case& c : {Case{1, false, false}, Case{2, false, true}, Case{2, true, false}}) {
    SCOPED_TRACE(std::to_string(c.level) + (c.booster ? " booster" : ""));
    Level level({"cRR", "???"}, {{'c', R"({"craft":)" + std::to_string(c.level) + "}"}});
    auto craft = level.get<controllers::CraftController>();
    GameStonePtr centre = level.at(0, 0);
    ASSERT_EQ(centre->getLevel(), c.level);
    Combination::StoneList line{centre.get(), level.at(1, 0).get(), level.at(2, 0).get()};
    Combination combination(centre.get(), nullptr, &line, nullptr, nullptr, std::nullopt, nullptr, c.booster);
    auto root = std::make_shared<Explosion>(centre);
    auto child = root->addExplosion(level.at(1, 0));
    // Kept before the update, because the 0.2 is checked as an addition to whatever delay the
    // explosion already had.
    const float delay = root->delay();
    craft->updateExplosion(*root, combination);
    // The bonus made is the centre stone itself, not a new one, while its neighbour becomes a
    // destroyed craft stone of level 1 that is drawn in silently.
    EXPECT_EQ(root->createdBonus() == centre, c.crafted);
    EXPECT_FLOAT_EQ(root->delay() - delay, c.crafted ? 0.2f : 0.0f);
    EXPECT_EQ(child->stone()->getStoneType() == StoneType::CRAFT_DESTROYED, c.crafted);
    EXPECT_EQ(child->effect() == ExplosionEffect::COMBINE_TWEEN, c.crafted);
    if (c.crafted) {
      EXPECT_TRUE(child->stone()->silentExplode);
      EXPECT_EQ(child->stone()->getLevel(), 1);
    }
  }
}

TEST(ClimbersTest, ARoadOverTooManyCellsIsLoggedAndTheClimberStays) {
  // Declared before the board, so it is already listening while the level is built and outlives
  // it.
  LogCapture log;
  ClimbLevel board({"?", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "#", "C"});
  EXPECT_EQ(board.cycleEnd(), "NONE");
  EXPECT_EQ(board.column(0).back(), 'C');
  // The text stops before the row number, so the check holds whichever row is logged. Both parts
  // are expected exactly once, and the second must match the logged wording letter for letter.
  EXPECT_EQ(log.count("Climb x=0, y="), 1);
  EXPECT_EQ(log.count("cant move Check gravity in edior"), 1);
}

}  // namespace
}  // namespace mechtest
