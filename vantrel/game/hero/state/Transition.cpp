/*
 * Matches each side of a pair by pointer, independently of the other, so an entry from
 * `ALL_STATES` to X accepts any start but only X as the target.
 */
#include "vantrel/game/hero/state/Transition.h"

#include "vantrel/game/hero/HeroState.h"

namespace vantrel::game::hero::state {

Transition::Transition(const StateDescription* fromStateName, const StateDescription* toStateName)
    : _fromStateName(fromStateName), _toStateName(toStateName) {}

bool Transition::isValidTransition(const StateDescription* from, const StateDescription* to) const {
  const bool fromOk = _fromStateName == from || _fromStateName == HeroState::ALL_STATES;
  const bool toOk = _toStateName == to || _toStateName == HeroState::ALL_STATES;
  return fromOk && toOk;
}

}  // namespace vantrel::game::hero::state
