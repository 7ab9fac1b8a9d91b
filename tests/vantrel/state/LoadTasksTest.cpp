/*
 * Runs the loading of states on a fixture whose states, views and tasks write what happens to them
 * into a journal. A test takes a mark, asks for a state, lets time pass with step and compares the
 * entries written since the mark. This covers which tasks run, how their weights make up the
 * progress, how the old state hands over to the new one, and what becomes of a load that is
 * cancelled, overtaken or stuck. Task settings and view holds are static, so they must be set
 * before the request that builds those tasks and views.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "display/errors/AbstractMethodError.h"
#include "foundation/errors/Error.h"
#include "foundation/errors/IllegalOperationError.h"
#include "host/engine/SceneObject.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/appshell/PreloaderFixture.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/LoadTasksController.h"
#include "vantrel/state/StateDO.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/StateFixture.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/loadTasks/LoadTaskEvent.h"

namespace statetest {
namespace {

using inject::reflection::classOf;
using vantrel::state::GameState;
using vantrel::state::UltimateStateLoader;

// The steps of a load that tell order apart: tasks, the view, the states.
std::vector<std::string> steps(const std::vector<std::string>& entries) {
  std::vector<std::string> out;
  // Searching backwards from position 0 can match only at the very start, so this is a prefix
  // test. Progress and setStates entries are dropped by prefix, whatever follows it;
  // view.initialize has to match in full.
  for (const auto& e : entries)
    if (e.rfind("view.progress", 0) != 0 && e.rfind("view.setStates", 0) != 0 && e != "view.initialize")
      out.push_back(e);
  return out;
}

// Handed to RecordingState::tasks, so it runs while the loader builds its list. The order of
// creation is the order in which the tasks load.
void threeTasks(UltimateStateLoader& loader) {
  loader.createTask(classOf<TestTask<1>>());
  loader.createTask(classOf<TestTask<2>>());
  loader.createTask(classOf<TestTask<3>>());
}

TEST_F(StateTest, TaskListsRunInOrderWithWeightedProgressAndTheirHandOver) {
  // On a first load there is no old state to leave, and the view ends last, after the state has
  // started.
  const std::vector<std::string> first = {"view.preStateView", "map_state.initialize", "ed.stateSwitched map_state",
                                          "map_state.show", "map_state.start", "ed.stateStarted map_state",
                                          "view.endView"};
  // On a switch the old state is hidden before the view covers the change, but unlocked and
  // stopped only behind it. The view ends before the new state is shown and started.
  const std::vector<std::string> later = {"main_menu_state.hide",  "view.preStateView",
                                          "main_menu_state.unlock", "main_menu_state.stop",
                                          "map_state.initialize",  "ed.stateSwitched map_state",
                                          "view.endView",          "map_state.show",
                                          "map_state.start",       "ed.stateStarted map_state"};
  // The flag picks which of the two hand-overs is expected; ran and progress list the loads and
  // the whole percents in order.
  struct Case {
    const char* name;
    bool firstLoad;
    TaskSettings t1, t2, t3;
    std::vector<std::string> ran;
    std::vector<int> progress;
  };
  // The fields are the weight, whether the task is needed when the list is built, whether it still
  // is at its turn, the fractions it reports while loading, and whether it is held open.
  const TaskSettings half{1, true, true, {0.5}, false};
  const TaskSettings plain{1, true, true, {}, false};
  const TaskSettings quarterOfTwo{2, true, true, {0.25}, false};
  // Leaving Task2 out when the list is built shrinks the total weight from 4 to 3: 0.5 of 3 is
  // 16.6 %, cut to 16, and 1.5 of 3 is 50 %. Dropping it only at its turn keeps the total at 4, so
  // the percents equal those of the first case.
  const Case cases[] = {
      // 0.5 of 4 is 12.5 %, 2.5 of 4 is 62.5 %: cut, not rounded.
      {"all needed", true, half, plain, quarterOfTwo, {"Task1.load", "Task2.load", "Task3.load"}, {12, 62}},
      {"second not needed when built", true, half, {1, false, true, {0.7}, false}, quarterOfTwo,
       {"Task1.load", "Task3.load"}, {16, 50}},
      // Still weighed, and done at once: it reports nothing.
      {"second no longer needed at its turn", true, half, {1, true, false, {0.7}, false}, quarterOfTwo,
       {"Task1.load", "Task3.load"}, {12, 62}},
      // The finish task weighs 0.01: 0.15 of 0.31.
      {"a switch", false, {0.3, true, true, {0.5}, false}, {1, false, true, {}, false}, {1, false, true, {}, false},
       {"Task1.load"}, {48}},
      {"nothing of its own", false, {1, false, true, {}, false}, {1, false, true, {}, false},
       {1, false, true, {}, false}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The test framework sets the fixture up once per test, so each case renews it by hand.
    // Without this a later case would find a state already running and could not be a first load.
    TearDown();
    SetUp();
    if (!c.firstLoad) request("main_menu_state");
    TestTask<1>::settings = c.t1;
    TestTask<2>::settings = c.t2;
    TestTask<3>::settings = c.t3;
    // Set after the menu's request, so that the menu loads without these tasks, and before the
    // request under test, which builds them.
    RecordingState::tasks = threeTasks;
    const auto from = mark();
    manager->manualStateRequest("map_state");
    // The hand-over of a switch waits 0.01 s for the release of resources.
    if (!c.firstLoad) {
      // The manager already names the new state as current while its start is still waiting.
      EXPECT_EQ(current(), "map_state");
      EXPECT_FALSE(manager->isStateStarted());
    }
    // Longer than the 0.01 s wait, so one step completes the hand-over.
    step(0.02f);
    std::vector<std::string> expected = {"view.startView"};
    expected.insert(expected.end(), c.ran.begin(), c.ran.end());
    const auto& handOver = c.firstLoad ? first : later;
    expected.insert(expected.end(), handOver.begin(), handOver.end());
    EXPECT_EQ(steps(since(from)), expected);
    // Compared as a whole, so a percent reported twice or skipped fails too.
    EXPECT_EQ(RecordingView::last.lock()->progress, c.progress);
    EXPECT_TRUE(manager->isStateStarted());
    EXPECT_FALSE(manager->stateLoader()->blocking());
  }
}

TEST_F(StateTest, TheBaseListLeavesOutWhatIsNotNeeded) {
  // The scenario has completed and the state needs no data or resources:
  // only the asset lock is left between the start and the finish.
  request("main_menu_state");
  // A scenario still running and server data to wait for join the list.
  scenario->hold();
  LevelState::needsServerData = true;
  const auto from = mark();
  manager->manualStateRequest("level_state");
  step(0.02f);
  EXPECT_EQ(current(), "level_state");
  EXPECT_FALSE(manager->isStateStarted());
  scenario->finish();
  // The load goes on inside finish, without a step: the request for server data is already the
  // latest entry.
  EXPECT_EQ(since(from).back(), "level_state.loadServerData");
  // The data counts as loaded only when the state announces it, so this event is what lets the
  // load finish.
  dispatchOn(*manager->currentState(), GameState::COMPLETE_LOAD_SERVER_DATA);
  step(0.02f);
  EXPECT_TRUE(manager->isStateStarted());
  const auto entries = since(from);
  EXPECT_NE(std::find(entries.begin(), entries.end(), "level_state.lock"), entries.end());
}

TEST_F(StateTest, AControllerOfTasksThatFinishInsideLoadCompletesInsideStartLoad) {
  TestTask<1>::settings = {1, true, true, {}, false};
  TestTask<2>::settings = {1, true, true, {}, false};
  auto controller = std::make_shared<vantrel::state::LoadTasksController>();
  auto a = std::make_shared<TestTask<1>>();
  auto b = std::make_shared<TestTask<2>>();
  b->finish();  // completed before its turn: skipped
  controller->addTask(a);
  controller->addTask(b);
  int completions = 0;
  controller->addEventListener("complete",
                               foundation::events::EventListener::lambda([&](foundation::events::Event&) { ++completions; }));
  // The first call runs everything through to completion. The second finds the work done and must
  // not announce it again.
  controller->startLoad();
  controller->startLoad();
  EXPECT_TRUE(controller->completed());
  EXPECT_EQ(completions, 1);
  EXPECT_DOUBLE_EQ(controller->progress(), 1);
  // A task is destroyed as soon as it completes in its turn. The skipped one had no turn, so it is
  // still untouched here and is reached only by dispose, which makes the counts 2 and 1.
  EXPECT_EQ(a->destroyed, 1);
  EXPECT_EQ(b->destroyed, 0);
  controller->dispose();  // completed tasks are destroyed again
  EXPECT_EQ(a->destroyed, 2);
  EXPECT_EQ(b->destroyed, 1);
  // A controller without tasks reads 0, neither finished nor the result of dividing by an empty
  // total.
  EXPECT_DOUBLE_EQ(vantrel::state::LoadTasksController().progress(), 0);
}

TEST_F(StateTest, ACancelOfTheCoreLoaderDuringASwitchGoesBackToTheOldState) {
  request("main_menu_state");
  auto menu = manager->currentState();
  // Changed after the menu has loaded, so that only the map's load depends on the core loader.
  core->commonReady = false;  // the common data loads with the map
  manager->manualStateRequest("map_state");
  auto map = manager->currentState();
  foundation::events::Event cancel(foundation::events::Event::CANCEL);
  core->loader()->dispatchEvent(cancel);
  step(0.02f);
  ASSERT_EQ(current(), "main_menu_state");
  // Going back builds a new menu instead of reviving the old one. The old one is still held here,
  // so the two addresses cannot be equal by chance.
  EXPECT_NE(manager->currentState(), menu);
  EXPECT_FALSE(map->initialized());
  // The new menu loads the common data again and waits for it.
  EXPECT_FALSE(manager->isStateStarted());
  // Raised before the event goes out, so that code reading the flag while it handles the
  // completion finds the data ready.
  core->commonReady = true;
  foundation::events::Event complete("complete");
  core->loader()->dispatchEvent(complete);
  step(0.02f);
  EXPECT_TRUE(manager->isStateStarted());
  // Once started, a cancel no longer reaches the manager.
  core->loader()->dispatchEvent(cancel);
  EXPECT_EQ(current(), "main_menu_state");
  EXPECT_TRUE(manager->isStateStarted());
}

TEST_F(StateTest, CallbacksAfterAGivenUpLoadReachNothing) {
  request("main_menu_state");
  // Held in the view's opening, in its cover before the switch, and in the
  // release of resources after it.
  for (int held = 0; held < 3; ++held) {
    SCOPED_TRACE(held);
    // Passes 0 and 1 each hold one step of the view. Pass 2 holds neither, so its load is left
    // standing in the short wait for the release of resources.
    RecordingView::holdStart = held == 0;
    RecordingView::holdPreState = held == 1;
    manager->manualStateRequest("map_state");
    auto map = manager->currentState();
    // Holding the view keeps it alive after the manager has dropped its load, so its stored
    // callbacks can still be fired below.
    auto view = RecordingView::last.lock();
    // The holds are static and would also stop the view of the next request, so they are lifted
    // before it.
    RecordingView::holdStart = RecordingView::holdPreState = false;
    request("level_state");
    ASSERT_EQ(current(), "level_state");
    // Fires the abandoned view's callback late. At most one is set in a pass, and in pass 2
    // neither is.
    if (view->pendingStart) view->pendingStart();
    if (view->pendingPreState) view->pendingPreState();
    // Well past the 0.01 s wait, so a timer left over from pass 2 would have fired by now.
    step(0.05f);
    EXPECT_EQ(current(), "level_state");
    EXPECT_FALSE(map->initialized());
    EXPECT_TRUE(manager->isStateStarted());
    // Returns to the menu, so that every pass switches from the same state.
    request("main_menu_state");
  }
}

TEST(AbstractOperations, ThrowTheirErrors) {
  vantrel::state::loadTasks::AbstractLoadTask task;
  EXPECT_THROW(task.needLoad(), lumen::errors::AbstractMethodError);
  EXPECT_THROW(task.percents(), lumen::errors::AbstractMethodError);
  EXPECT_THROW(task.loadInternal(), lumen::errors::AbstractMethodError);
  EXPECT_THROW(task.destroy(), lumen::errors::AbstractMethodError);
  EXPECT_EQ(task.name(), "AbstractLoadTask");
  EXPECT_FALSE(task.backgroundTask());

  GameState state;
  // The unary plus turns each lambda into a plain function pointer. Without it the two would have
  // different types, and the loop could not deduce one for the list.
  for (auto call : {+[](GameState& s) { (void)s.stateName(); }, +[](GameState& s) { (void)s.stateBounds(); }}) {
    try {
      call(state);
      ADD_FAILURE() << "no error";
    } catch (const foundation::errors::IllegalOperationError& e) {
      EXPECT_STREQ(e.what(), "Abstract Method");
    }
  }
  try {
    vantrel::state::StateManager().createLoadingViewInternal(nullptr, nullptr);
    ADD_FAILURE() << "no error";
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Overrider me");
  }
}

TEST(GameStateBase, AnimationRuleDataAndChannel) {
  auto menu = std::make_shared<MenuState>();
  auto map = std::make_shared<MapState>();
  auto otherMap = std::make_shared<MapState>();
  EXPECT_FALSE(map->getAnimation(nullptr));
  // Another object of the same class also gets no animation, so the rule goes by the kind of state
  // and not by identity.
  EXPECT_FALSE(map->getAnimation(otherMap.get()));
  EXPECT_TRUE(map->getAnimation(menu.get()));
  EXPECT_EQ(map->createStateDO()->stateData(), nullptr);
  EXPECT_EQ(map->debugChannelName(), "MapState");
  map->active(true);
  map->initialize();
  map->stop();
  EXPECT_TRUE(map->active());  // stop leaves it to the manager
  EXPECT_FALSE(map->initialized());
}

// The first load's stuck watch (25 s) on a preloader of its own.
struct StuckTimer : StateTest {
  std::unique_ptr<host::headless::HeadlessEngine> engine;
  std::shared_ptr<host::engine::SceneObject> object;
  apptest::TestPreloader* preloader = nullptr;
  void SetUp() override {
    StateTest::SetUp();
    // The engine has to exist before the scene object that carries the preloader is created.
    engine = std::make_unique<host::headless::HeadlessEngine>(host::headless::HeadlessEngine::Options{});
    object = host::engine::SceneObject::create("Preloader");
    preloader = object->addComponent<apptest::TestPreloader>();
    preloader->cancelStackCheck();  // as the game starts its first state
  }
  void TearDown() override {
    // Goes before the engine that the object lives in. The check lets TearDown run when no object
    // was made.
    if (object) object->destroy();
    object.reset();
    engine.reset();
    StateTest::TearDown();
  }
  // Advances only the preloader's clock, in half seconds: wait(24.5) makes 49 steps. The tiny
  // margin keeps a rounding error in t from adding another.
  void wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += 0.5) preloader->advanceTime(0.5f);
  }
};

TEST_F(StuckTimer, AResourceLoadThatKeepsProgressingIsNotStuck) {
  // Adds the language to the load, which then hangs on events from the core loader.
  core->needLanguage = true;
  request("level_state");
  auto* resources = core->loader();
  ASSERT_NE(resources, nullptr);
  // Four waits of 20 s make 80 s in all, far over the limit of 25 s, but each progress event
  // restarts the watch, so no single silence reaches it.
  for (int i = 0; i < 4; ++i) {
    wait(20);
    foundation::events::Event progress("progress");
    resources->dispatchEvent(progress);
  }
  EXPECT_FALSE(preloader->stuck());
  EXPECT_FALSE(manager->isStateStarted());
  foundation::events::Event complete("complete");
  resources->dispatchEvent(complete);
  step(0.02f);
  EXPECT_TRUE(manager->isStateStarted());
  EXPECT_NE(std::find(preloader->milestones.begin(), preloader->milestones.end(), "PreloaderTaskLoadLanguage"),
            preloader->milestones.end());
  // Longer than the limit on its own: once the state has started, silence no longer counts.
  wait(30);
  EXPECT_FALSE(preloader->stuck());
}

TEST_F(StuckTimer, RestartsOnEachSignOfLifeAndReportsAHang) {
  scenario->hold();
  LevelState::needsServerData = true;
  request("level_state");
  wait(20);
  scenario->finish();  // restarts the watch
  // 40 s have gone by since the request but only 20 s since the scenario finished, so the watch
  // has not run out.
  wait(20);
  EXPECT_FALSE(preloader->stuck());
  dispatchOn(*manager->currentState(), GameState::COMPLETE_LOAD_SERVER_DATA);
  step(0.02f);
  EXPECT_TRUE(manager->isStateStarted());
  wait(60);  // the first finish has stopped the watch
  EXPECT_FALSE(preloader->stuck());

  // The watch belongs to a first load, so the hang needs a fresh fixture in which no state has
  // started yet.
  TearDown();
  SetUp();
  scenario->hold();
  request("level_state");
  // The two waits bracket the limit: at 24.5 s nothing is reported, at 25.5 s the load counts as
  // stuck.
  wait(24.5);
  EXPECT_FALSE(preloader->stuck());
  wait(1);
  EXPECT_TRUE(preloader->stuck());
  EXPECT_EQ(preloader->milestones.back(), "PreloaderStackState");
}

}  // namespace
}  // namespace statetest
