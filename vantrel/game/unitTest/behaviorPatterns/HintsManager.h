#pragma once
#include "foundation/Object.h"

namespace vantrel::game::unitTest::behaviorPatterns {

// Finds the move to suggest; the move analysis fills it in.
class HintsManager : public foundation::Object {
 public:
  HintsManager();
  ~HintsManager() override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
