/*
 * The tests drive a CameraController built by CameraLevel: they change stones, counters and
 * timeline flags directly, then read back the current camera, the field's active area, the journal
 * and the names of the scheduled actions. A camera change passes through three calls. execute()
 * arms it and locks the field, doExecuteCycleEnd() answers whether this cycle end has camera work,
 * and executeCycleEndMechanic() carries it out and tells the cycle how to go on. Goals counts a
 * red stone as a target, so the place of the red stone decides which window the default mode
 * picks. The CameraMoveAction test stands apart and runs one action on a hand-wired factory
 * without a controller.
 */
#include <gtest/gtest.h>

#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/camera/CameraFixture.h"
#include "vantrel/game/Combination.h"
#include "vantrel/game/camera/modes/CameraMode.h"
#include "vantrel/game/data/Position.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/ExplodeCombinationsAction.h"
#include "vantrel/game/unitTest/behaviorPatterns/HintsManager.h"

namespace cameratest {
namespace {

// Three 3x3 windows stacked in a 3x9 board.
const std::initializer_list<std::string> TALL = {
    "GBY", "BYG", "YGB",  // camera 0 at (1, 1)
    "GBY", "BYG", "YGB",  // camera 1 at (1, 4)
    "GBY", "BRG", "YGB",  // camera 2 at (1, 7): the only red stone
};

// The centres lie three rows apart, the height of a window, so the windows cover rows 0-2, 3-5 and
// 6-8 and no cell belongs to two cameras.
std::vector<CameraPtr> threeCameras() { return {cam(1, 1), cam(1, 4), cam(1, 7)}; }

TEST(CameraWindow, OddAndEvenWindowsAroundTheCameraCell) {
  CameraLevel level;
  level.start({"GBYGBY", "BYGBYG", "YGBYGB", "GBYGBY"}, 3, 3, {});
  // Odd width: the camera cell is the middle column.
  auto area = level.controller->createCameraArea(2, 2);
  // The last two numbers are one past the window: a width of 3 around column 2 covers columns 1 to
  // 3 and gives 4.
  EXPECT_EQ(area->toString(), vantrel::game::selector::Area(1, 1, 4, 4).toString());

  CameraLevel even;
  even.start({"GBYGBY", "BYGBYG", "YGBYGB", "GBYGBY"}, 4, 2, {});
  // Even width: two columns left of the camera cell, one right.
  struct Case {
    int x, y;
    bool inside;
  };
  // The camera cell is (3, 1). Four columns from 3 - 2 = 1 cover 1 to 4, and two rows from 1 - 1 =
  // 0 cover 0 and 1. The cases stand on both sides of the left, right and bottom edges.
  const Case cases[] = {{0, 1, false}, {1, 1, true}, {2, 1, true}, {4, 1, true},
                        {5, 1, false}, {3, 0, true}, {3, 2, false}};
  for (const Case& c : cases) EXPECT_EQ(even.controller->checkInsideCamera(c.x, c.y, 3, 1), c.inside) << c.x << "," << c.y;
}

TEST(CameraController, ALevelWithoutCamerasGetsOneAtTheCentreAndNeverMoves) {
  CameraLevel level;
  // With an empty list the controller still has a current camera, at (5 / 2, 5 / 2) = (2, 2), but
  // it stays out of camerasCount() and of the analytics figure.
  level.start({"GBYGB", "BYGBY", "YGBYG", "GBYGB", "BYGBY"}, 5, 5, {});
  EXPECT_FALSE(level.controller->hasAnyCamera());
  EXPECT_EQ(level.controller->camerasCount(), 0);
  EXPECT_EQ(level.controller->cameraMode(), "default");
  ASSERT_TRUE(level.controller->getCurrentCamera());
  EXPECT_EQ(level.controller->getCurrentCamera()->posX(), 2);
  EXPECT_EQ(level.controller->getCurrentCamera()->posY(), 2);
  EXPECT_EQ(level.field->currentCamera(), level.controller->getCurrentCamera());
  EXPECT_EQ(vantrel::analytics::CategoryLevels::camerasCount, 0);
  EXPECT_FALSE(level.controller->needLevelPreview());
  // The recording timeline reports a running cycle by default, so this explosion would arm a level
  // that has cameras.
  level.timeline->explodeActionsExecuted = 1;
  level.controller->execute();
  EXPECT_FALSE(level.controller->armed());
  EXPECT_FALSE(level.controller->doExecuteCycleEnd("CASCADE_END", 0));
}

TEST(CameraController, HolesInTheLevelsCameraListAreSkippedAndAnUnknownModeIsDefault) {
  CameraLevel level;
  // The hole lies between two cameras, so a count of 2 shows that it was dropped and not kept as
  // an empty slot.
  level.start(TALL, 3, 3, {cam(1, 1), nullptr, cam(1, 4)}, "spiral");
  EXPECT_EQ(level.controller->camerasCount(), 2);
  EXPECT_EQ(level.controller->cameraMode(), "default");
  EXPECT_EQ(level.currentIndex(), 0);
}

TEST(CameraController, DefaultModeWalksForwardToTheWindowWithATargetAndPutsTheBoardBack) {
  CameraLevel level;
  level.start(TALL, 3, 3, threeCameras());
  EXPECT_EQ(level.currentIndex(), 0);
  EXPECT_EQ(level.field->activeArea()->toString(), vantrel::game::selector::Area(0, 0, 3, 3).toString());
  // The journal also holds what start() recorded; clearing it leaves just the entries of the one
  // search below.
  level.journal.clear();
  auto* mode = level.controller->getMode();
  EXPECT_EQ(mode->findCamera(), level.controller->getCamera(2));
  EXPECT_EQ(level.journal, (fieldtest::Journal{"resetCheckers", "resetCheckers"}));
  // Goals looks for targets in the active area, so judging another camera means shifting the
  // field's window. A search must not leave that shift behind: the board is still on camera 0
  // although camera 2 was found.
  EXPECT_EQ(level.field->currentCamera(), level.controller->getCamera(0));
  EXPECT_EQ(level.field->activeArea()->toString(), vantrel::game::selector::Area(0, 0, 3, 3).toString());

  // A target in the current window: stay.
  level.stone(1, 1)->stoneType(StoneType::RED);
  // The red stone at (1, 7) is still there, so two windows now hold a target and the current one
  // wins.
  EXPECT_EQ(mode->findCamera(), level.controller->getCamera(0));
  EXPECT_FALSE(level.controller->isNeedSwitchToNextCamera());
}

TEST(CameraController, AMoveIsArmedByAnExplosionAndMadeAtTheCascadeEnd) {
  CameraLevel level;
  // start() returns a temporary pointer; the reference stays valid because level.controller holds
  // the controller too.
  auto& c = *level.start(TALL, 3, 3, threeCameras());
  // These 4 moves belong to the first camera. After the switch 3 more are added, and the
  // controller must then report 3 and not 7.
  level.counter->addCounterValue("move_count", 4);

  c.execute();  // no explosion this frame
  EXPECT_FALSE(c.armed());
  level.timeline->explodeActionsExecuted = 1;
  level.timeline->cycle = false;
  c.execute();  // no move cycle running
  EXPECT_FALSE(c.armed());
  level.timeline->cycle = true;
  c.execute();
  EXPECT_TRUE(c.armed());
  EXPECT_TRUE(c.cameraBeChenged());
  // One entry after three execute() calls: the two that did not arm scheduled nothing. The word
  // after the action's name is its lock flag.
  EXPECT_EQ(level.timeline->scheduled, (std::vector<std::string>{"DeactivateFieldAction CAMERA"}));

  EXPECT_FALSE(c.doExecuteCycleEnd("CASCADE_END", 1));  // won: never moves
  // The same result with another cycle end reason is refused, so the camera waits for the end of
  // the cascade.
  EXPECT_FALSE(c.doExecuteCycleEnd("USER_MOVE", 0));
  EXPECT_EQ(level.timeline->scheduled.back(), "DeactivateFieldAction CAMERA");
  EXPECT_TRUE(c.doExecuteCycleEnd("CASCADE_END", -1));

  level.journal.clear();
  level.timeline->scheduled.clear();
  // The hint analysis starts afresh here, on the model's side: the hint view
  // never runs on a headless board.
  struct CountingHints : vantrel::game::unitTest::behaviorPatterns::HintsManager {
    // Counts the call in place of the real reset, so that the test can tell one reset from none or
    // several.
    void resetAnalizeCombinations() override { ++resets; }
    int resets = 0;
  };
  auto hints = std::make_shared<CountingHints>();
  vantrel::game::timeline::ActionsFactory actions;
  actions.hintsManager = hints.get();
  // The timeline's own factory is kept and put back below, because `actions` is destroyed before
  // `level` and the timeline would be left with a dangling pointer.
  auto* wired = level.timeline->factory;
  level.timeline->factory = &actions;
  // The answer steers the cycle: BREAK when the board moves to another camera, CONTINUE when
  // blockers are exploded first and the camera stays, NONE when there is nothing to do.
  EXPECT_EQ(c.executeCycleEndMechanic(), "BREAK");
  EXPECT_EQ(hints->resets, 1);
  level.timeline->factory = wired;
  EXPECT_FALSE(c.armed());
  EXPECT_FALSE(c.cameraBeChenged());
  // Camera 1 is skipped, since its window holds no red stone.
  EXPECT_EQ(level.currentIndex(), 2);
  EXPECT_EQ(level.field->currentCamera(), c.getCamera(2));
  EXPECT_EQ(vantrel::analytics::CategoryLevels::currentCamera, 2);
  // The two notices enclose the switch: whatever else it writes to the journal has to fall between
  // them.
  EXPECT_EQ(level.journal.front(), "cameraIsChanging");
  EXPECT_EQ(level.journal.back(), "cameraWasChanged");
  EXPECT_EQ(level.timeline->scheduled, (std::vector<std::string>{"ToggleHintsLayerAction", "CameraMoveAction"}));
  level.counter->addCounterValue("move_count", 3);
  EXPECT_EQ(c.getMovesCountSinceCurrentCameraWasSet(), 3);

  // Nothing more to want: the next pass settles.
  EXPECT_FALSE(c.doExecuteCycleEnd("CASCADE_END", 0));
  // The only red stone now stands in the current window, so the mode stays and no change is made.
  EXPECT_EQ(c.executeCycleEndMechanic(), "NONE");
}

TEST(CameraController, LeavingACameraThatClearsItsBlockersExplodesThemFirst) {
  CameraLevel level;
  auto cameras = threeCameras();
  // The flag sits on the camera being left, not on the one being entered.
  cameras[0]->destroyBlockers(true);
  // The blockers are N at (1, 0) and L at (1, 2), both in the first window. The red stone in the
  // last window makes the mode choose camera 2.
  auto& c = *level.start({"GNY", "BYG", "YLB", "GBY", "BYG", "YGB", "GBY", "BRG", "YGB"}, 3, 3, cameras);
  // A net of 3 must be down to 1 or less by the time the explosion is scheduled, as checked below.
  level.stone(1, 0)->netLevel = 3;

  // execute() was not called here: the question at the cycle end does not depend on the change
  // having been armed.
  EXPECT_TRUE(c.doExecuteCycleEnd("CASCADE_END", 0));
  EXPECT_EQ(c.executeCycleEndMechanic(), "CONTINUE");
  EXPECT_EQ(level.currentIndex(), 0);
  EXPECT_EQ(level.timeline->scheduled, (std::vector<std::string>{"FieldGlowAction", "ExplodeCombinationsAction"}));
  auto* explode = dynamic_cast<timeline::actions::ExplodeCombinationsAction*>(level.timeline->actions.back().get());
  ASSERT_NE(explode, nullptr);
  EXPECT_FALSE(explode->skipBonusSelector());
  ASSERT_EQ(explode->combinations().size(), 1u);
  // One combination carries both blockers: the first as its stone, the other in the horizontal
  // list. They stand in the same column, so that list is used here as a plain container and says
  // nothing about direction.
  const Combination& both = *explode->combinations().front();
  EXPECT_EQ(both.stone(), level.stone(1, 0).get());
  ASSERT_NE(both.horizontal(), nullptr);
  EXPECT_EQ(*both.horizontal(), Combination::StoneList{level.stone(1, 2).get()});
  EXPECT_EQ(both.vertical(), nullptr);
  EXPECT_TRUE(both.fromBooster());
  for (const auto& blocker : {level.stone(1, 0), level.stone(1, 2)}) {
    EXPECT_TRUE(blocker->destroyBlockers);
    EXPECT_LE(blocker->netLevel, 1);
  }

  // The blockers are gone: the next pass moves to the camera chosen before,
  // without asking the mode again.
  for (const auto& blocker : {level.stone(1, 0), level.stone(1, 2)}) {
    blocker->stoneType(StoneType::GREEN);
    blocker->netLevel = 0;
  }
  level.stone(1, 1)->stoneType(StoneType::RED);  // the mode would now stay
  // doExecuteCycleEnd() is not asked again; the controller still remembers camera 2 from the pass
  // that scheduled the explosion.
  EXPECT_EQ(c.executeCycleEndMechanic(), "BREAK");
  EXPECT_EQ(level.currentIndex(), 2);
}

TEST(CameraController, NeighboursOfTheCurrentCamera) {
  CameraLevel level;
  auto& c = *level.start(TALL, 3, 3, threeCameras());
  EXPECT_EQ(c.getPreviousCamera(), nullptr);
  ASSERT_TRUE(c.getNextCameras());
  // The result is a pointer to a list of every camera after the current one. At the last camera it
  // is null and not an empty list, so test it before use.
  EXPECT_EQ(*c.getNextCameras(), (CameraController::CameraList{c.getCamera(1), c.getCamera(2)}));
  c.setCurrentCamera(c.getCamera(2));
  EXPECT_EQ(c.getPreviousCamera(), c.getCamera(1));
  EXPECT_EQ(c.getNextCameras(), nullptr);
  EXPECT_EQ(c.getCamera(3), nullptr);
  // The index in the text counts from zero: the second of three cameras prints as #1/3.
  EXPECT_EQ(c._dbgCameraString(c.getCamera(1).get()), "[Camera #1/3 (1,4)]");
  // A camera from outside the list is accepted. It reports index 0 like the first listed camera,
  // but has no neighbours on either side.
  c.setCurrentCamera(cam(0, 0));
  EXPECT_EQ(c.getCurrentCameraIndex(), 0);
  EXPECT_EQ(c.getPreviousCamera(), nullptr);
  EXPECT_EQ(c.getNextCameras(), nullptr);
}

TEST(CameraController, PreviewListsShowARepeatedRunOnce) {
  struct Case {
    std::vector<std::pair<int, int>> cameras;
    std::vector<std::pair<int, int>> preview;
  };
  // In the first case cameras 3 to 5 stand where 0 to 2 stand, so the first half is the whole
  // preview. Positions are compared, not objects, because each cam() call makes a new one.
  const Case cases[] = {
      {{{1, 1}, {1, 4}, {1, 7}, {1, 1}, {1, 4}, {1, 7}}, {{1, 1}, {1, 4}, {1, 7}}},
      {{{1, 1}, {1, 4}, {1, 1}, {1, 4}}, {{1, 1}, {1, 4}}},
      {{{1, 1}, {1, 4}, {1, 7}}, {{1, 1}, {1, 4}, {1, 7}}},
      {{{1, 4}, {1, 4}}, {{1, 4}}},
  };
  for (const Case& test : cases) {
    // Each case needs its own level, because start() maps the controller as a singleton in that
    // level's injector.
    CameraLevel level;
    std::vector<CameraPtr> list;
    for (auto [x, y] : test.cameras) list.push_back(cam(x, y));
    auto& c = *level.start(TALL, 3, 3, list);
    std::vector<std::pair<int, int>> preview;
    for (const CameraPtr& camera : c.getPreviewCamerasList()) preview.emplace_back(camera->posX(), camera->posY());
    EXPECT_EQ(preview, test.preview) << test.cameras.size() << " cameras";
    // An index just outside either end gives null.
    EXPECT_EQ(c.getPreviewCamera(-1), nullptr);
    EXPECT_EQ(c.getPreviewCamera(c.getPreviewCamerasCount()), nullptr);
    EXPECT_EQ(c.getLastPreviewCamera(), c.getPreviewCamerasList().back());
  }
}

TEST(CameraController, AManualPreviewTakesTheFirstCameraAtEachPosition) {
  CameraLevel level;
  using vantrel::game::data::Position;
  // start() fills in just the list and the mode of this data source, so the preview settings made
  // here survive it.
  level.cameras->manualPreview = std::make_shared<vantrel::dataSourcesObjs::CamerasDataSource::PositionList>(
      vantrel::dataSourcesObjs::CamerasDataSource::PositionList{
          std::make_shared<Position>(1, 7), std::make_shared<Position>(5, 5), std::make_shared<Position>(1, 1)});
  level.cameras->levelPreview = true;
  auto list = std::vector<CameraPtr>{cam(1, 1), cam(1, 7), cam(1, 1)};
  auto& c = *level.start(TALL, 3, 3, list);
  EXPECT_TRUE(c.needLevelPreview());
  // The manual order is kept: (1, 7) gives list[1], (5, 5) has no camera and is dropped, and (1,
  // 1) gives list[0]. The comparison is by pointer, so list[2] at the same position would fail.
  EXPECT_EQ(c.getPreviewCamerasList(), (CameraController::CameraList{list[1], list[0]}));
}

}  // namespace
}  // namespace cameratest

#include "foundation/events/Event.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/CameraMoveAction.h"
#include "vantrel/game/timeline/actions/view/CameraMoveStartAction.h"

namespace cameratest {
namespace {

TEST(CameraMoveAction, GlidesForOneAndAHalfSecondsThenExplodesWhatTheNewWindowShows) {
  RecordingTimeline timeline;
  timeline::ActionsFactory factory;
  factory.timeline = &timeline;
  auto move = factory.init(std::make_shared<timeline::actions::CameraMoveAction>());
  EXPECT_FALSE(move->isView());
  EXPECT_TRUE(move->lockCycle());
  move->execute();
  // The start has no delay and so no suffix. The end and the explosion wait the 1.5 seconds that
  // the start action is given as its move time.
  EXPECT_EQ(timeline.scheduled, (std::vector<std::string>{"CameraMoveStartAction", "CameraMoveEndAction @1.500000",
                                                          "ExplodeAfterCameraAction @1.500000"}));
  auto* start = dynamic_cast<timeline::actions::view::CameraMoveStartAction*>(timeline.actions.front().get());
  ASSERT_NE(start, nullptr);
  EXPECT_FLOAT_EQ(start->moveTime(), 1.5f);
  EXPECT_TRUE(start->isView());

  // The glide's start and end are heard on the level's dispatcher.
  foundation::events::EventDispatcher dispatcher;
  factory.ed = &dispatcher;
  std::vector<std::string> heard;
  auto listener = foundation::events::EventListener::lambda([&](foundation::events::Event& e) { heard.push_back(e.type()); });
  dispatcher.addEventListener("cameraMoveAnimationStart", listener);
  dispatcher.addEventListener("cameraMoveAnimationComplete", listener);
  // The recording timeline plays nothing, so the start and end actions are wired to the factory
  // and run by hand. The third, the explosion, is left alone.
  for (std::size_t i = 0; i < 2; ++i) factory.init(std::dynamic_pointer_cast<timeline::BaseAction>(timeline.actions[i]))->execute();
  EXPECT_EQ(heard, (std::vector<std::string>{"cameraMoveAnimationStart", "cameraMoveAnimationComplete"}));
  // The listener writes into `heard`, which is destroyed before the dispatcher, so it is taken off
  // first.
  dispatcher.removeEventListener("cameraMoveAnimationStart", listener);
  dispatcher.removeEventListener("cameraMoveAnimationComplete", listener);
}

}  // namespace
}  // namespace cameratest

#include "inject/reflection/ClassRegistry.h"
#include "vantrel/game/camera/modes/ModeClimb.h"
#include "vantrel/game/camera/modes/ModeDefault.h"
#include "vantrel/game/camera/modes/ModeMotion.h"
#include "vantrel/game/camera/modes/ModeRune.h"
#include "vantrel/game/camera/modes/ModeTriger.h"

namespace cameratest {
namespace {

// The names used in these tests are default, trigger, rune, motion and climb. A mode added to the
// controller must raise this number.
TEST(CameraModes, TheControllerKnowsFiveModes) { EXPECT_EQ(CameraController::CAMERA_MODES().size(), 5u); }

}  // namespace
}  // namespace cameratest
