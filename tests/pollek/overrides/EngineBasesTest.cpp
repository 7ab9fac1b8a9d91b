// The engine operations the title's rule, panel and hero classes replace or
// read through their bases: each must be a virtual operation of the base, so
// that a title subclass bound in the injector is the one the engine calls.
// The subclasses below would not compile otherwise; the calls go through the
// base to show the title's answer is the one taken.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "vantrel/game/LevelCompleteController.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/ScoreController.h"
#include "vantrel/game/commands/UpdateMovesCountCommand.h"
#include "vantrel/game/controllers/MoveEndController.h"
#include "vantrel/game/core/controllers/bossFight/BossAIController.h"
#include "vantrel/game/core/controllers/bossFight/BossFightController.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/stoneGenerators/StoneGenerator.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/MotionMoveAction.h"
#include "vantrel/game/timeline/actions/ShuffleStartAction.h"
#include "vantrel/graphics/states/BonusState.h"

namespace {

using vantrel::game::requirements::LevelRequirement;
namespace boss = vantrel::game::core::controllers::bossFight;

// Stones, goals and score.
struct Score : vantrel::game::ScoreController {
  // The two getters answer with different numbers, so a call that reached the wrong one would fail
  // the test as surely as one that stayed in the base.
  std::int32_t getScoreColor() const override { return 1; }
  std::int32_t getScoreDestroyedIce() const override { return 2; }
};
struct Generator : vantrel::game::stoneGenerators::StoneGenerator {
  bool checkSquareNeighbours() const override { return true; }
};
// Each override counts its own calls instead of playing anything. The test calls both once through
// the base and expects the two counters to add up to 2.
struct Bonus : vantrel::graphics::states::BonusState {
  void start() override { ++started; }
  void playSoundBonusAppear() override { ++sounds; }
  int started = 0, sounds = 0;
};

// Timeline, cycle and commands.
struct Completion : vantrel::game::LevelCompleteController {
  // The two overrides share one counter that goes up on a freeze and down on an unfreeze. Two
  // freezes and one unfreeze through the base therefore leave 1, which shows that both calls
  // arrived here.
  void freezeRequirement(const LevelRequirement&) override { ++frozen; }
  void unfreezeRequirement(const LevelRequirement&) override { --frozen; }
  // The answer is fixed and neither argument is read, which is why the test can pass a null
  // counter.
  std::int32_t getCount(LevelRequirement&, vantrel::game::LevelCounter*) override { return 7; }
  int frozen = 0;
};
struct Actions : vantrel::game::timeline::ActionsFactory {
  // The null return is enough because the test drops the result and looks at the count alone. A
  // caller that wanted to run the action could not use this factory.
  std::shared_ptr<vantrel::game::timeline::BaseAction> createShuffleStartAction(const StoneList&) override {
    ++shuffles;
    return nullptr;
  }
  int shuffles = 0;
};
// This type, Motion and MovesCommand are never instantiated below. Their check happens at compile
// time: the override keyword is an error unless the base declares a matching virtual execute().
struct Shuffle : vantrel::game::timeline::actions::ShuffleStartAction {
  Shuffle() : ShuffleStartAction({}) {}
  void execute() override {}
};
struct Motion : vantrel::game::timeline::actions::MotionMoveAction {
  // The base has to be given an argument even though no object is ever made, because the
  // constructor still has to compile.
  Motion() : MotionMoveAction(nullptr) {}
  void execute() override {}
};
struct MoveEnd : vantrel::game::controllers::MoveEndController {
  std::string executeCycleEndMechanic() override { return "title"; }
};
struct MovesCommand : vantrel::game::commands::UpdateMovesCountCommand {
  void execute() override {}
};

// Boss fight and the computer opponent.
struct Fight : boss::BossFightController {
  bool isBossLevel() const override { return true; }
};
struct Opponent : boss::BossAIController {
  bool isBossLevel() const override { return true; }
  // The pointer is borrowed from goal, which the opponent owns, so it is valid for as long as the
  // opponent lives. It is never null here, since goal is created together with the object.
  LevelRequirement* currentRequirement() const override { return goal.get(); }
  std::shared_ptr<LevelRequirement> goal = std::make_shared<LevelRequirement>();
};

TEST(EngineBases, TheTitlesOverridesAreTheOperationsTheEngineCalls) {
  Score score;
  // The getters are const, so a const reference to the base is enough, and the call can reach the
  // numbers in Score through virtual dispatch alone.
  const vantrel::game::ScoreController& scores = score;
  EXPECT_EQ(scores.getScoreColor(), 1);
  EXPECT_EQ(scores.getScoreDestroyedIce(), 2);
  Generator generator;
  EXPECT_TRUE(static_cast<const vantrel::game::stoneGenerators::StoneGenerator&>(generator).checkSquareNeighbours());
  Bonus bonus;
  vantrel::graphics::states::BonusState& state = bonus;
  state.start();
  state.playSoundBonusAppear();
  EXPECT_EQ(bonus.started + bonus.sounds, 2);

  Completion completion;
  vantrel::game::LevelCompleteController& complete = completion;
  LevelRequirement goal;
  complete.freezeRequirement(goal);
  complete.freezeRequirement(goal);
  complete.unfreezeRequirement(goal);
  EXPECT_EQ(completion.frozen, 1);
  EXPECT_EQ(complete.getCount(goal, nullptr), 7);
  Actions actions;
  // The empty braces stand for an empty stone list, which the override ignores.
  static_cast<vantrel::game::timeline::ActionsFactory&>(actions).createShuffleStartAction({});
  EXPECT_EQ(actions.shuffles, 1);
  MoveEnd moveEnd;
  EXPECT_EQ(static_cast<vantrel::game::controllers::MoveEndController&>(moveEnd).executeCycleEndMechanic(), "title");

  Fight fight;
  Opponent opponent;
  EXPECT_TRUE(static_cast<const boss::BossFightController&>(fight).isBossLevel());
  const boss::BossAIController& ai = opponent;
  EXPECT_TRUE(ai.isBossLevel());
  // This compares addresses, not contents: the base must hand back the very requirement the
  // opponent holds, and an equal copy would fail.
  EXPECT_EQ(ai.currentRequirement(), opponent.goal.get());
}

}  // namespace
