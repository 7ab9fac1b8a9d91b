#pragma once

namespace vantrel::state {

class StateEvent;
class StateEventProxy;

// May take a state request over (the tutorial does); true: dealt with.
class IStateEventProxyProcessor {
 public:
  virtual ~IStateEventProxyProcessor() = default;
  virtual bool processStateEvent(StateEvent& event, StateEventProxy& proxy) = 0;
};

}  // namespace vantrel::state
