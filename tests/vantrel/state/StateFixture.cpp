/*
 * Builds the world that the state tests run in and writes what happens there to one shared
 * journal. SetUp clears the static settings, maps the test doubles into a new injector, lets that
 * injector create the state manager, then starts it and registers four states with it. Listeners
 * on the shared dispatcher add the manager's switch and start events to the same journal as the
 * views, states and tasks, so a test can check order across all of them. TearDown undoes this from
 * the manager outwards. The registrations at the end describe the test classes to reflection,
 * through which they are looked up and constructed.
 */
#include "vantrel/state/StateFixture.h"

#include "display/tween/Tween.h"
#include "foundation/events/Event.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/DowntimeController.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateEventProxy.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/loadTasks/LoadShowComix.h"

namespace statetest {

using inject::reflection::classOf;

// The list is created on the first call and handed out by reference, so entries added later show
// up in it. A test that keeps iterators across further steps should copy it first.
std::vector<std::string>& journal() {
  static std::vector<std::string> entries;
  return entries;
}
void note(const std::string& what) { journal().push_back(what); }

void RecordingView::setStates(std::shared_ptr<vantrel::state::GameState> oldState,
                              std::shared_ptr<vantrel::state::GameState> newState) {
  // The first load has no old state and is written as "view.setStates none -> map_state". The new
  // state is dereferenced unchecked, so it must not be null.
  note("view.setStates " + (oldState ? oldState->stateName() : std::string("none")) + " -> " + newState->stateName());
}

void RecordingState::createLoadTasks(vantrel::state::UltimateStateLoader& loader) {
  // An empty function counts as false, which leads to the base list. The setting is static and so
  // applies to all recording states at once.
  if (tasks)
    tasks(loader);
  else
    GameState::createLoadTasks(loader);
}

bool LevelState::onEscapeButtonClicked() {
  // The result is dropped: the key counts as handled even when requestLastState returns false
  // because there is nowhere to go back to.
  requestLastState();
  return true;
}

void StateTest::SetUp() {
  tween::Tween::destroy();
  lumen::animation::Juggler::setCurrent(&juggler);
  // Static settings outlive the fixture object, so values left by an earlier test are cleared
  // here. TestTask::built is not among them; count from a value read beforehand.
  journal().clear();
  RecordingView::holdStart = RecordingView::holdPreState = RecordingView::holdEnd = false;
  RecordingState::tasks = nullptr;
  LevelState::needsServerData = false;
  TestStateManager::defaultState.clear();
  TestStateManager::switchView = nullptr;
  TestTask<1>::settings = {};
  TestTask<2>::settings = {};
  TestTask<3>::settings = {};
  vantrel::state::loadTasks::LoadShowComix::shownComixes().clear();

  vantrel::domain::M3Repository::getInstance();
  injector = std::make_shared<inject::Injector>();
  ed = std::make_shared<foundation::events::EventDispatcher>();
  scenario = std::make_shared<TestScenario>();
  injector->map(classOf<inject::Injector>()).toValue(foundation::Value(injector));
  injector->map(classOf<foundation::events::IEventDispatcher>()).toValue(foundation::Value(ed));
  injector->map(classOf<vantrel::app::GameInitScenario>()).toValue(foundation::Value(scenario));
  core = std::make_shared<TestCoreLoader>();
  injector->map(classOf<vantrel::loader::CoreLoaderBase>()).toValue(foundation::Value(core));
  injector->map(classOf<vantrel::windows::dialogManager::DialogManager>())
      .toSingleton(classOf<testsupport::RecordingDialogManager>());
  injector->map(classOf<vantrel::sound::SoundManager>()).toSingleton(classOf<vantrel::sound::SoundManager>());
  injector->map(classOf<vantrel::domain::DowntimeController>())
      .toSingleton(classOf<vantrel::domain::DowntimeController>());
  injector->map(classOf<vantrel::state::StateManager>()).toSingleton(classOf<TestStateManager>());
  dialogs = std::dynamic_pointer_cast<testsupport::RecordingDialogManager>(
      injector->getInstance<vantrel::windows::dialogManager::DialogManager>());
  manager = std::dynamic_pointer_cast<TestStateManager>(injector->getInstance<vantrel::state::StateManager>());
  // A failed cast leaves SetUp here, so the lines below can use manager unchecked.
  ASSERT_TRUE(manager);
  vantrel::app::Repository::getInstance()->stateManager(manager);
  manager->start(std::make_shared<vantrel::state::StateEventProxy>());
  // Each id must equal the name() of its class, since tests compare the requested id with
  // stateName().
  manager->addState(classOf<MenuState>(), "main_menu_state");
  manager->addState(classOf<MapState>(), "map_state");
  manager->addState(classOf<LevelState>(), "level_state");
  manager->addState(classOf<TreeState>(), "tree_state");
  for (const char* type : {vantrel::state::StateEvent::STATE_SWITCHED, vantrel::state::StateEvent::STATE_STARTED})
    ed->addEventListener(type, foundation::events::EventListener::lambda([](foundation::events::Event& e) {
                           // The cast relies on both of these event types being dispatched as
                           // StateEvent.
                           note("ed." + e.type() + " " + static_cast<vantrel::state::StateEvent&>(e).stateId());
                         }));
}

void StateTest::TearDown() {
  // The repository is a singleton that outlives the test, so it lets go of the manager before the
  // manager is disposed.
  vantrel::app::Repository::getInstance()->stateManager(nullptr);
  manager->dispose();
  manager.reset();
  dialogs.reset();
  injector->teardown();
  injector.reset();
  core->destroy();
  core.reset();
  tween::Tween::destroy();
  // The juggler is a member of the fixture and dies with it, so it must not stay current.
  lumen::animation::Juggler::setCurrent(nullptr);
  // The function may capture locals of the test that has just ended.
  RecordingState::tasks = nullptr;
}

void StateTest::dispatchOn(foundation::events::IEventDispatcher& target, const std::string& type,
                           const std::string& id) {
  vantrel::state::StateEvent event(type, id);
  target.dispatchEvent(event);
}

namespace {
constexpr const char* STATE = "com.tramlo.vantrel.state.GameState";
constexpr const char* TASK = "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask";
}  // namespace

// No constructor is registered because name() is pure virtual; the concrete states below each have
// one.
INJECT_EXTERNAL_CLASS(RecordingState, "statetest.RecordingState", STATE, nullptr);
INJECT_EXTERNAL_CLASS(MenuState, "statetest.MenuState", "statetest.RecordingState", nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(MapState, "statetest.MapState", "statetest.RecordingState", nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(TreeState, "statetest.TreeState", "statetest.RecordingState", nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(LevelState, "statetest.LevelState", "statetest.RecordingState", nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(RecordingView, "statetest.RecordingView", nullptr, nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(TestTask<1>, "statetest.Task1", TASK, nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(TestTask<2>, "statetest.Task2", TASK, nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(TestTask<3>, "statetest.Task3", TASK, nullptr).ctor<>();
INJECT_EXTERNAL_CLASS(TestStateManager, "statetest.TestStateManager", "com.tramlo.vantrel.state.M3StateManager",
                      nullptr)
    .ctor<>();

}  // namespace statetest
