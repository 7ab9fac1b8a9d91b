/*
 * Describes a transition that is configured by chained calls and then run through enter. The
 * configuration is kept between runs, since a lifecycle can be suspended and resumed many times.
 */
#pragma once
#include <string>
#include <vector>

#include "mvc/framework/api/Handlers.h"
#include "mvc/framework/impl/MessageDispatcher.h"

namespace mvc::framework::impl {

class Lifecycle;

// One transition of a lifecycle: from which states, through which state to
// which, the events it dispatches and its before handlers.
class LifecycleTransition {
 public:
  // The lifecycle is not owned and must outlive this object.
  LifecycleTransition(std::string name, Lifecycle* lifecycle);

  LifecycleTransition& fromStates(std::initializer_list<std::string> states);
  LifecycleTransition& toStates(std::string transitionState, std::string finalState);
  LifecycleTransition& withEvents(std::string preTransitionEvent, std::string transitionEvent,
                                  std::string postTransitionEvent);
  LifecycleTransition& inReverse();
  LifecycleTransition& addBeforeHandler(const api::Handler& handler);

  void enter(const api::LifecycleCallback& callback = nullptr);

  const std::string& name() const { return _name; }

 private:
  void beforeHandlersDone(const api::ErrorPtr& error);
  void reportError(const api::ErrorPtr& error, const std::vector<api::LifecycleCallback>& callbacks);
  void dispatch(const std::string& type);

  std::vector<std::string> _fromStates;
  MessageDispatcher _dispatcher;
  // Callers waiting for the running transition; on success the list is emptied before they are
  // called.
  std::vector<api::LifecycleCallback> _callbacks;
  // Also the message under which the before handlers are stored in _dispatcher.
  std::string _name;
  Lifecycle* _lifecycle;
  std::string _transitionState;
  std::string _finalState;
  std::string _preTransitionEvent;
  std::string _transitionEvent;
  std::string _postTransitionEvent;
  bool _reverse = false;
};

}  // namespace mvc::framework::impl
