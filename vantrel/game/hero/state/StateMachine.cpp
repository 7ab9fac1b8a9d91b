/*
 * Runs one state at a time out of those registered by `addState`. A request passes the priority
 * check, then competes with the front of the queue, and the winner must be an allowed change from
 * `_lastStateDesc` before the old state exits and the new one enters.
 */
#include "vantrel/game/hero/state/StateMachine.h"

#include "vantrel/game/hero/state/IState.h"
#include "vantrel/game/hero/state/StateDescription.h"

namespace vantrel::game::hero::state {

StateMachine::StateMachine() = default;
StateMachine::~StateMachine() = default;

std::shared_ptr<IState> StateMachine::find(const StateDescription* description) const {
  for (const auto& [key, state] : _states)
    if (key == description) return state;
  return nullptr;
}

void StateMachine::addState(const StateDescription* description, std::shared_ptr<IState> state) {
  if (!description || !state || find(description)) return;
  _states.emplace_back(description, std::move(state));
}

void StateMachine::addTransition(const StateDescription* from, const StateDescription* to) {
  if (_transitions.isValidTransition(from, to)) return;
  _transitions.addTransition(from, to);
}

void StateMachine::transitionToState(const StateDescription* to) {
  if (to && !find(to)) return;
  if (_currentState && !_currentState->finished() && to) {
    const StateDescription* running = _currentState->stateKey();
    // With priority 5 running, a request of 3 waits or is dropped, while one of 5 goes on and may
    // interrupt.
    if (running && to->priority < running->priority) {
      if (to->canBeQueued) _queue.push_back(to);
      return;
    }
  }
  const StateDescription* target = nullptr;
  if (_queue.empty()) {
    if (!to) return;
    target = to;
  } else {
    const StateDescription* first = _queue.front();
    _queue.pop_front();
    if (!to) {
      target = first;
    } else if (to->priority > first->priority) {
      // The overtaken description goes to the back, behind those that were waiting after it.
      _queue.push_back(first);
      target = to;
    } else {
      target = first;
      if (to->canBeQueued) _queue.push_back(to);
    }
  }
  // The first state entered needs no transition. A target refused here has already left the queue.
  if (_lastStateDesc && !_transitions.isValidTransition(_lastStateDesc, target)) return;
  // A queued description outlives the states that destruct dropped.
  std::shared_ptr<IState> next = find(target);
  if (!next) return;
  // `_currentState` is empty during `exitState`, and `leaving` keeps the old state alive until
  // that returns. Both fields are set before `enterState`, so a request made from inside it sees
  // the new state.
  if (std::shared_ptr<IState> leaving = std::move(_currentState)) leaving->exitState();
  _lastStateDesc = target;
  _currentState = next;
  next->enterState();
}

IState* StateMachine::getCurrentState() const { return _currentState.get(); }

void StateMachine::destruct() {
  for (const auto& entry : _states) entry.second->destruct();
  _states.clear();
}

}  // namespace vantrel::game::hero::state
