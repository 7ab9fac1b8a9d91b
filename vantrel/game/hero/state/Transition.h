#pragma once

namespace vantrel::game::hero::state {

class StateDescription;

// One allowed change; HeroState::ALL_STATES on either side stands for any state.
class Transition {
 public:
  Transition(const StateDescription* fromStateName, const StateDescription* toStateName);

  bool isValidTransition(const StateDescription* from, const StateDescription* to) const;

 private:
  const StateDescription* _fromStateName;
  const StateDescription* _toStateName;
};

}  // namespace vantrel::game::hero::state
