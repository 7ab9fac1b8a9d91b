#pragma once
#include <memory>
#include <vector>

#include "inject/reflection/InjectDeclare.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace vantrel::game::core::controllers::bossFight {
class BossAIController;
}
namespace vantrel::game::generators {
class RandomGenerator;
}

namespace vantrel::game::unitTest::behaviorPatterns {

class TestData;

// The computer opponent's choice of move: the move analysis run on the
// level's board copy (shared with the level's hints manager), ranked by the
// opponent's goals, weighted from the boss settings' test block and drawn
// from the level's seeded stream, so a replay repeats it. Its analysis is
// started only by the opponent's move action, never by the move cycle.
class BossAIHintManager : public HintsManager {
 public:
  static const std::vector<int>& BOSS_PRIORITY_TYPES();
  static const std::vector<int>& EASE_PRIORITY_TYPES();
  static constexpr int MULTIPLIER = 3;

  BossAIHintManager();
  ~BossAIHintManager() override;

  bool doExecuteCycleEnd(const std::string& /*reason*/, int /*levelState*/) override { return false; }
  bool doExecuteCycleStart(int /*mode*/, int /*levelState*/) override { return false; }
  bool doExecuteGameStart() override { return false; }

  // Only on a level with an opponent.
  void initilize() override;
  // Stops its analysis (the builder belongs to the level's hints manager)
  // and answers a move action still waiting, which then lets go of itself.
  void destroy() override;
  bool disposing() const { return _disposing; }
  // Takes the level's hints manager's builder: both analyses share the copy.
  void cloneField() override;
  RequirementList getRequirements() const override;
  bool availableAnalize() override { return true; }
  void addChecker(const CheckerPtr& checker, int queuePosition) override;
  // The arguments are ignored: mode, priority flag and weights come from
  // the test block (every weight 1.0 without one).
  void setWeight(const WeightList& weights, int typeSelect, bool prioritySelect) override;
  // Always answered with "combination_analize_complete", with no move when
  // the analysis cannot start, so that the opponent's turn ends.
  void startAnalyzeCombinations() override;
  void finishAnalyzeCombinations() override;
  // The pause between candidates on the level's timeline too: the frame
  // the opponent moves at must not depend on the length of display frames.
  void analizeNextCombination() override;
  int getRandomCombinationIndex(int max) override;
  void changePriority() override;
  void resetPriority() override;
  // Scales the opponent's random behaviour by the ease's multiplier, once a level.
  virtual void updateEase(int multiplier);

  // The weight (percent × 1000) of a behaviour type's checker; 0 when none.
  int weight(int type) const;
  // Its weight from the test block; 0 when it has none.
  int percent(int type) const;

 protected:
  core::controllers::bossFight::BossAIController* _bossAIController = nullptr;
  HintsManager* _hintsManager = nullptr;
  generators::RandomGenerator* _random = nullptr;

 protected:
  // The level's timeline, which stands still while a trial move plays.
  double clockSeconds() const override;

 private:
  INJECT_DECLARE();

  // The test block, its defaults where the level gives none.
  std::shared_ptr<TestData> testData();

  bool _bossChangePriority = false;
  bool _easeChangePriority = false;
  int _finished = 0;
  bool _disposing = false;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
