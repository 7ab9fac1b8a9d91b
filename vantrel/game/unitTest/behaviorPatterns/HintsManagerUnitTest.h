#pragma once
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace vantrel::game::unitTest::behaviorPatterns {

// The hints manager of a test run: the next candidate follows at once
// rather than after the pause on the tween clock.
class HintsManagerUnitTest : public HintsManager {
 public:
  HintsManagerUnitTest();
  ~HintsManagerUnitTest() override;

  void analizeNextCombination() override { analyzeAllCombinations(); }
};

}  // namespace vantrel::game::unitTest::behaviorPatterns
