/*
 * Collects state requests from the dispatchers it is attached to and dispatches them again on
 * itself, where the state manager listens. An optional processor sees each request first and can
 * take it over. A request for the last state is turned into an ordinary state request on the way.
 */
#include "vantrel/state/StateEventProxy.h"

#include "foundation/Cc.h"
#include "foundation/errors/IllegalOperationError.h"
#include "foundation/events/Listening.h"
#include "vantrel/state/IStateEventProxyProcessor.h"
#include "vantrel/state/StateDO.h"
#include "vantrel/state/StateEvent.h"

namespace vantrel::state {

using foundation::events::setListening;

namespace {
constexpr const char* CHANNEL = "StateEventProxy";

StateEvent& asRequest(foundation::events::Event& event) {
  // The handlers accept the base Event, so an event of another class under a request type is
  // caught here, before StateManager casts without a check.
  auto* request = dynamic_cast<StateEvent*>(&event);
  if (!request) throw foundation::errors::IllegalOperationError("A state request must be a StateEvent: " + event.type());
  return *request;
}
}  // namespace

StateEventProxy::StateEventProxy() = default;
StateEventProxy::~StateEventProxy() = default;

void StateEventProxy::addEvents(foundation::events::IEventDispatcher* dispatcher) {
  setListening(dispatcher, StateEvent::REQUEST_STATE, true, this, &StateEventProxy::onRequestState);
  setListening(dispatcher, StateEvent::REQUEST_LAST_STATE, true, this, &StateEventProxy::onRequestLastState);
  setListening(dispatcher, StateEvent::REQUEST_RELOAD_STATE, true, this, &StateEventProxy::onRequestReloadState);
}

// Must mirror addEvents pair by pair, or a dropped state would still have its requests forwarded.
void StateEventProxy::removeEvents(foundation::events::IEventDispatcher* dispatcher) {
  setListening(dispatcher, StateEvent::REQUEST_STATE, false, this, &StateEventProxy::onRequestState);
  setListening(dispatcher, StateEvent::REQUEST_LAST_STATE, false, this, &StateEventProxy::onRequestLastState);
  setListening(dispatcher, StateEvent::REQUEST_RELOAD_STATE, false, this, &StateEventProxy::onRequestReloadState);
}

void StateEventProxy::pass(StateEvent& event) {
  // A processor that returns true ends the route here, and the state manager never hears of the
  // request.
  if (_processor && _processor->processStateEvent(event, *this)) return;
  dispatchEvent(event);
}

void StateEventProxy::onRequestState(foundation::events::Event& event) {
  auto& request = asRequest(event);
  Cc::debugch(CHANNEL, "Proxying request state to " + request.stateId());
  pass(request);
}

void StateEventProxy::onRequestLastState(foundation::events::Event&) {
  if (!_lastStateDO) throw foundation::errors::IllegalOperationError("There is no last state to return to");
  Cc::debugch(CHANNEL, "Proxying request state to " + _lastStateDO->stateId());
  // The request holds its own name and data, because handling it replaces _lastStateDO. After
  // going from A to B, this asks for A, and startState then stores B, so a second call leads back
  // to B.
  StateEvent request(StateEvent::REQUEST_STATE, _lastStateDO->stateId(), _lastStateDO->stateData());
  pass(request);
}

void StateEventProxy::onRequestReloadState(foundation::events::Event& event) {
  auto& request = asRequest(event);
  Cc::debugch(CHANNEL, "proxying reload state to " + request.stateId());
  pass(request);
}

}  // namespace vantrel::state
