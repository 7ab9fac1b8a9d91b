// The goal tests of a walk over many stones look each goal's completion up
// once, and never carry it past the walk.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vantrel/game/GameField.h"
#include "vantrel/game/GameStone.h"
#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/StoneType.h"
#include "vantrel/game/requirements/IRequirementChecker.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/unitTest/behaviorPatterns/typeCheckers/GoalPriorityUtils.h"

namespace hintstest {
namespace {

using namespace vantrel::game;
using requirements::LevelRequirement;
using unitTest::behaviorPatterns::typeCheckers::GoalPriorityUtils;

// A goal of type T is served by stones of kind T.
class KindChecker : public requirements::IRequirementChecker {
 public:
  std::string requirementType() const override { return "kind"; }
  bool isComplete(const LevelRequirement&, const LevelCounter&, bool) override { return false; }
  double progress(const LevelRequirement&, const LevelCounter&) override { return 0; }
  std::string subType(const LevelRequirement&) override { return {}; }
  // Matching is by name: the fixture sets a goal's type from StoneType::name(), so a green stone
  // serves neither goal.
  bool isStoneGoal(const LevelRequirement& goal, GameField&, const GameStone& stone, bool) override {
    return stone.getStoneType()->name() == goal.type;
  }
  bool goalCounterKey(const LevelRequirement&, std::string_view) override { return false; }
  std::int32_t count(const LevelRequirement&, const LevelCounter&) override { return 0; }
  void reset() override {}
};

// Completion and checkers by type, with the questions counted.
class Goals : public LevelCompleteController {
 public:
  // The controller gets an empty first argument; the goals under test reach GoalPriorityUtils
  // through the fixture's list instead.
  explicit Goals(GameField* board) : LevelCompleteController({}, board) {}
  // Each call counts, whatever the answer, so asked shows how often completion was looked up
  // rather than how many goals are done.
  bool isRequirementComplete(LevelRequirement& goal) override {
    ++asked;
    return complete.count(goal.type) > 0;
  }
  // A type in unchecked gets a null checker, the case of a goal that no checker handles.
  requirements::IRequirementChecker* findChecker(std::string_view type) const override {
    return unchecked.count(std::string(type)) > 0 ? nullptr : &checker;
  }
  // Mutable because findChecker is const yet hands out a non-const pointer to it.
  mutable KindChecker checker;
  std::set<std::string> complete;
  std::set<std::string> unchecked;
  int asked = 0;
};

struct Fixture {
  Fixture() : goals(&board) {
    // An empty slot first: the goals after it keep their places.
    list.push_back(nullptr);
    for (const StoneType* kind : {StoneType::RED, StoneType::BLUE}) {
      auto goal = std::make_shared<LevelRequirement>();
      goal->type = std::string(kind->name());
      list.push_back(goal);
    }
    utils = std::make_unique<GoalPriorityUtils>(nullptr, nullptr, &goals, nullptr, list);
    // Green matches no goal, and the second red asks about a goal the first one already looked up,
    // which is where a walk has to reuse its answer.
    for (const StoneType* kind : {StoneType::RED, StoneType::BLUE, StoneType::GREEN, StoneType::RED})
      stones.push_back(std::make_shared<GameStone>(kind, 0, 0));
  }
  std::vector<bool> answers() {
    std::vector<bool> out;
    for (const auto& stone : stones) out.push_back(utils->checkGoal(stone.get()));
    return out;
  }
  // The order of these members matters: goals takes the board's address and utils takes that of
  // goals, so each is built after what it points to and destroyed before it.
  GameField board;
  Goals goals;
  GoalPriorityUtils::RequirementList list;
  std::unique_ptr<GoalPriorityUtils> utils;
  std::vector<std::shared_ptr<GameStone>> stones;
};

TEST(GoalWalk, AnswersAsWithoutAWalkAskingEachGoalOnce) {
  struct Case {
    std::set<std::string> complete;
    std::set<std::string> unchecked;
  };
  // The names must equal what StoneType::name() returns, or the sets would match no goal.
  for (const Case& c : std::vector<Case>{{{}, {}}, {{"red"}, {}}, {{"red", "blue"}, {}}, {{}, {"red"}}, {{"blue"}, {"red"}}}) {
    Fixture f;
    f.goals.complete = c.complete;
    f.goals.unchecked = c.unchecked;
    // The pass without a walk comes first and is the reference; the count is then zeroed so that
    // only the walked pass is measured.
    const std::vector<bool> plain = f.answers();
    const int plainAsked = f.goals.asked;
    f.goals.asked = 0;
    std::vector<bool> walked;
    {
      GoalPriorityUtils::Walk walk(*f.utils);
      // Opened while the outer walk is live: nesting must not cause a second lookup.
      GoalPriorityUtils::Walk inner(*f.utils);
      walked = f.answers();
    }
    EXPECT_EQ(walked, plain) << c.complete.size() << " complete, " << c.unchecked.size() << " unchecked";
    // Two goals, red and blue, make two lookups for four stones, also when a goal has no checker;
    // the empty slot adds none.
    EXPECT_EQ(f.goals.asked, 2) << "was " << plainAsked << " without a walk";
  }
}

TEST(GoalWalk, AGoalCompletedAfterAWalkIsSeenByTheNext) {
  Fixture f;
  {
    GoalPriorityUtils::Walk walk(*f.utils);
    EXPECT_TRUE(f.utils->checkGoal(f.stones[0].get()));
  }
  // Changed between the two walks: an answer kept from the first would still be true below.
  f.goals.complete = {"red"};
  {
    GoalPriorityUtils::Walk walk(*f.utils);
    EXPECT_FALSE(f.utils->checkGoal(f.stones[0].get()));
  }
  // With no walk open the check must see the completion too.
  EXPECT_FALSE(f.utils->checkGoal(f.stones[0].get()));
}

}  // namespace
}  // namespace hintstest
