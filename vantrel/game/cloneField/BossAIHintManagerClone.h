#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

namespace vantrel::game::cloneField {

// The opponent's move choice inside the headless board copy: it never
// analyses, and never sets up, or it would build a copy inside the copy.
class BossAIHintManagerClone : public unitTest::behaviorPatterns::BossAIHintManager {
 public:
  bool doExecuteCycleEnd(const std::string& /*reason*/, int /*levelState*/) override { return false; }
  bool doExecuteCycleStart(int /*mode*/, int /*levelState*/) override { return false; }
  void executeCycleStartMechanic() override {}
  std::string internalExecuteCycleEndMechanic() override { return "NONE"; }
  bool doExecuteGameStart() override { return false; }
  void executeGameStartMechanic() override {}
  void initilize() override {}
  void destroy() override {}
  void cloneField() override {}
  void setWeight(const WeightList& /*weights*/, int /*typeSelect*/, bool /*prioritySelect*/) override {}
  void startAnalyzeCombinations() override {}
  void stopAnalyzeCombinations() override {}
  void resetAnalizeCombinations() override {}
  void updateEase(int /*multiplier*/) override {}
  void changePriority() override {}
  void resetPriority() override {}
  bool isStoneGoal(GameStone* /*stone*/) override { return false; }
};

}  // namespace vantrel::game::cloneField
