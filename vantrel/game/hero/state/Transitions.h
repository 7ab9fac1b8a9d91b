#pragma once
#include <vector>

#include "vantrel/game/hero/state/Transition.h"

namespace vantrel::game::hero::state {

// The allowed changes of one machine, in the order added.
class Transitions {
 public:
  void addTransition(const StateDescription* from, const StateDescription* to);
  bool isValidTransition(const StateDescription* from, const StateDescription* to) const;
  std::size_t size() const { return _transitions.size(); }

 private:
  std::vector<Transition> _transitions;
};

}  // namespace vantrel::game::hero::state
