// A state manager of its own on a plain injector: recording states, tasks
// and a loading view whose steps can be held, on a tween clock the test
// advances.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/Injector.h"
#include "vantrel/app/GameInitScenario.h"
#include "vantrel/app/Repository.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/M3StateManager.h"
#include "vantrel/state/loadTasks/AbstractLoadTask.h"
#include "vantrel/state/loadViews/ILoadView.h"
#include "support/RecordingDialogManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace statetest {

// Everything that happened, in order.
std::vector<std::string>& journal();
void note(const std::string& what);

// A view that records its steps; held steps keep their callback until the
// test releases it.
class RecordingView : public foundation::Object, public vantrel::state::loadViews::ILoadView {
 public:
  static inline bool holdStart = false;
  static inline bool holdPreState = false;
  static inline bool holdEnd = false;
  static inline std::weak_ptr<RecordingView> last;

  void manager(vantrel::state::StateManager* value) override { managerSet = value != nullptr; }
  void progressVisible(bool value) override { note(std::string("view.progressVisible=") + (value ? "1" : "0")); }
  void initialize() override { note("view.initialize"); }
  void setStates(std::shared_ptr<vantrel::state::GameState> oldState,
                 std::shared_ptr<vantrel::state::GameState> newState) override;
  void updateProgress(int value) override {
    progress.push_back(value);
    note("view.progress=" + std::to_string(value));
  }
  bool checkNeedHelp(vantrel::state::GameState*) override { return false; }
  void resize() override { ++resizes; }
  void startView(Done done) override { step("view.startView", holdStart, done, pendingStart); }
  void preStateView(Done done) override { step("view.preStateView", holdPreState, done, pendingPreState); }
  void endView(Done done) override { step("view.endView", holdEnd, done, pendingEnd); }
  void killView() override { note("view.killView"); }

  std::vector<int> progress;
  int resizes = 0;
  bool managerSet = false;
  Done pendingStart, pendingPreState, pendingEnd;

 private:
  static void step(const char* name, bool hold, const Done& done, Done& pending) {
    note(name);
    if (hold)
      pending = done;
    else if (done)
      done();
  }
};

// The scenario, complete unless a test says otherwise.
class TestScenario : public vantrel::app::GameInitScenario {
 public:
  TestScenario() { _completed = true; }
  void hold() { _completed = false; }
  void finish() {
    _completed = true;
    foundation::events::Event event(COMPLETE);
    dispatchEvent(event);
  }
};

// A state that records its life. Every class below has its own settings.
class RecordingState : public vantrel::state::GameState {
 public:
  std::string stateName() const override { return name(); }
  virtual std::string name() const = 0;
  void initialize() override {
    GameState::initialize();
    note(name() + ".initialize");
  }
  void start() override {
    GameState::start();
    note(name() + ".start");
  }
  void stop() override {
    GameState::stop();
    note(name() + ".stop");
  }
  void show() override {
    note(name() + ".show");
    GameState::show();
  }
  void hide() override {
    note(name() + ".hide");
    GameState::hide();
  }
  void lockStateAssets() override { note(name() + ".lock"); }
  void unlockStateAssets() override { note(name() + ".unlock"); }
  bool needLoadServerData() override { return serverData(); }
  void loadServerData() override { note(name() + ".loadServerData"); }
  void createLoadTasks(vantrel::state::UltimateStateLoader& loader) override;
  // A test sets the tasks of every state: none means the base list.
  static inline std::function<void(vantrel::state::UltimateStateLoader&)> tasks;
  virtual bool serverData() const { return false; }
};

class MenuState : public RecordingState {
 public:
  std::string name() const override { return "main_menu_state"; }
};
class MapState : public RecordingState {
 public:
  std::string name() const override { return "map_state"; }
};
class TreeState : public RecordingState {
 public:
  std::string name() const override { return "tree_state"; }
};
class LevelState : public RecordingState {
 public:
  std::string name() const override { return "level_state"; }
  static inline bool needsServerData = false;
  bool serverData() const override { return needsServerData; }
  // Back to where the player came from, or the default state.
  bool onEscapeButtonClicked() override;
};

// A task with settings by slot: its weight, whether it is needed when the
// list is built and when its turn comes, the progress it reports, and
// whether it completes at once or waits for the test.
struct TaskSettings {
  double weight = 1;
  bool neededAtBuild = true;
  bool neededAtTurn = true;
  std::vector<double> progress;
  bool hold = false;
};

template <int N>
class TestTask : public vantrel::state::loadTasks::AbstractLoadTask {
 public:
  static inline TaskSettings settings;
  static inline std::weak_ptr<TestTask> last;
  static inline int built = 0;
  TestTask() { ++built; }
  std::string name() const override { return "Task" + std::to_string(N); }
  bool needLoad() override { return _asked++ == 0 ? settings.neededAtBuild : settings.neededAtTurn; }
  double percents() const override { return settings.weight; }
  void loadInternal() override {
    note(name() + ".load");
    last = sharedFromThis<TestTask>();
    for (double p : settings.progress) dispatchProgressEvent(p);
    if (!settings.hold) dispatchCompleteEvent();
  }
  void destroy() override { ++destroyed; }
  void report(double p) { dispatchProgressEvent(p); }
  void finish() { dispatchCompleteEvent(); }
  int destroyed = 0;

 private:
  int _asked = 0;
};

class TestStateManager : public vantrel::state::M3StateManager {
 public:
  static inline std::string defaultState;
  // A title's views for the switches after the first; none: recording views.
  static inline std::function<std::shared_ptr<vantrel::state::loadViews::ILoadView>()> switchView;
  std::shared_ptr<vantrel::state::loadViews::ILoadView> createLoadingViewInternal(
      const std::shared_ptr<vantrel::state::GameState>& oldState,
      const std::shared_ptr<vantrel::state::GameState>&) override {
    if (oldState && switchView) return switchView();
    auto view = std::make_shared<RecordingView>();
    RecordingView::last = view;
    return view;
  }
  std::string getDefaultStateName() const override { return defaultState; }
};

// The catalogue, with the language and the common data in unless a test
// says otherwise; its loader is started and reports only what the test
// dispatches on it.
class TestCoreLoader : public vantrel::loader::CoreLoader {
 public:
  bool needLanguage = false;
  bool commonReady = true;
  bool isNeedLoadLanguage() override { return needLanguage; }
  void loadLanguage() override { note("core.loadLanguage"); }
  bool commonCoreReady() const override { return commonReady; }
  void loadCommonData() override { note("core.loadCommonData"); }
};

struct StateTest : ::testing::Test {
  lumen::animation::Juggler juggler;
  std::shared_ptr<inject::Injector> injector;
  std::shared_ptr<foundation::events::EventDispatcher> ed;
  std::shared_ptr<testsupport::RecordingDialogManager> dialogs;
  std::shared_ptr<TestScenario> scenario;
  std::shared_ptr<TestCoreLoader> core;
  std::shared_ptr<TestStateManager> manager;

  void SetUp() override;
  void TearDown() override;
  // The tween clock.
  void step(float seconds, int frames = 1) {
    for (int i = 0; i < frames; ++i) juggler.advanceTime(seconds);
  }
  // Requests and lets the delayed steps run.
  void request(const std::string& name, std::shared_ptr<vantrel::state::GameStateData> data = nullptr) {
    manager->manualStateRequest(name, std::move(data));
    step(0.02f);
  }
  void dispatchOn(foundation::events::IEventDispatcher& target, const std::string& type, const std::string& id = "");
  // The journal since the mark, and a mark.
  std::size_t mark() const { return journal().size(); }
  std::vector<std::string> since(std::size_t from) const {
    return std::vector<std::string>(journal().begin() + static_cast<long>(from), journal().end());
  }
  std::string current() const { return manager->currentState() ? manager->currentState()->stateName() : "none"; }
};

}  // namespace statetest
