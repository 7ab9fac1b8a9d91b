#pragma once
#include <deque>
#include <memory>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "vantrel/game/hero/state/Transitions.h"

namespace vantrel::game::hero::state {

class IState;
class StateDescription;

// Chooses which requested state runs: a lower priority than the running,
// unfinished state waits in the queue (when it may) or is dropped; the
// change must be allowed from the state entered last. Requests that cannot
// be honoured are dropped without a word: play never waits for a hero.
class StateMachine : public foundation::Object {
 public:
  StateMachine();
  ~StateMachine() override;

  // A description already registered keeps its first state.
  virtual void addState(const StateDescription* description, std::shared_ptr<IState> state);
  // Skipped when the list already accepts the pair.
  virtual void addTransition(const StateDescription* from, const StateDescription* to);
  // None goes on with what waits in the queue.
  virtual void transitionToState(const StateDescription* to);
  virtual IState* getCurrentState() const;
  virtual void destruct();

  const StateDescription* lastStateDesc() const { return _lastStateDesc; }
  const std::deque<const StateDescription*>& queue() const { return _queue; }
  const Transitions& transitions() const { return _transitions; }
  bool hasState(const StateDescription* description) const { return find(description) != nullptr; }

 private:
  std::shared_ptr<IState> find(const StateDescription* description) const;

  std::vector<std::pair<const StateDescription*, std::shared_ptr<IState>>> _states;
  std::shared_ptr<IState> _currentState;
  const StateDescription* _lastStateDesc = nullptr;
  Transitions _transitions;
  std::deque<const StateDescription*> _queue;
};

}  // namespace vantrel::game::hero::state
