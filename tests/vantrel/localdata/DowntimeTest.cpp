/*
 * Checks how DowntimeController reacts when the player does nothing: it marks the game inactive
 * after enough idle time and offers a dialog on the map. Time passes only when idle() advances the
 * juggler, and touch() sends an event through the stage to end the idle spell. The controller
 * reads the current state from the state manager and asks a recording dialog manager to open
 * windows, so a test can inspect the requests. SetUp puts the juggler, stage and state in place
 * before the controller is created and initialised.
 */
#include <gtest/gtest.h>

#include "display/animation/Juggler.h"
#include "display/display/Stage.h"
#include "display/events/TouchEvent.h"
#include "host/headless/HeadlessEngine.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/domain/DowntimeController.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/windows/WindowParams.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

using vantrel::domain::DowntimeController;

namespace {

// A state with a name and a running flag the test sets.
struct NamedState : vantrel::state::GameState {
  std::string name;
  std::string stateName() const override { return name; }
  // Writes the base class's flag directly, so a state can pass for running or loading without
  // going through a real load.
  void running(bool value) { _initialized = value; }
};

class Downtime : public ::testing::Test {
 protected:
  void SetUp() override {
    lumen::animation::Juggler::setCurrent(&juggler);
    repository = vantrel::domain::M3Repository::getInstance();
    repository->setStage(&stage);
    state->name = "map_state";
    state->running(true);
    states->currentState(state);
    controller = std::make_unique<DowntimeController>(&dialogs, &tutorial);
    controller->initialise(states.get());
  }
  // The controller goes first, while the juggler, stage and managers it works with still exist.
  // The friends flag is shared between tests and one of them raises it, so it is lowered here;
  // destroying the singletons drops the repository that SetUp fetched.
  void TearDown() override {
    controller.reset();
    vantrel::services::SocialApi::friends() = false;
    repository->setStage(nullptr);
    vantrel::domain::SingletonManager::getInstance()->destroyAllSingletons();
    lumen::animation::Juggler::setCurrent(nullptr);
  }
  // Half-second steps are exact in binary, so idle(14.5f) makes exactly 29 steps with no drift
  // near the 15-second limit. Other lengths round up: 0.7 would advance a full second.
  void idle(float seconds) {
    for (float t = 0; t < seconds; t += 0.5f) juggler.advanceTime(0.5f);
  }
  void touch() {
    lumen::events::TouchEvent event(lumen::events::TouchEvent::TOUCH);
    stage.dispatchEvent(&event);
  }

  // Members are built in this order and destroyed in reverse, so the engine exists before the
  // stage and outlives it.
  host::headless::HeadlessEngine engine;  // the stage needs a back-end
  lumen::animation::Juggler juggler;
  lumen::display::Stage stage;
  vantrel::domain::M3Repository* repository = nullptr;
  testsupport::RecordingDialogManager dialogs;
  vantrel::tutorial::ITutorialManager tutorial;
  std::shared_ptr<vantrel::state::StateManager> states = std::make_shared<vantrel::state::StateManager>();
  std::shared_ptr<NamedState> state = std::make_shared<NamedState>();
  std::unique_ptr<DowntimeController> controller;
};

TEST_F(Downtime, FifteenIdleSecondsInARunningStateMakeTheGameInactiveUntilATouch) {
  EXPECT_EQ(DowntimeController::instance, controller.get());
  idle(14.5f);
  EXPECT_TRUE(controller->isGameActive());
  // The idle time adds up over both calls: 14.5 + 0.5 reaches 15, and the limit itself already
  // counts as inactive.
  idle(0.5f);
  EXPECT_FALSE(controller->isGameActive());
  touch();
  EXPECT_TRUE(controller->isGameActive());
  EXPECT_EQ(controller->timeMap(), 0);

  state->running(false);  // a state loading counts no idle time
  // Twice the limit, so the game would be inactive by now if the time were counted.
  idle(30);
  EXPECT_TRUE(controller->isGameActive());
}

TEST_F(Downtime, TheMapIdleDialogOpensOnlyWhenNothingElseIsShown) {
  tutorial.tutorialStarted = true;
  EXPECT_FALSE(controller->available());
  tutorial.tutorialStarted = false;
  EXPECT_TRUE(controller->available());
  // Called directly instead of waiting for the map timer. A call that finds nothing to show must
  // also leave the controller available, or later offers would be blocked.
  controller->timerMapHandler();  // no related game, no friends: nothing to show
  EXPECT_TRUE(dialogs.requests.empty());
  EXPECT_TRUE(controller->available());
  vantrel::services::SocialApi::friends() = true;
  controller->timerMapHandler();
  ASSERT_EQ(dialogs.requests.size(), 1u);
  EXPECT_EQ(dialogs.requests[0].name, "FriendsInviteTemplate");
  EXPECT_TRUE(dialogs.requests[0].top);
  EXPECT_FALSE(controller->available());  // one at a time
  controller->timerMapHandler();
  EXPECT_EQ(dialogs.requests.size(), 1u);
  auto params = std::dynamic_pointer_cast<vantrel::windows::FriendsInviteWindowParams>(dialogs.requests[0].params);
  ASSERT_TRUE(params && params->callback);
  // Running the callback passed with the window is what frees the controller for the next dialog;
  // until then further handler calls add no request.
  params->callback();
  EXPECT_TRUE(controller->available());
  // Just the name changes: the state still runs and no dialog is open, so the refusal comes from
  // not being on the map.
  state->name = "level_state";
  EXPECT_FALSE(controller->available());
}

}  // namespace
