/*
 * Gives load steps their common life: load() resets the progress fields and asks needLoad(), then
 * either starts loadInternal() or completes at once. Subclasses report back through the two
 * dispatch methods, which wrap the task in a LoadTaskEvent for its listeners.
 */
#include "vantrel/state/loadTasks/AbstractLoadTask.h"

#include "display/errors/AbstractMethodError.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/state/GameState.h"
#include "vantrel/state/loadTasks/LoadTaskEvent.h"

namespace vantrel::state::loadTasks {

LoadTaskEvent::LoadTaskEvent(std::string type, std::shared_ptr<AbstractLoadTask> task_)
    : Event(std::move(type), false, false), task(std::move(task_)) {}
LoadTaskEvent::~LoadTaskEvent() = default;
std::shared_ptr<foundation::events::Event> LoadTaskEvent::clone() const {
  return std::make_shared<LoadTaskEvent>(type(), task);
}

AbstractLoadTask::AbstractLoadTask() = default;
AbstractLoadTask::~AbstractLoadTask() = default;

bool AbstractLoadTask::needLoad() { throw lumen::errors::AbstractMethodError(); }
double AbstractLoadTask::percents() const { throw lumen::errors::AbstractMethodError(); }
void AbstractLoadTask::loadInternal() { throw lumen::errors::AbstractMethodError(); }
void AbstractLoadTask::destroy() { throw lumen::errors::AbstractMethodError(); }

// The event holds a shared pointer to the task, so the task must itself be owned by a shared_ptr.
void AbstractLoadTask::dispatchProgressEvent(double progress) {
  _progress = progress;
  LoadTaskEvent event(LoadTaskEvent::PROGRESS, sharedFromThis<AbstractLoadTask>());
  dispatchEvent(event);
}

// Both fields are set before the dispatch, so a listener that reads completed() or progress()
// already sees true and 1.
void AbstractLoadTask::dispatchCompleteEvent() {
  _completed = true;
  _progress = 1;
  LoadTaskEvent event(LoadTaskEvent::COMPLETE, sharedFromThis<AbstractLoadTask>());
  dispatchEvent(event);
}

// A step with nothing to do sends COMPLETE inside this call, so listeners must be attached before
// it.
void AbstractLoadTask::load() {
  _progress = 0;
  _completed = false;
  if (needLoad())
    loadInternal();
  else
    dispatchCompleteEvent();
}

INJECT_CLASS(AbstractLoadTask, "com.tramlo.vantrel.state.loadTasks.AbstractLoadTask",
             "foundation.events.EventDispatcher", nullptr)
    .ctor<>();

}  // namespace vantrel::state::loadTasks
