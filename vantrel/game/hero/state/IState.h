#pragma once

namespace vantrel::game::hero::state {

class StateDescription;

// What the machine needs of one of its states.
class IState {
 public:
  virtual ~IState() = default;
  virtual const StateDescription* stateKey() const = 0;
  virtual bool finished() const = 0;
  virtual void destruct() = 0;
  virtual void enterState() = 0;
  virtual void exitState() = 0;
};

}  // namespace vantrel::game::hero::state
