#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vantrel/field/FieldFixture.h"
#include "vantrel/game/CellColor.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/checkers/CellColorChecker.h"
#include "vantrel/game/requirements/checkers/IceChecker.h"
#include "vantrel/game/requirements/checkers/ScoreChecker.h"
#include "vantrel/game/requirements/checkers/StoneChecker.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

using namespace fieldtest;
using vantrel::game::unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils;

namespace {

// Red stones are the goal; counts how often the goal test is asked.
struct RedGoals : GoalPriorityUtils {
  using GoalPriorityUtils::GoalPriorityUtils;
  bool checkGoal(GameStone* stone) override {
    ++asked;
    return stone->getStoneType() == StoneType::RED;
  }
  int asked = 0;
};

}  // namespace

// The goal cells taken at the start of an analysis answer by cell: a cell
// taken answers for the stone it held then (another stone there is no goal),
// every other cell asks the goal test again.
TEST(GoalPriorityUtils, GoalCellsTakenAnswerForTheirStones) {
  Level level;
  // Many goal cells, so that look-ups meet taken neighbours on their way.
  level.draw({"RRRRRRBRR", "RBRRRRRRB", "RRRBRRRRR", "BRRRRRBRR", "RRRRBRRRR", "RRBRRRRRB", "RRRRRRRRR",
              "BRRRBRRRR", "RRRRRRRRB"});
  RedGoals goals(level.field.get(), level.field.get(), nullptr, nullptr, {});
  goals.updateGoal();
  goals.asked = 0;
  int others = 0;
  for (int x = 0; x < 9; ++x)
    for (int y = 0; y < 9; ++y) {
      GameStone* stone = level.field->getStone(x, y).get();
      const bool red = stone->getStoneType() == StoneType::RED;
      EXPECT_EQ(goals.checkStone(stone), red) << x << "," << y;
      if (!red) ++others;
    }
  EXPECT_EQ(goals.asked, others);

  auto newcomer = std::make_shared<GameStone>(StoneType::RED, 0, 0);
  level.table->putStone(0, 0, newcomer);
  EXPECT_FALSE(goals.checkStone(newcomer.get()));
  // Taken afresh, the cell holds the newcomer.
  goals.updateGoal();
  EXPECT_TRUE(goals.checkStone(newcomer.get()));
}

namespace {

using vantrel::game::LevelCompleteController;
using vantrel::game::requirements::IRequirementChecker;
using vantrel::game::requirements::LevelRequirement;
namespace checkers = vantrel::game::requirements::checkers;

// Goals judged by the real checkers, found by the goal's type ("stone",
// "ice", "colour", "score"); the types listed in `done` are complete.
class CheckedGoals : public LevelCompleteController {
 public:
  explicit CheckedGoals(GameField* board) : LevelCompleteController({}, board) {}
  bool isRequirementComplete(LevelRequirement& goal) override { return done.count(goal.stone.value_or(goal.type)) > 0; }
  IRequirementChecker* findChecker(std::string_view type) const override {
    if (type == "stone") return &stone;
    if (type == "ice") return &ice;
    if (type == "colour") return &colour;
    return type == "score" ? &score : nullptr;
  }
  mutable checkers::StoneChecker stone;
  mutable checkers::IceChecker ice;
  mutable checkers::CellColorChecker colour;
  mutable checkers::ScoreChecker score;
  std::set<std::string> done;
};

std::shared_ptr<LevelRequirement> goal(std::string type, std::optional<std::string> detail = {}) {
  auto made = std::make_shared<LevelRequirement>();
  made->type = std::move(type);
  if (made->type == "stone") made->stone = detail;
  if (made->type == "colour") made->subType = detail;
  return made;
}

}  // namespace

// The stone-kind, ice and colour goals a walk asks inline answer as their
// checkers do, alone, together and beside a goal asked by its checker; a
// goal done between walks stops serving (the kinds' answers outlive a walk
// only while the same goals are live).
TEST(GoalPriorityUtils, InlineGoalTestsAnswerAsTheCheckers) {
  Level level;
  level.draw({"RGBYR", "BBRGY", "YRGBR", "GRYBG"});
  // Ice and colours on a few cells, a mirror cell among the coloured.
  level.field->getCell(1, 0)->iceLevel = 1;
  level.field->getCell(2, 2)->iceLevel = 2;
  level.field->getCell(3, 1)->cellColor = CellColor::LIGHT;
  level.field->getCell(0, 3)->cellColor = CellColor::DARKNESS;
  level.field->getCell(4, 3)->mirror = true;
  const std::string light(CellColor::LIGHT->nameColor());
  const std::string red(StoneType::RED->name());
  const std::string blue(StoneType::BLUE->name());
  struct Case {
    GoalPriorityUtils::RequirementList goals;
    std::set<std::string> done;
  };
  const std::vector<Case> cases{
      {{goal("stone", red)}, {}},
      {{goal("stone", red), goal("stone", blue)}, {}},
      {{goal("stone", red), goal("stone", blue)}, {red}},
      {{goal("ice")}, {}},
      {{goal("colour", light)}, {}},
      {{goal("stone", blue), goal("ice"), goal("colour", light)}, {}},
      {{goal("stone", red), goal("score")}, {}},
      {{nullptr, goal("ice"), goal("stone", "nothing")}, {}},
  };
  for (std::size_t n = 0; n < cases.size(); ++n) {
    const Case& c = cases[n];
    CheckedGoals goals(level.field.get());
    goals.done = c.done;
    GoalPriorityUtils utils(level.field.get(), level.field.get(), &goals, nullptr, c.goals);
    utils.updateGoal();
    GoalPriorityUtils::Walk walk(utils);
    for (int x = 0; x < 5; ++x)
      for (int y = 0; y < 4; ++y) {
        GameStone* stone = level.field->getStone(x, y).get();
        bool expected = false;
        for (const auto& g : c.goals)
          if (g && goals.done.count(g->stone.value_or(g->type)) == 0)
            expected = expected || goals.findChecker(g->type)->isStoneGoal(*g, *level.field, *stone, true);
        // Twice: the second asks the kinds the walk has met.
        EXPECT_EQ(utils.checkGoal(stone), expected) << "case " << n << " at " << x << "," << y;
        EXPECT_EQ(utils.checkGoal(stone), expected) << "case " << n << " at " << x << "," << y;
        EXPECT_EQ(utils.checkStone(stone), expected) << "case " << n << " at " << x << "," << y;
      }
  }

  CheckedGoals goals(level.field.get());
  GoalPriorityUtils utils(level.field.get(), level.field.get(), &goals, nullptr, {goal("stone", red)});
  GameStone* redStone = level.field->getStone(0, 0).get();
  {
    GoalPriorityUtils::Walk walk(utils);
    EXPECT_TRUE(utils.checkGoal(redStone));
  }
  goals.done = {red};
  {
    GoalPriorityUtils::Walk walk(utils);
    EXPECT_FALSE(utils.checkGoal(redStone));
  }

  // One of two kind goals done: the other's kind still serves, the done one's
  // no longer, whichever kind the walks met first.
  GameStone* blueStone = level.field->getStone(2, 0).get();
  for (const bool blueFirst : {false, true}) {
    CheckedGoals both(level.field.get());
    GoalPriorityUtils two(level.field.get(), level.field.get(), &both, nullptr, {goal("stone", red), goal("stone", blue)});
    {
      GoalPriorityUtils::Walk walk(two);
      if (blueFirst) { EXPECT_TRUE(two.checkGoal(blueStone)); }
      EXPECT_TRUE(two.checkGoal(redStone));
      EXPECT_TRUE(two.checkGoal(blueStone));
    }
    both.done = {red};
    GoalPriorityUtils::Walk walk(two);
    EXPECT_FALSE(two.checkGoal(redStone)) << blueFirst;
    EXPECT_TRUE(two.checkGoal(blueStone)) << blueFirst;
  }
}

// The walk of the real board at an analysis start, taken again over cells
// that stand as the last walk found them, answers and records as the whole
// walk: after changes between two walks that write no cell into a table
// (the ice, a stone's kind, a special drop) and after one that does.
TEST(GoalPriorityUtils, AWalkOverCellsInPlaceAnswersAsTheWholeWalk) {
  const std::string red(StoneType::RED->name());
  struct Case {
    const char* name;
    std::shared_ptr<LevelRequirement> goal;
    void (*change)(Level& real, Level& copy);
    bool answer;
  };
  const std::vector<Case> cases{
      {"nothing", goal("ice"), [](Level&, Level&) {}, true},
      {"ice", goal("ice"),
       [](Level& real, Level&) {
         real.field->getCell(1, 0)->iceLevel = 0;
         real.field->getCell(3, 2)->iceLevel = 1;
       },
       true},
      {"kind", goal("stone", red),
       [](Level& real, Level&) { real.table->putStone(2, 0, std::make_shared<GameStone>(StoneType::RED, 2, 0)); },
       true},
      {"special drop", goal("ice"),
       [](Level& real, Level&) {
         auto drops = std::make_shared<vantrel::game::stonesComponents::DropData::StoneList>();
         drops->push_back(std::make_shared<GameStone>(StoneType::RED, 0, 0));
         real.field->getCell(0, 1)->dropData =
             std::make_shared<vantrel::game::stonesComponents::DropData>(nullptr, std::move(drops));
       },
       false},
      {"cell moved", goal("ice"),
       [](Level&, Level& copy) {
         auto moved = std::make_shared<GameCell>(1, 1);
         moved->putStone(std::make_shared<GameStone>(StoneType::BLUE, 1, 1));
         copy.table->putCell(0, 0, moved);
       },
       false},
  };
  for (const Case& c : cases) {
    Level real;
    Level copy;
    for (Level* board : {&real, &copy}) board->draw({"RGBYR", "BBRGY", "YRGBR", "GRYBG"});
    real.field->getCell(1, 0)->iceLevel = 1;
    real.field->getCell(2, 2)->iceLevel = 2;
    CheckedGoals goals(real.field.get());
    GoalPriorityUtils kept(real.field.get(), copy.field.get(), &goals, nullptr, {c.goal});
    ASSERT_TRUE(kept.updateGoalOnBoard(true)) << c.name;
    c.change(real, copy);
    const bool answer = kept.updateGoalOnBoard(true);
    GoalPriorityUtils whole(real.field.get(), copy.field.get(), &goals, nullptr, {c.goal});
    EXPECT_EQ(whole.updateGoalOnBoard(), c.answer) << c.name;
    EXPECT_EQ(answer, c.answer) << c.name;
    EXPECT_EQ(kept.goalPrint(), whole.goalPrint()) << c.name;
  }
}
