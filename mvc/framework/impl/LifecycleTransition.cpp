/*
 * Carries out one state change from start to end. enter checks the current state, moves the
 * lifecycle to the transition state and runs the before handlers; beforeHandlersDone then sends
 * the pre and main events, sets the final state, calls the waiting callbacks and sends the post
 * event. The before handlers run synchronously, so all this happens before enter returns.
 */
#include "mvc/framework/impl/LifecycleTransition.h"

#include <algorithm>

#include "foundation/errors/Error.h"
#include "mvc/framework/api/LifecycleEvent.h"
#include "mvc/framework/impl/Lifecycle.h"

namespace mvc::framework::impl {

LifecycleTransition::LifecycleTransition(std::string name, Lifecycle* lifecycle)
    : _name(std::move(name)), _lifecycle(lifecycle) {}

LifecycleTransition& LifecycleTransition::fromStates(std::initializer_list<std::string> states) {
  _fromStates.insert(_fromStates.end(), states.begin(), states.end());
  return *this;
}

LifecycleTransition& LifecycleTransition::toStates(std::string transitionState, std::string finalState) {
  _transitionState = std::move(transitionState);
  _finalState = std::move(finalState);
  return *this;
}

LifecycleTransition& LifecycleTransition::withEvents(std::string preTransitionEvent, std::string transitionEvent,
                                                     std::string postTransitionEvent) {
  _preTransitionEvent = std::move(preTransitionEvent);
  _transitionEvent = std::move(transitionEvent);
  _postTransitionEvent = std::move(postTransitionEvent);
  // Together with inReverse this makes the order of the two calls irrelevant: if inReverse comes
  // first, it passes empty names, which the lifecycle skips, and the real ones are added here.
  if (_reverse) _lifecycle->addReversedEventTypes({_preTransitionEvent, _transitionEvent, _postTransitionEvent});
  return *this;
}

LifecycleTransition& LifecycleTransition::inReverse() {
  _reverse = true;
  _lifecycle->addReversedEventTypes({_preTransitionEvent, _transitionEvent, _postTransitionEvent});
  return *this;
}

LifecycleTransition& LifecycleTransition::addBeforeHandler(const api::Handler& handler) {
  _dispatcher.addMessageHandler(_name, handler);
  return *this;
}

void LifecycleTransition::enter(const api::LifecycleCallback& callback) {
  const std::string& state = _lifecycle->state();
  if (state == _finalState) {
    if (callback) callback(nullptr, _name);
    return;
  }
  // Already under way, for instance when a before handler calls enter again: the callback waits
  // for the running transition, and nothing is started twice.
  if (state == _transitionState) {
    if (callback) _callbacks.push_back(callback);
    return;
  }
  // An empty list allows any state. With only ACTIVE listed, entering from UNINITIALIZED ends
  // here, and only this caller's callback is passed on for notice.
  if (!_fromStates.empty() && std::find(_fromStates.begin(), _fromStates.end(), state) == _fromStates.end()) {
    std::vector<api::LifecycleCallback> notify;
    if (callback) notify.push_back(callback);
    reportError(std::make_shared<foundation::errors::Error>("Invalid transition"), notify);
    return;
  }
  if (callback) _callbacks.push_back(callback);
  _lifecycle->setCurrentState(_transitionState);
  _dispatcher.dispatchMessage(
      _name, [this](const api::ErrorPtr& error, const foundation::Value&) { beforeHandlersDone(error); }, _reverse);
}

void LifecycleTransition::beforeHandlersDone(const api::ErrorPtr& error) {
  if (error) {
    reportError(error, _callbacks);
    return;
  }
  dispatch(_preTransitionEvent);
  dispatch(_transitionEvent);
  _lifecycle->setCurrentState(_finalState);
  std::vector<api::LifecycleCallback> callbacks;
  // Swapped out first, so a callback that enters the transition again can add to _callbacks
  // without disturbing the loop below.
  callbacks.swap(_callbacks);
  for (const auto& cb : callbacks) cb(nullptr, _name);
  dispatch(_postTransitionEvent);
}

void LifecycleTransition::reportError(const api::ErrorPtr& error,
                                      const std::vector<api::LifecycleCallback>& callbacks) {
  // With no ERROR listener the throw leaves before any callback is told.
  if (!_lifecycle->hasEventListener(api::LifecycleEvent::ERROR)) throw *error;
  api::LifecycleEvent event(api::LifecycleEvent::ERROR, error);
  _lifecycle->dispatchEvent(event);
  for (const auto& cb : callbacks) cb(error, _name);
}

void LifecycleTransition::dispatch(const std::string& type) {
  if (type.empty() || !_lifecycle->hasEventListener(type)) return;
  api::LifecycleEvent event(type);
  _lifecycle->dispatchEvent(event);
}

}  // namespace mvc::framework::impl
