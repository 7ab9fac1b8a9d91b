#pragma once
#include <memory>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "inject/reflection/ClassInfo.h"
#include "inject/reflection/InjectDeclare.h"

namespace inject {
class Injector;
}
namespace foundation::events {
class Event;
class IEventDispatcher;
}  // namespace foundation::events
namespace vantrel::windows::dialogManager::blocker {
class BlockerLayerBase;
}

namespace vantrel::state {

class GameState;
class LoadTasksController;
class StateManager;
namespace loadViews {
class ILoadView;
}

// Loads one state for the state manager: a start task, the state's own
// tasks and a finish task, run in order behind the loading view and a
// click blocker. A new load throws away what is left of the last one.
class UltimateStateLoader : public foundation::Object {
 public:
  UltimateStateLoader();
  ~UltimateStateLoader() override;

  virtual void startLoad(StateManager* manager, foundation::Callback<void()> onStarted,
                         std::shared_ptr<GameState> state, std::shared_ptr<GameState> oldState);
  virtual void createTask(inject::ClassRef taskClass);
  virtual void createTasks();
  // Runs in the main sequence, awaited like any other task.
  virtual void createBackgroundTask(inject::ClassRef taskClass);
  virtual void killOldTasks();
  virtual void completeLoad(foundation::events::Event& event);
  virtual void progressLoad(foundation::events::Event& event);
  virtual void centerView();
  virtual void completeAll();
  virtual void destroy();

  LoadTasksController* loadTasks() const { return _loadTasks.get(); }
  loadViews::ILoadView* view() const { return _view.get(); }
  bool blocking() const { return _clickOverlayLumen != nullptr; }

 private:
  void listen(bool on);

  std::shared_ptr<inject::Injector> _injector;
  std::shared_ptr<foundation::events::IEventDispatcher> _ed;
  std::shared_ptr<GameState> _state;
  StateManager* _manager = nullptr;
  foundation::Callback<void()> _onStartedCallback;
  std::shared_ptr<GameState> _oldState;
  std::shared_ptr<loadViews::ILoadView> _view;
  std::shared_ptr<LoadTasksController> _loadTasks;
  std::shared_ptr<LoadTasksController> _backgroundLoadTasks;
  std::shared_ptr<windows::dialogManager::blocker::BlockerLayerBase> _clickOverlayLumen;
  INJECT_DECLARE();
};

}  // namespace vantrel::state
