#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/BossAIHintManager.h"

namespace vantrel::game::cloneField {

// Stands in for the copy's own opponent move analysis: the copy analyses
// nothing.
class BossAIHintManagerClone : public unitTest::behaviorPatterns::BossAIHintManager {
 public:
  BossAIHintManagerClone();
  ~BossAIHintManagerClone() override;
};

}  // namespace vantrel::game::cloneField
