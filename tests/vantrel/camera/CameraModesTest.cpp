/*
 * The tests set up a board on which one window differs from the others and check which camera the
 * mode answers. Some call start() first and then change the board and ask findCamera() again,
 * which shows that a mode reads the board anew. Others draw the board, place their stones and
 * build the controller by hand, because there the starting camera is the result and start() would
 * draw and initialise in one go.
 */
#include <gtest/gtest.h>

#include <tuple>

#include "vantrel/camera/CameraFixture.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/StoneEffect.h"
#include "vantrel/game/camera/CameraRequirement.h"
#include "vantrel/game/camera/modes/ModeTriger.h"
#include "vantrel/game/stonesComponents/ClimbData.h"
#include "vantrel/game/stonesComponents/DropData.h"

namespace cameratest {
namespace {

using camera::CameraRequirement;
using camera::modes::CameraMode;
using camera::modes::ModeTriger;

// All windows hold the same stones, with no red, pink, rune or motion stone among them, so what a
// test adds decides the camera.
const std::initializer_list<std::string> TALL = {
    "GBY", "BYG", "YGB",  // camera 0 at (1, 1)
    "GBY", "BYG", "YGB",  // camera 1 at (1, 4)
    "GBY", "BYG", "YGB",  // camera 2 at (1, 7)
};

std::vector<CameraPtr> threeCameras() { return {cam(1, 1), cam(1, 4), cam(1, 7)}; }

// With feasibility on, a goal that no stone in the window can serve does not hold the camera back;
// with it off, the goal must be met.
std::shared_ptr<CameraRequirement> requirement(std::shared_ptr<requirements::LevelRequirement> goal,
                                               bool feasibility = false) {
  auto result = std::make_shared<CameraRequirement>(std::move(goal));
  result->checkFeasibility(feasibility);
  return result;
}

TEST(CameraModes, NearestCameraHoldingAStoneFirstInListOnEqualDistance) {
  struct Case {
    std::vector<std::pair<int, int>> cameras;
    int stoneX, stoneY;
    int expected;  // index, -1 none
  };
  // Windows are three rows high. Cameras at rows 2 and 4 cover rows 1-3 and 3-5, so a stone in row
  // 3 is in both, one row from each centre, and the list order decides. Row 4 lies between the
  // windows 0-2 and 6-8 of the last case.
  const Case cases[] = {
      {{{1, 2}, {1, 4}, {1, 7}}, 1, 3, 0},  // equally near to two windows
      {{{1, 4}, {1, 2}, {1, 7}}, 1, 3, 0},
      {{{1, 1}, {1, 4}, {1, 7}}, 2, 5, 1},
      {{{1, 1}, {1, 7}}, 1, 4, -1},  // in no window
  };
  for (const Case& test : cases) {
    CameraLevel level;
    std::vector<CameraPtr> list;
    for (auto [x, y] : test.cameras) list.push_back(cam(x, y));
    auto& c = *level.start(TALL, 3, 3, list);
    CameraPtr nearest = c.getMode()->findNearestCamera(*level.stone(test.stoneX, test.stoneY));
    EXPECT_EQ(nearest, test.expected < 0 ? nullptr : list[static_cast<std::size_t>(test.expected)])
        << test.stoneX << "," << test.stoneY;
    // The last case expects true as well, since -1 <= 0: a stone that no window holds is answered
    // as if it were in the current camera.
    EXPECT_EQ(c.inCurrentCamera(*level.stone(test.stoneX, test.stoneY)), test.expected <= 0);
  }
}

TEST(CameraModes, TriggerCamerasMoveOnWhenTheNextCamerasGoalsAreMet) {
  struct Case {
    const char* name;
    std::string mode;
    bool feasibility;  // on the red goal; no red stone stands in the first window
    bool moves;
  };
  // The red counter never rises here and blue rises by 1. OR is content with blue, AND waits for
  // red, and AND with feasibility drops red because no red stone is in the window.
  const Case cases[] = {
      {"OR with one goal met", CameraItem::TRIGGER_MODE_OR, false, true},
      {"AND with one goal met", CameraItem::TRIGGER_MODE_AND, false, false},
      {"AND, the other goal cannot be served here", CameraItem::TRIGGER_MODE_AND, true, true},
  };
  for (const Case& test : cases) {
    CameraLevel level;
    auto cameras = threeCameras();
    // The goals belong to the camera to be entered, not to the one being left.
    cameras[1]->triggerMode(test.mode);
    cameras[1]->requirements()->push_back(requirement(goal("red", 2, std::string(StoneType::RED->name())), test.feasibility));
    cameras[1]->requirements()->push_back(requirement(goal("blue", 1, std::string(StoneType::BLUE->name()))));
    level.counter->addCounterValue("blue", 5);  // before the snapshot: does not count
    auto& c = *level.start(TALL, 3, 3, cameras, "trigger");
    ASSERT_EQ(c.getCurrentCamera(), cameras[0]) << test.name;
    // Blue stands at 5, but its rise since the start is 0, so the board stays in all three cases.
    EXPECT_EQ(c.getMode()->findCamera() == cameras[1], false) << test.name;

    level.counter->addCounterValue("blue", 1);
    EXPECT_EQ(c.getMode()->findCamera() == cameras[1], test.moves) << test.name;
  }
}

TEST(CameraModes, TriggerCamerasWithoutGoalsAndTheLastCamera) {
  CameraLevel level;
  auto cameras = threeCameras();
  auto& c = *level.start(TALL, 3, 3, cameras, "trigger");
  // Without goals there is nothing to wait for, so the next camera is the answer at once.
  EXPECT_EQ(c.getMode()->findCamera(), cameras[1]);

  // Through a cycle end: the board moves and the camera after is prepared.
  EXPECT_TRUE(c.doExecuteCycleEnd("CASCADE_END", 0));
  EXPECT_EQ(c.executeCycleEndMechanic(), "BREAK");
  EXPECT_EQ(c.getCurrentCamera(), cameras[1]);
  c.setCurrentCamera(cameras[2]);
  // At the end of the list the mode answers the current camera, which the controller takes as no
  // move.
  EXPECT_EQ(c.getMode()->findCamera(), cameras[2]);
  EXPECT_FALSE(c.doExecuteCycleEnd("CASCADE_END", 0));
}

TEST(CameraModes, APointlessTriggerCameraIsPassedOverToTheNext) {
  CameraLevel level;
  auto cameras = threeCameras();
  // Pink stones serve the goal of the last camera; none stands anywhere.
  cameras[2]->requirements()->push_back(requirement(goal("pink", 1, std::string(StoneType::PINK->name())), true));
  auto& c = *level.start(TALL, 3, 3, cameras, "trigger");
  auto* trigger = dynamic_cast<ModeTriger*>(c.getMode());
  ASSERT_NE(trigger, nullptr);
  // Gives the mode the goals of the camera asked about below, without going through a camera
  // change.
  trigger->copyRequirementsIntoCamera(cameras[2]);
  c.setCurrentCamera(cameras[2]);
  // The last camera's next one is the first.
  EXPECT_EQ(trigger->getNextFeasibleCamera(cameras[2]), cameras[0]);
  EXPECT_EQ(trigger->getNextFeasibleCamera(cameras[1]), nullptr);  // no feasibility goal

  // The pink stone stands in the last window and can serve the goal, so the camera is worth
  // playing. Null then means that there is no reason to pass it over.
  level.stone(1, 7)->stoneType(StoneType::PINK);
  EXPECT_EQ(trigger->getNextFeasibleCamera(cameras[2]), nullptr);
}

TEST(CameraModes, TheCameraNearestToRespawnsHasMostDropArrowsTheLaterOneOnTies) {
  auto arrow = [](CameraLevel& level, int x, int y) {
    level.field->getCell(x, y)->dropData =
        std::make_shared<stonesComponents::DropData>(CellDropArrowType::REGULAR, nullptr);
  };
  CameraLevel level;
  auto cameras = threeCameras();
  auto& c = *level.start(TALL, 3, 3, cameras, "trigger");
  EXPECT_EQ(c.getMode()->getCameraNearRespawns(), cameras[2]);  // no arrows: all equal
  arrow(level, 0, 0);
  // One arrow each in windows 0 and 1 and none in 2: of the two that tie, the later camera is
  // taken.
  arrow(level, 2, 4);
  EXPECT_EQ(c.getMode()->getCameraNearRespawns(), cameras[1]);
  // Window 0 now has two arrows against one, so the count outweighs the order.
  arrow(level, 2, 0);
  EXPECT_EQ(c.getMode()->getCameraNearRespawns(), cameras[0]);
}

TEST(CameraModes, WithoutTheirTargetsRuneMotionAndClimbModesAnswerTheFirstCamera) {
  for (const char* mode : {"rune", "motion", "climb"}) {
    CameraLevel level;
    auto cameras = threeCameras();
    auto& c = *level.start(TALL, 3, 3, cameras, mode);
    // Starts away from the first camera, so that the answer cannot come from simply staying.
    c.setCurrentCamera(cameras[2]);
    EXPECT_EQ(c.getMode()->findCamera(), cameras[0]) << mode;
  }
  // Runes on the board but no escape cell.
  CameraLevel level;
  auto cameras = threeCameras();
  auto& c = *level.start(TALL, 3, 3, cameras, "rune");
  // The rune is in the last window, where the board also stands, and still the first camera is
  // answered.
  level.stone(1, 7)->stoneType(StoneType::RUNE_CLAW);
  c.setCurrentCamera(cameras[2]);
  EXPECT_EQ(c.getMode()->findCamera(), cameras[0]);
}

// Deals runes at the listed spawn cells only.
class RuneDrops : public fieldtest::FakeGenerator {
 public:
  explicit RuneDrops(fieldtest::Journal& j) : FakeGenerator(j) {}
  // Says yes for one cell alone, so the rune mode has to ask about each spawn cell and cannot take
  // the first.
  bool checkRuneIsPending(int x, int y) override { return x == 2 && y == 6; }
};

TEST(CameraModes, WithoutRunesOnTheBoardTheRuneModeFollowsTheSpawnCellThatStillDropsOne) {
  CameraLevel level;
  auto drops = std::make_shared<RuneDrops>(level.journal);
  level.injector->unmap(inject::reflection::classOf<generators::GeneratorContainer>());
  fieldtest::mapValue<generators::GeneratorContainer>(*level.injector,
                                                      std::static_pointer_cast<generators::GeneratorContainer>(drops));
  level.draw(TALL, 3, 3);
  // The cells exist once the board is drawn and must be listed before the controller starts, so
  // start() cannot be used. (0, 0) comes first but drops no rune; (2, 6) does and lies in the
  // window of camera 2.
  level.spawns->spawnCells = {level.table->cells()->getItem(0, 0), level.table->cells()->getItem(2, 6)};
  auto cameras = threeCameras();
  level.cameras->list = cameras;
  level.cameras->mode = "rune";
  level.injector->map<CameraController>().toSingleton<CameraController>();
  auto c = level.injector->getInstance<CameraController>();
  c->initialize();
  EXPECT_EQ(c->getCurrentCamera(), cameras[2]);
}

TEST(CameraModes, MotionFollowsTheLowestLineStone) {
  CameraLevel level;
  auto cameras = threeCameras();
  level.draw(TALL, 3, 3);
  // The levels are 3, 1 and 2 from top to bottom. The lowest, 1, is at (1, 4) in the window of
  // camera 1, so neither the first nor the last stone on the board is the answer.
  for (auto [x, y, stoneLevel] : {std::tuple{1, 1, 3}, std::tuple{1, 4, 1}, std::tuple{2, 7, 2}}) {
    level.stone(x, y)->stoneType(StoneType::MOTION);
    level.stone(x, y)->setLevel(stoneLevel);
  }
  level.cameras->list = cameras;
  level.cameras->mode = "motion";
  level.injector->map<CameraController>().toSingleton<CameraController>();
  auto c = level.injector->getInstance<CameraController>();
  c->initialize();
  EXPECT_EQ(c->getCurrentCamera(), cameras[1]);
}

TEST(CameraModes, AStartTargetOutsideEveryWindowStartsTheBoardOnTheFirstCamera) {
  CameraLevel level;
  level.draw(TALL, 3, 3);
  // Row 4 lies between the two windows, which cover rows 0-2 and 6-8.
  level.stone(1, 4)->stoneType(StoneType::MOTION);
  auto cameras = std::vector<CameraPtr>{cam(1, 1), cam(1, 7)};
  level.cameras->list = cameras;
  level.cameras->mode = "motion";
  // The field is put on the other camera beforehand, so the last check shows that initialize()
  // moved it.
  level.field->setCamera(cameras[1]);
  level.injector->map<CameraController>().toSingleton<CameraController>();
  auto c = level.injector->getInstance<CameraController>();
  c->initialize();
  EXPECT_EQ(c->getCurrentCamera(), cameras[0]);
  EXPECT_EQ(level.field->currentCamera(), cameras[0]);
}

// Climb cells as the climb controller maps them.
class Climbs : public controllers::ClimbController {
 public:
  // An entry is made of two cell pointers; the same cell fills both.
  void add(GameCell* cell) { _cells.emplace_back(cell, cell); }
};

TEST(CameraModes, ClimbFollowsTheClimberNearestToAnActiveExit) {
  CameraLevel level;
  auto climbs = std::make_shared<Climbs>();
  level.injector->unmap(inject::reflection::classOf<controllers::ClimbController>());
  fieldtest::mapValue<controllers::ClimbController>(*level.injector, std::static_pointer_cast<controllers::ClimbController>(climbs));
  auto cameras = threeCameras();
  level.draw(TALL, 3, 3);
  // Sets the climb data on the cell and lists the cell with the controller.
  auto mark = [&](int x, int y, int type, bool active) {
    GameCell* cell = level.field->getCell(x, y);
    cell->climb = std::make_shared<stonesComponents::ClimbData>();
    cell->climb->type = type;
    cell->climb->active = active;
    climbs->add(cell);
  };
  // The start is active and lies in the last window. The exit at (1, 0) is inactive, so it does
  // not draw the camera to the first one.
  mark(0, 8, stonesComponents::ClimbData::TYPE_START, true);
  mark(1, 0, stonesComponents::ClimbData::TYPE_END, false);
  level.cameras->list = cameras;
  level.cameras->mode = "climb";
  level.injector->map<CameraController>().toSingleton<CameraController>();
  auto c = level.injector->getInstance<CameraController>();
  c->initialize();
  // No active exit: the stone on the first active start cell.
  EXPECT_EQ(c->getCurrentCamera(), cameras[2]);

  // Marked after initialize(): the mode reads the climb cells again at each search.
  mark(2, 2, stonesComponents::ClimbData::TYPE_END, true);
  level.stone(0, 6)->effect(StoneEffect::CLIMB);
  // This climber is two rows from the exit at (2, 2). The one at (0, 6) is four rows and two
  // columns away, so the window of rows 3-5 is chosen.
  level.stone(2, 4)->effect(StoneEffect::CLIMB);
  EXPECT_EQ(c->getMode()->findCamera(), cameras[1]);
}

}  // namespace
}  // namespace cameratest
