/*
 * Runs a state machine in which four LifecycleTransition objects do the moves. The public
 * initialize, suspend, resume and destroy calls only enter their transition, which calls back into
 * setCurrentState and dispatchEvent here. Before handlers are stored in the transition itself,
 * while when and after handlers become event listeners on _dispatcher. Suspend and destroy are
 * reversed, so what was registered last is told first.
 */
#include "mvc/framework/impl/Lifecycle.h"

#include "foundation/events/EventDispatcher.h"
#include "mvc/framework/api/LifecycleError.h"
#include "mvc/framework/api/LifecycleEvent.h"
#include "mvc/framework/api/LifecycleState.h"
#include "mvc/framework/impl/LifecycleTransition.h"
#include "mvc/framework/impl/SyncLifecycleListener.h"

namespace mvc::framework::impl {

using api::LifecycleEvent;
using api::LifecycleState;

Lifecycle::Lifecycle(foundation::Object* target) : _state(LifecycleState::UNINITIALIZED), _target(target) {
  // When the target dispatches events itself, listeners added on it directly hear lifecycle events
  // too. Otherwise the lifecycle creates a dispatcher of its own, so _dispatcher is not null after
  // this block.
  _dispatcher = dynamic_cast<foundation::events::EventDispatcher*>(target);
  if (!_dispatcher) {
    _ownDispatcher = std::make_unique<foundation::events::EventDispatcher>(this);
    _dispatcher = _ownDispatcher.get();
  }

  // The transition's name is its pre event, and that name is what callbacks receive as their
  // second argument.
  _initialize = std::make_unique<LifecycleTransition>(LifecycleEvent::PRE_INITIALIZE, this);
  _initialize->fromStates({LifecycleState::UNINITIALIZED})
      .toStates(LifecycleState::INITIALIZING, LifecycleState::ACTIVE)
      .withEvents(LifecycleEvent::PRE_INITIALIZE, LifecycleEvent::INITIALIZE, LifecycleEvent::POST_INITIALIZE);

  _suspend = std::make_unique<LifecycleTransition>(LifecycleEvent::PRE_SUSPEND, this);
  _suspend->fromStates({LifecycleState::ACTIVE})
      .toStates(LifecycleState::SUSPENDING, LifecycleState::SUSPENDED)
      .withEvents(LifecycleEvent::PRE_SUSPEND, LifecycleEvent::SUSPEND, LifecycleEvent::POST_SUSPEND)
      .inReverse();

  _resume = std::make_unique<LifecycleTransition>(LifecycleEvent::PRE_RESUME, this);
  _resume->fromStates({LifecycleState::SUSPENDED})
      .toStates(LifecycleState::RESUMING, LifecycleState::ACTIVE)
      .withEvents(LifecycleEvent::PRE_RESUME, LifecycleEvent::RESUME, LifecycleEvent::POST_RESUME);

  _destroy = std::make_unique<LifecycleTransition>(LifecycleEvent::PRE_DESTROY, this);
  // UNINITIALIZED is not a source state, so destroying a lifecycle that never started is reported
  // as an invalid transition.
  _destroy->fromStates({LifecycleState::SUSPENDED, LifecycleState::ACTIVE})
      .toStates(LifecycleState::DESTROYING, LifecycleState::DESTROYED)
      .withEvents(LifecycleEvent::PRE_DESTROY, LifecycleEvent::DESTROY, LifecycleEvent::POST_DESTROY)
      .inReverse();
}

Lifecycle::~Lifecycle() = default;

bool Lifecycle::uninitialized() const { return _state == LifecycleState::UNINITIALIZED; }
bool Lifecycle::initialized() const {
  // True for each state past INITIALIZING, so also while suspending and after destruction, not
  // just when ACTIVE.
  return _state != LifecycleState::UNINITIALIZED && _state != LifecycleState::INITIALIZING;
}
bool Lifecycle::active() const { return _state == LifecycleState::ACTIVE; }
bool Lifecycle::suspended() const { return _state == LifecycleState::SUSPENDED; }
bool Lifecycle::destroyed() const { return _state == LifecycleState::DESTROYED; }

void Lifecycle::initialize(const api::LifecycleCallback& callback) { _initialize->enter(callback); }
void Lifecycle::suspend(const api::LifecycleCallback& callback) { _suspend->enter(callback); }
void Lifecycle::resume(const api::LifecycleCallback& callback) { _resume->enter(callback); }
void Lifecycle::destroy(const api::LifecycleCallback& callback) { _destroy->enter(callback); }

Lifecycle& Lifecycle::beforeInitializing(const api::Handler& handler) {
  // The before handlers are copied when their dispatch starts, so one added by a running before
  // handler would miss its turn; whenInitializing still accepts INITIALIZING because its event
  // follows those handlers. If an ERROR listener exists, reportError returns and the handler is
  // still added.
  if (!uninitialized()) reportError(api::LifecycleError::LATE_HANDLER_ERROR_MESSAGE);
  _initialize->addBeforeHandler(handler);
  return *this;
}

Lifecycle& Lifecycle::whenInitializing(const api::Handler& handler) {
  if (initialized()) reportError(api::LifecycleError::LATE_HANDLER_ERROR_MESSAGE);
  addSyncListener(LifecycleEvent::INITIALIZE, handler, true);
  return *this;
}

Lifecycle& Lifecycle::afterInitializing(const api::Handler& handler) {
  if (initialized()) reportError(api::LifecycleError::LATE_HANDLER_ERROR_MESSAGE);
  addSyncListener(LifecycleEvent::POST_INITIALIZE, handler, true);
  return *this;
}

Lifecycle& Lifecycle::beforeSuspending(const api::Handler& handler) {
  _suspend->addBeforeHandler(handler);
  return *this;
}

Lifecycle& Lifecycle::whenSuspending(const api::Handler& handler) {
  // Suspending can happen many times, so the listener stays; the initialize and destroy listeners
  // are registered with once set.
  addSyncListener(LifecycleEvent::SUSPEND, handler, false);
  return *this;
}

Lifecycle& Lifecycle::afterSuspending(const api::Handler& handler) {
  addSyncListener(LifecycleEvent::POST_SUSPEND, handler, false);
  return *this;
}

Lifecycle& Lifecycle::beforeResuming(const api::Handler& handler) {
  _resume->addBeforeHandler(handler);
  return *this;
}

Lifecycle& Lifecycle::whenResuming(const api::Handler& handler) {
  addSyncListener(LifecycleEvent::RESUME, handler, false);
  return *this;
}

Lifecycle& Lifecycle::afterResuming(const api::Handler& handler) {
  addSyncListener(LifecycleEvent::POST_RESUME, handler, false);
  return *this;
}

Lifecycle& Lifecycle::beforeDestroying(const api::Handler& handler) {
  _destroy->addBeforeHandler(handler);
  return *this;
}

Lifecycle& Lifecycle::whenDestroying(const api::Handler& handler) {
  addSyncListener(LifecycleEvent::DESTROY, handler, true);
  return *this;
}

Lifecycle& Lifecycle::afterDestroying(const api::Handler& handler) {
  addSyncListener(LifecycleEvent::POST_DESTROY, handler, true);
  return *this;
}

void Lifecycle::addSyncListener(const std::string& type, const api::Handler& handler, bool once) {
  addEventListener(type, SyncLifecycleListener::create(once, handler), false, 0);
}

void Lifecycle::addEventListener(const std::string& type, const foundation::events::EventListener& listener,
                                 bool useCapture, int priority, bool useWeakReference) {
  // Only priority 0 is replaced; an explicit priority is kept even for a reversed type. The first
  // such listener gets 0, the next 1, the next 2, and higher priorities run first, so three
  // handlers run as third, second, first. The counter is shared by all reversed types and is not
  // reset.
  if (priority == 0) {
    auto it = _reversedEventTypes.find(type);
    if (it != _reversedEventTypes.end() && it->second) priority = _reversePriority++;
  }
  _dispatcher->addEventListener(type, listener, useCapture, priority, useWeakReference);
}

void Lifecycle::removeEventListener(const std::string& type, const foundation::events::EventListener& listener,
                                    bool useCapture) {
  _dispatcher->removeEventListener(type, listener, useCapture);
}

bool Lifecycle::dispatchEvent(foundation::events::Event& event) { return _dispatcher->dispatchEvent(event); }

bool Lifecycle::hasEventListener(const std::string& type) const { return _dispatcher->hasEventListener(type); }

bool Lifecycle::willTrigger(const std::string& type) const { return _dispatcher->willTrigger(type); }

void Lifecycle::setCurrentState(const std::string& state) {
  // An empty name, as from a transition without toStates, changes nothing, and setting the same
  // state again raises no event.
  if (state.empty() || state == _state) return;
  // Stored before the event goes out, so listeners that read state() see the new value.
  _state = state;
  LifecycleEvent event(LifecycleEvent::STATE_CHANGE);
  dispatchEvent(event);
}

// Affects later registrations only: a listener that was already added keeps the priority it got.
void Lifecycle::addReversedEventTypes(std::initializer_list<std::string> types) {
  for (const auto& t : types)
    if (!t.empty()) _reversedEventTypes[t] = true;
}

void Lifecycle::reportError(const std::string& message) {
  auto error = std::make_shared<api::LifecycleError>(message);
  // Without an ERROR listener the caller gets an exception; with one, this returns normally and
  // the calling method carries on.
  if (!hasEventListener(LifecycleEvent::ERROR)) throw *error;
  LifecycleEvent event(LifecycleEvent::ERROR, error);
  dispatchEvent(event);
}

}  // namespace mvc::framework::impl
