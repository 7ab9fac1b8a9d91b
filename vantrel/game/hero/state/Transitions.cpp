/*
 * Accepts a pair as soon as one stored entry does, so order never changes the answer, and an empty
 * list refuses everything.
 */
#include "vantrel/game/hero/state/Transitions.h"

namespace vantrel::game::hero::state {

void Transitions::addTransition(const StateDescription* from, const StateDescription* to) {
  _transitions.emplace_back(from, to);
}

bool Transitions::isValidTransition(const StateDescription* from, const StateDescription* to) const {
  for (const Transition& transition : _transitions)
    if (transition.isValidTransition(from, to)) return true;
  return false;
}

}  // namespace vantrel::game::hero::state
