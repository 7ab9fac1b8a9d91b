#pragma once
#include "foundation/Object.h"

namespace vantrel::game::unitTest::behaviorPatterns {

// The computer opponent's choice of move.
class BossAIHintManager : public foundation::Object {
 public:
  BossAIHintManager();
  ~BossAIHintManager() override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
