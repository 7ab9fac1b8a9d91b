#pragma once
#include <memory>

#include "foundation/events/EventDispatcher.h"

namespace foundation::events {
class Event;
}

namespace vantrel::state {

class IStateEventProxyProcessor;
class StateDO;
class StateEvent;

// The one route of every state request: from the state manager and the
// current state, past an optional processor, on to the state manager.
class StateEventProxy : public foundation::events::EventDispatcher {
 public:
  StateEventProxy();
  ~StateEventProxy() override;

  virtual void addEvents(foundation::events::IEventDispatcher* dispatcher);
  virtual void removeEvents(foundation::events::IEventDispatcher* dispatcher);
  virtual void addProcessor(std::shared_ptr<IStateEventProxyProcessor> processor) { _processor = std::move(processor); }
  virtual void removeProcessor() { _processor.reset(); }
  virtual void onRequestState(foundation::events::Event& event);
  // Throws when there is no last state: nobody may ask for one before a
  // state has been left (see hasLastState).
  virtual void onRequestLastState(foundation::events::Event& event);
  virtual void onRequestReloadState(foundation::events::Event& event);
  virtual void lastStateDO(std::shared_ptr<StateDO> value) { _lastStateDO = std::move(value); }

  bool hasLastState() const { return _lastStateDO != nullptr; }
  const std::shared_ptr<StateDO>& lastState() const { return _lastStateDO; }

 private:
  void pass(StateEvent& event);

  std::shared_ptr<IStateEventProxyProcessor> _processor;
  std::shared_ptr<StateDO> _lastStateDO;
};

}  // namespace vantrel::state
