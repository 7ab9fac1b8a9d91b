#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace vantrel::game::unitTest::behaviorPatterns {

// The hints manager of a headless board copy.
class HintsManagerUnitTest : public HintsManager {
 public:
  HintsManagerUnitTest();
  ~HintsManagerUnitTest() override;
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
