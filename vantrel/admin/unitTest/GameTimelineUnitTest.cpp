#include "vantrel/admin/unitTest/GameTimelineUnitTest.h"

#include "inject/reflection/ClassBuilder.h"

namespace admin::unitTest {

GameTimelineUnitTest::GameTimelineUnitTest() = default;
GameTimelineUnitTest::~GameTimelineUnitTest() = default;

INJECT_EXTERNAL_CLASS(GameTimelineUnitTest, "com.tramlo.admin.unitTest.GameTimelineUnitTest", "com.tramlo.vantrel.game.timeline.GameTimeline", nullptr)
    .ctor<>();

}  // namespace admin::unitTest
