#pragma once
#include "vantrel/game/timeline/GameTimeline.h"

namespace admin::unitTest {

// The timeline of a headless board copy.
class GameTimelineUnitTest : public vantrel::game::timeline::GameTimeline {
 public:
  GameTimelineUnitTest();
  ~GameTimelineUnitTest() override;
};

}  // namespace admin::unitTest
