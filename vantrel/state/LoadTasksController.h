#pragma once
#include <memory>
#include <vector>

#include "foundation/events/EventDispatcher.h"

namespace foundation::events {
class Event;
}

namespace vantrel::state {

namespace loadTasks {
class AbstractLoadTask;
}

// Runs a list of load tasks one after another and reports their weighted
// progress. A task may complete inside its own load, so the run re-enters.
class LoadTasksController : public foundation::events::EventDispatcher {
 public:
  LoadTasksController();
  ~LoadTasksController() override;

  virtual void addTask(std::shared_ptr<loadTasks::AbstractLoadTask> task);
  virtual void startLoad();
  virtual void tryStartNextTask();
  virtual double totalPecents() const;
  virtual double currentPecents() const;
  // 0 to 1; 0 when the tasks weigh nothing.
  virtual double progress() const;
  virtual bool completed() const { return _completed; }
  virtual void onTaskProgress(foundation::events::Event& event);
  virtual void onTaskComplete(foundation::events::Event& event);
  // Detaches and destroys every task; callbacks that arrive later reach none.
  virtual void dispose();

  const std::vector<std::shared_ptr<loadTasks::AbstractLoadTask>>& tasks() const { return _tasks; }

 private:
  void listen(loadTasks::AbstractLoadTask& task, bool on);

  std::vector<std::shared_ptr<loadTasks::AbstractLoadTask>> _tasks;
  bool _started = false;
  bool _completed = false;
  bool _disposed = false;
  int _currentTask = 0;
};

}  // namespace vantrel::state
