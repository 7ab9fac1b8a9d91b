/*
 * Works through queued load tasks in the order they were added, one at a time. startLoad opens the
 * run; a task's COMPLETE event then reaches onTaskComplete, which lets the task go and moves on
 * through tryStartNextTask. When the list is used up, the controller sends a COMPLETE of its own.
 * The steps share _currentTask, the index of the task in hand.
 */
#include "vantrel/state/LoadTasksController.h"

#include "foundation/Cc.h"
#include "foundation/events/Listening.h"
#include "vantrel/state/loadTasks/AbstractLoadTask.h"
#include "vantrel/state/loadTasks/LoadTaskEvent.h"

namespace vantrel::state {

using loadTasks::AbstractLoadTask;
using loadTasks::LoadTaskEvent;

namespace {
constexpr const char* CHANNEL = "LoadTasksController";
}

LoadTasksController::LoadTasksController() = default;
LoadTasksController::~LoadTasksController() = default;

void LoadTasksController::addTask(std::shared_ptr<AbstractLoadTask> task) { _tasks.push_back(std::move(task)); }

void LoadTasksController::startLoad() {
  if (_started) return;
  _started = true;
  Cc::logch(CHANNEL, "started");
  // Starts one short, because tryStartNextTask increments before it reads the list.
  _currentTask = -1;
  tryStartNextTask();
}

void LoadTasksController::listen(AbstractLoadTask& task, bool on) {
  foundation::events::setListening(&task, LoadTaskEvent::COMPLETE, on, this, &LoadTasksController::onTaskComplete);
  foundation::events::setListening(&task, LoadTaskEvent::PROGRESS, on, this, &LoadTasksController::onTaskProgress);
}

void LoadTasksController::tryStartNextTask() {
  if (_disposed) return;
  // Whoever listens to the completion may drop the controller.
  auto keep = sharedFromThis<LoadTasksController>();
  // The cast to int matters for an empty list: -1 < -1 is false and the run completes at once,
  // where an unsigned size minus one would wrap.
  if (_currentTask < static_cast<int>(_tasks.size()) - 1) {
    ++_currentTask;
    // Holds a share of the task, since dispose may empty the list while load is running.
    std::shared_ptr<AbstractLoadTask> task = _tasks[static_cast<std::size_t>(_currentTask)];
    Cc::logch(CHANNEL, "Try start", task->name());
    if (task->completed()) {
      Cc::logch(CHANNEL, "Skipped", task->name());
      tryStartNextTask();
      return;
    }
    Cc::logch(CHANNEL, "Started", task->name());
    // Must come before load, or a COMPLETE sent from inside it would be missed.
    listen(*task, true);
    task->load();
    return;
  }
  _completed = true;
  LoadTaskEvent event(LoadTaskEvent::COMPLETE, nullptr);
  dispatchEvent(event);
}

double LoadTasksController::totalPecents() const {
  double total = 0;
  for (const auto& task : _tasks) total += task->percents();
  return total;
}

double LoadTasksController::currentPecents() const {
  double current = 0;
  // Weights 30 and 70 at progress 1 and 0.5 give 65 of 100, so progress answers 0.65.
  for (const auto& task : _tasks) current += task->percents() * task->progress();
  return current;
}

double LoadTasksController::progress() const {
  const double total = totalPecents();
  return total == 0 ? 0 : currentPecents() / total;
}

void LoadTasksController::onTaskProgress(foundation::events::Event& event) { dispatchEvent(event); }

void LoadTasksController::onTaskComplete(foundation::events::Event& event) {
  std::shared_ptr<AbstractLoadTask> task = static_cast<LoadTaskEvent&>(event).task;
  if (!task) return;
  auto keep = sharedFromThis<LoadTasksController>();
  Cc::logch(CHANNEL, "completeLoad", task->name());
  listen(*task, false);
  task->destroy();
  tryStartNextTask();
}

void LoadTasksController::dispose() {
  _disposed = true;
  // The list may be walked by a task completing inside this call.
  auto tasks = std::move(_tasks);
  // A moved-from vector is not promised to be empty.
  _tasks.clear();
  for (const auto& task : tasks) {
    listen(*task, false);
    task->abandon();
  }
}

}  // namespace vantrel::state
