#pragma once
#include "foundation/Object.h"

namespace vantrel::game::unitTest::behaviorPatterns {

// The computer opponent's choice of move.
class BossAIHintManager : public foundation::Object {
 public:
  BossAIHintManager();
  ~BossAIHintManager() override;
  // Scales the opponent's easing move checkers by the ease's multiplier.
  virtual void updateEase(int /*ai*/) {}
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
