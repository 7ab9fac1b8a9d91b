// A tall level built by the board builder: the camera controller takes the
// level's cameras and the replay text starts with the level's header.
#include <gtest/gtest.h>

#include "vantrel/ApplicationConfig.h"
#include "vantrel/builder/BuilderFixture.h"
#include "vantrel/dataSourcesObjs/CamerasDataSource.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/game/camera/CameraController.h"
#include "vantrel/game/camera/CameraItem.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/game/timeline/ReplayRecorder.h"

namespace {

using namespace buildertest;

// Plays a window of 4 x 3 cells of the drawn board.
class WindowedSource : public RowsLevelSource {
 public:
  explicit WindowedSource(std::initializer_list<std::string> rows) : RowsLevelSource(rows) {}
  int activeWidth() const override { return 4; }
  int activeHeight() const override { return 3; }
};

TEST(CameraLevel, TheBuiltBoardStandsOnTheFirstCameraAndTheReplayHasTheLevelsHeader) {
  const std::initializer_list<std::string> rows = {"????", "????", "????", "????", "????", "????", "????"};
  Wiring level(rows);
  // The level source is replaced before the build by one with the same rows and a smaller window,
  // so the board is taller than what is played.
  level.input->levelSource = std::make_shared<WindowedSource>(rows);
  using vantrel::game::camera::CameraItem;
  // A 4 x 3 window around (2, 1) begins at column 2 - 2 = 0 and row 1 - 1 = 0. The second one
  // covers rows 4 to 6, the last of the seven.
  const std::vector<std::shared_ptr<CameraItem>> cameras{std::make_shared<CameraItem>(2, 1),
                                                         std::make_shared<CameraItem>(2, 5)};
  level.input->cameras = std::make_shared<vantrel::dataSourcesObjs::CamerasDataSource>(
      "default", false, nullptr, vantrel::dataSourcesObjs::CamerasDataSource::CameraList(cameras));
  // These values come back in the replay header: 9 opens it, the version 3 is fifth and -1 closes
  // it. The 2 set by testAB() is second.
  level.input->levelForAnalytics = 9;
  level.input->loseStreak = 1;
  level.input->levelVersion = 3;
  level.input->indexByBoosters = -1;
  vantrel::ApplicationConfig::getInstance()->testAB(2);
  vantrel::domain::M3Repository::getInstance()->selectedStartBoosters = foundation::Value::map({{"makeSuper", true}});

  FieldBuilder builder;
  auto field = level.build(builder);
  auto camera = level.injector->getInstance<vantrel::game::camera::CameraController>();
  EXPECT_EQ(camera->camerasCount(), 2);
  // Compared by pointer: the controller works with the level's own camera objects, and the field
  // holds the same one.
  EXPECT_EQ(camera->getCurrentCamera(), cameras[0]);
  EXPECT_EQ(field->currentCamera(), cameras[0]);
  EXPECT_EQ(field->activeArea()->toString(), vantrel::game::selector::Area(0, 0, 4, 3).toString());
  EXPECT_EQ(vantrel::game::timeline::ReplayRecorder::getInstance()->record(), "9,2,12345,1,3,1,0,0,0,-1");

  // Both objects are shared by the whole process, so the values are reset for the tests that
  // follow. A failed EXPECT does not end the test, so these lines are still reached.
  vantrel::ApplicationConfig::getInstance()->testAB(0);
  vantrel::domain::M3Repository::getInstance()->selectedStartBoosters = foundation::Value::map();
}

}  // namespace
