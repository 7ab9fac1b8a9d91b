/*
 * Drives the state manager through requests, reloads, returns to the last state, cancelled loads
 * and errors, and checks the outcome by current state, journal and log. A load normally runs to
 * its end inside request(), which also advances the tween clock. To look at a load half done, a
 * test sets a hold flag on RecordingView, makes the request and later calls the stored callback or
 * starts something else. Events sent with dispatchOn do not move the clock, so a step follows
 * where the switch has to finish.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "foundation/MemoryLog.h"
#include "foundation/errors/Error.h"
#include "foundation/errors/IllegalOperationError.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/IStateEventProxyProcessor.h"
#include "vantrel/state/StateDO.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateEventProxy.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/StateFixture.h"

namespace statetest {
namespace {

using vantrel::state::GameStateData;
using vantrel::state::StateEvent;

// Searches the log from a line count taken earlier, so older messages do not match. The start is
// capped at the current size: with from = 10 and 4 lines the range is empty and the result is
// false.
bool logged(std::size_t from, const std::string& text) {
  const auto& lines = foundation::MemoryLog::instance().lines();
  return std::any_of(lines.begin() + static_cast<long>(std::min(from, lines.size())), lines.end(),
                     [&](const std::string& l) { return l.find(text) != std::string::npos; });
}

TEST_F(StateTest, TheFirstRequestShowsTheStateWithoutLastStateSwitchedThenStarted) {
  auto data = std::make_shared<GameStateData>();
  data->showStarsHint = true;
  request("map_state", data);
  ASSERT_EQ(current(), "map_state");
  EXPECT_EQ(manager->currentState()->data(), data);
  EXPECT_TRUE(manager->currentState()->active());
  EXPECT_TRUE(manager->isStateStarted());
  EXPECT_FALSE(manager->hasLastState());
  EXPECT_EQ(manager->oldState(), nullptr);
  // A copy, so the iterators stay valid whatever is noted later. The second search begins at the
  // switched entry, which makes it a check of order: a started entry before it would not count.
  const auto j = journal();
  const auto switched = std::find(j.begin(), j.end(), "ed.stateSwitched map_state");
  ASSERT_NE(switched, j.end());
  EXPECT_NE(std::find(switched, j.end(), "ed.stateStarted map_state"), j.end());
  EXPECT_EQ(vantrel::app::Repository::getInstance()->currentStateName(), "map_state");
}

// The last state is kept as an id with its data, not as a living object. Going back therefore
// builds a new instance around the same data pointer, and the state just left becomes the last
// one: map, level, map, level.
TEST_F(StateTest, LastStateGoesBackWithItsDataAndForthAgain) {
  auto mapData = std::make_shared<GameStateData>();
  request("map_state", mapData);
  auto map = manager->currentState();
  request("level_state");
  EXPECT_FALSE(map->active());
  ASSERT_TRUE(manager->hasLastState());
  EXPECT_EQ(manager->lastState()->stateId(), "map_state");

  dispatchOn(*manager->currentState(), StateEvent::REQUEST_LAST_STATE);
  // Same length as the step in request(), which a bare dispatch does not make.
  step(0.02f);
  ASSERT_EQ(current(), "map_state");
  EXPECT_NE(manager->currentState(), map);  // a new instance
  EXPECT_EQ(manager->currentState()->data(), mapData);
  EXPECT_EQ(manager->lastState()->stateId(), "level_state");

  dispatchOn(*manager->currentState(), StateEvent::REQUEST_LAST_STATE);
  step(0.02f);
  EXPECT_EQ(current(), "level_state");
}

TEST_F(StateTest, AReloadLoadsANewInstanceAndKeepsTheLastState) {
  request("map_state");
  request("level_state");
  auto level = manager->currentState();
  // Stops the load at preStateView, after the new instance has become current but before the
  // switch, so that both level instances can be examined.
  RecordingView::holdPreState = true;
  dispatchOn(*level, StateEvent::REQUEST_RELOAD_STATE, "level_state");
  // Until the finish task switches, the level being reloaded stays active.
  EXPECT_TRUE(level->active());
  EXPECT_NE(manager->currentState(), level);
  EXPECT_EQ(manager->lastState()->stateId(), "map_state");
  // Releases the held step; the load goes on from there. The last state is still map_state
  // afterwards, as a reload does not record the level as its own predecessor.
  RecordingView::last.lock()->pendingPreState();
  step(0.02f);
  EXPECT_FALSE(level->active());
  EXPECT_FALSE(level->initialized());
  EXPECT_EQ(current(), "level_state");
  EXPECT_EQ(manager->lastState()->stateId(), "map_state");
}

TEST_F(StateTest, UnknownAndRunningStates) {
  request("map_state");
  auto map = manager->currentState();
  // Baselines for the dialog count and the log, since only the changes made by the next request
  // matter.
  const int closed = dialogs->closed;
  const auto log = foundation::MemoryLog::instance().lines().size();
  request("granny_state");
  EXPECT_TRUE(logged(log, "no state for:granny_state"));
  EXPECT_EQ(manager->currentState(), map);
  EXPECT_TRUE(map->active());
  EXPECT_FALSE(manager->hasLastState());
  EXPECT_EQ(dialogs->closed, closed + 1);  // closed all the same

  // Asking for the running state is logged but not refused: a new instance replaces the old one,
  // which ends up uninitialized.
  request("map_state");
  EXPECT_TRUE(logged(log, "State is running"));
  EXPECT_EQ(current(), "map_state");
  EXPECT_NE(manager->currentState(), map);
  EXPECT_FALSE(map->initialized());
}

TEST_F(StateTest, EverySwitchClosesAllDialogsAndLetsThemShowAgain) {
  int closed = dialogs->closed;
  // The repeated level_state covers a request for the state already running, which must close
  // dialogs just as often. From a count of n the four rounds end at n + 8.
  for (const char* name : {"main_menu_state", "map_state", "level_state", "level_state"}) {
    SCOPED_TRACE(name);
    // Switched off in each round, so that finding it on again proves this switch did it.
    dialogs->showEnabled(false);
    request(name);
    // Once on the request, once at the switch.
    EXPECT_EQ(dialogs->closed, closed + 2);
    EXPECT_TRUE(dialogs->showEnabled());
    closed = dialogs->closed;
  }
}

TEST_F(StateTest, ARequestDuringALoadStopsTheShownStateAndNeverStartsTheLoadingOne) {
  request("main_menu_state");
  auto menu = manager->currentState();
  RecordingView::holdStart = true;
  // Called directly instead of through request(), so the clock stands still and the load stays
  // held in startView.
  manager->manualStateRequest("map_state");
  auto map = manager->currentState();
  // Locking keeps the first view and its stored callback alive after the manager has dropped it
  // and last points to the next view.
  auto firstView = RecordingView::last.lock();
  EXPECT_EQ(manager->getState("main_menu_state"), menu);  // the old state during the load

  const auto from = mark();
  // The flag is static, so it must be cleared before the next request or the second view would be
  // held too.
  RecordingView::holdStart = false;
  request("level_state");
  EXPECT_TRUE(menu->initialized() == false);
  const auto after = since(from);
  // The earlier view is zeroed and killed before the next one is made.
  const auto killed = std::find(after.begin(), after.end(), "view.killView");
  ASSERT_NE(killed, after.end());
  EXPECT_EQ(*(killed - 1), "view.progress=0");
  // The abandoned map_state is what the new view gets as its old state, although it was never
  // initialized or started.
  EXPECT_LT(killed - after.begin(), std::find(after.begin(), after.end(), "view.setStates map_state -> level_state") -
                                         after.begin());
  // Counted over the whole journal, so that the first, held load is covered as well.
  for (const char* step : {"map_state.initialize", "map_state.start", "map_state.stop"})
    EXPECT_EQ(std::count(journal().begin(), journal().end(), step), 0) << step;
  EXPECT_EQ(std::count(after.begin(), after.end(), "main_menu_state.stop"), 1);
  EXPECT_EQ(current(), "level_state");
  EXPECT_EQ(manager->getState("main_menu_state"), nullptr);
  // The abandoned view's callback reaches nothing.
  firstView->pendingStart();
  EXPECT_EQ(current(), "level_state");
  EXPECT_FALSE(map->initialized());
}

TEST_F(StateTest, ACancelledLoadRequestsTheOldStateOrTheDefault) {
  struct Case {
    const char* name;
    bool withOld;
    std::string defaultState;
    std::string expected;
  };
  const Case cases[] = {
      {"old state again", true, "", "main_menu_state"},
      {"no old state: the default", false, "main_menu_state", "main_menu_state"},
      {"no old state, no default", false, "", "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp before the body and runs TearDown after it, so each row
    // first tears down and then sets up to keep the calls paired.
    TearDown();
    SetUp();
    // Has to come after SetUp, which clears the default state.
    TestStateManager::defaultState = c.defaultState;
    if (c.withOld) request("main_menu_state");
    // Null in the rows without an old state.
    auto old = manager->currentState();
    RecordingView::holdStart = true;
    manager->manualStateRequest("map_state");
    // Only the load to be cancelled is held; the one that the cancel requests must run through.
    RecordingView::holdStart = false;
    foundation::events::Event cancel(foundation::events::Event::CANCEL);
    const auto log = foundation::MemoryLog::instance().lines().size();
    manager->onStateLoadCancel(cancel);
    step(0.02f);
    EXPECT_EQ(current(), c.expected);
    if (c.expected != "none") {
      // Even the return to the old state makes a new instance; the one shown before the load is
      // not revived.
      EXPECT_NE(manager->currentState(), old);
      EXPECT_TRUE(manager->isStateStarted());
    } else {
      EXPECT_TRUE(logged(log, "no state for:"));
    }
  }
}

TEST_F(StateTest, AProcessorThatTakesARequestHidesItFromTheManager) {
  struct Taker : vantrel::state::IStateEventProxyProcessor {
    std::vector<std::string> seen;
    bool processStateEvent(StateEvent& event, vantrel::state::StateEventProxy&) override {
      seen.push_back(event.stateId());
      // True takes the request, so the manager never acts on level_state; false lets map_state
      // through. Both ids are in seen, because the processor is asked before the outcome is known.
      return event.stateId() == "level_state";
    }
  };
  auto taker = std::make_shared<Taker>();
  manager->eventProxy()->addProcessor(taker);
  request("level_state");
  EXPECT_EQ(current(), "none");
  request("map_state");
  EXPECT_EQ(current(), "map_state");
  EXPECT_EQ(taker->seen, (std::vector<std::string>{"level_state", "map_state"}));
  manager->eventProxy()->removeProcessor();
}

TEST_F(StateTest, NoLastStateIsAProgrammingErrorThatTheBackKeyNeverReaches) {
  request("level_state");
  try {
    // The error is thrown inside the dispatch and reaches the caller, so it can be caught here.
    // The raw event is what fails; requestLastState() checks first and returns false.
    dispatchOn(*manager->currentState(), StateEvent::REQUEST_LAST_STATE);
    ADD_FAILURE() << "no error";
  } catch (const foundation::errors::IllegalOperationError& e) {
    EXPECT_STREQ(e.what(), "There is no last state to return to");
  }
  // The player's way back on the first state asks for nothing.
  EXPECT_TRUE(manager->currentState()->onEscapeButtonClicked());
  step(0.02f);
  EXPECT_EQ(current(), "level_state");
  EXPECT_FALSE(manager->currentState()->requestLastState());
  // Once a state has been left, the same key goes back.
  request("map_state");
  EXPECT_TRUE(manager->currentState()->requestLastState());
  step(0.02f);
  EXPECT_EQ(current(), "level_state");
}

TEST_F(StateTest, AReloadWithNothingShownIsAnError) {
  try {
    // Sent on the manager itself, as there is no current state to send it on.
    dispatchOn(*manager, StateEvent::REQUEST_RELOAD_STATE, "map_state");
    ADD_FAILURE() << "no error";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "requestReloadState currentState == null");
  }
}

TEST_F(StateTest, AResizeDuringALoadReCentresTheViewWithoutResizingTheState) {
  request("main_menu_state");
  RecordingView::holdStart = true;
  manager->manualStateRequest("map_state");
  int resized = 0;
  // Kept in a variable because the same listener is needed again to remove it. It refers to the
  // local counter and so must be gone before the test returns.
  auto count = foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++resized; });
  ed->addEventListener(StateEvent::STATE_RESIZED, count);
  manager->resize(false);
  EXPECT_EQ(RecordingView::last.lock()->resizes, 1);
  EXPECT_EQ(resized, 1);
  ed->removeEventListener(StateEvent::STATE_RESIZED, count);
}

// A plain TEST: these records need neither injector nor manager.
TEST(StateRecords, DefaultsCloneAndNames) {
  GameStateData data;
  EXPECT_EQ(data.replaySeed, -1);
  EXPECT_FALSE(data.showStarsHint);
  EXPECT_FALSE(data.reload);
  EXPECT_EQ(data.location, nullptr);
  auto shared = std::make_shared<GameStateData>();
  StateEvent event(StateEvent::REQUEST_STATE, "map_state", shared);
  auto copy = std::dynamic_pointer_cast<StateEvent>(event.clone());
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->type(), "request_state");
  EXPECT_EQ(copy->stateId(), "map_state");
  // The clone shares the data object with the original instead of copying it.
  EXPECT_EQ(copy->stateData(), shared);
  EXPECT_FALSE(copy->bubbles());
  EXPECT_FALSE(copy->cancelable());
}

}  // namespace
}  // namespace statetest
