#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace vantrel::game::cloneField {

// The copy's own hints manager: it analyses nothing and never takes part in
// the copy's cycle.
class HintsManagerClone : public unitTest::behaviorPatterns::HintsManager {
 public:
  HintsManagerClone();
  ~HintsManagerClone() override;

  bool doExecuteCycleEnd(const std::string& /*reason*/, int /*levelState*/) override { return false; }
  bool doExecuteCycleStart(int /*mode*/, int /*levelState*/) override { return false; }
  void executeCycleStartMechanic() override {}
  std::string internalExecuteCycleEndMechanic() override { return "NONE"; }
  bool doExecuteGameStart() override { return false; }
  void executeGameStartMechanic() override {}
  void initilize() override {}
  void destroy() override {}
  void setWeight(const WeightList& /*weights*/, int /*typeSelect*/, bool /*prioritySelect*/) override {}
  void startAnalyzeCombinations() override {}
  void stopAnalyzeCombinations() override {}
  void resetAnalizeCombinations() override {}
  void cloneField() override {}
  bool isStoneGoal(GameStone* /*stone*/) override { return false; }
};

}  // namespace vantrel::game::cloneField
