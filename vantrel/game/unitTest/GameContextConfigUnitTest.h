#pragma once
#include <memory>

#include "vantrel/game/GameContextConfig.h"

namespace vantrel::game::unitTest {

// The level context of a headless board copy: a private event bus, so that
// nothing of the copy reaches the level's, and no commands at all. Hints
// and the timeline are the copy's own kinds.
class GameContextConfigUnitTest : public GameContextConfig {
 public:
  explicit GameContextConfigUnitTest(const std::shared_ptr<mvc::framework::api::IContext>& appContext);
  ~GameContextConfigUnitTest() override;

  void mapComponents() override;
  void initFieldCommands() override;
  void initOurAnalyticsCommands() override;
};

}  // namespace vantrel::game::unitTest
