#pragma once
#include "vantrel/FieldBuilder.h"

namespace admin::unitTest {

// Builds a board without anything visible: no churn bonus, no mechanics
// preview, graphic components that are never set up (the effects
// configuration excepted, which the logic reads), and the replay recorder
// left to the level.
class FieldBuilderUnitTest : public vantrel::FieldBuilder {
 public:
  FieldBuilderUnitTest();
  ~FieldBuilderUnitTest() override;

  void tryUseWillChurnBonus(vantrel::FieldBuilderDO& builderDO) override;
  void createGraphics() override;
  void initMechanicsPreview() override;
  void initReplayRecorder(const vantrel::FieldBuilderDO& builderDO, std::int32_t seed) override;
};

}  // namespace admin::unitTest
