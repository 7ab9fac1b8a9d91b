#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

namespace vantrel::game::cloneField {

// The opponent's move choice inside the headless board copy: it never analyses.
class BossAIHintManagerClone : public unitTest::behaviorPatterns::BossAIHintManager {
 public:
  void initilize() override {}
  void updateEase(int /*multiplier*/) override {}
  void startAnalyzeCombinations() override {}
  void changePriority() override {}
  void resetPriority() override {}
};

}  // namespace vantrel::game::cloneField
