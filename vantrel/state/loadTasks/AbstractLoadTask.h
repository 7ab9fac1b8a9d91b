#pragma once
#include <memory>
#include <string>

#include "foundation/Callback.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::state {
class GameState;
}

namespace vantrel::state::loadTasks {

// One weighted step of a state load.
class AbstractLoadTask : public foundation::events::EventDispatcher {
 public:
  AbstractLoadTask();
  ~AbstractLoadTask() override;

  virtual bool needLoad();
  virtual std::string name() const { return "AbstractLoadTask"; }
  // Run in the controller's sequence whatever this answers.
  virtual bool backgroundTask() const { return false; }
  virtual bool completed() const { return _completed; }
  // The task's weight in the overall progress.
  virtual double percents() const;
  virtual double progress() const { return _progress; }
  virtual void state(std::shared_ptr<GameState> value) { _state = std::move(value); }
  virtual void oldState(std::shared_ptr<GameState> value) { _oldState = std::move(value); }
  virtual void loadInternal();
  // Releases what the task listens to; safe to call more than once.
  virtual void destroy();
  virtual void dispatchProgressEvent(double progress);
  virtual void dispatchCompleteEvent();

  // Starts the task, or completes it at once when it has nothing to do.
  void load();
  // The controller gives the task up: destroy, and no callback reaches it
  // any more.
  void abandon() {
    _abandoned = true;
    destroy();
  }
  bool abandoned() const { return _abandoned; }

 protected:
  // A callback for outside parties (views, scenarios, delayed calls) that
  // reaches the task only while it exists and has not been abandoned: a
  // view may call back after the load was given up and the task freed.
  template <class T>
  foundation::Callback<void()> guarded(void (T::*method)()) {
    std::weak_ptr<T> weak = sharedFromThis<T>();
    return foundation::Callback<void()>::lambda([weak, method] {
      if (auto task = weak.lock())
        if (!task->_abandoned) ((*task).*method)();
    });
  }
  bool _abandoned = false;

  std::shared_ptr<GameState> _state;
  std::shared_ptr<GameState> _oldState;
  double _progress = 0;
  bool _completed = false;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::state::loadTasks
