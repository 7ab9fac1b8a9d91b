#include "host/system/SimulatedBilling.h"

#include "foundation/events/ErrorEvent.h"
#include "foundation/events/Event.h"

namespace host::system {

SimulatedBilling& SimulatedBilling::instance() {
  static SimulatedBilling billing;
  return billing;
}

void SimulatedBilling::start() {
  ++_starts;
  _waiting = true;
  if (!_hold) finish();
}

bool SimulatedBilling::answer() {
  if (!_waiting) return false;
  finish();
  return true;
}

void SimulatedBilling::finish() {
  _waiting = false;
  if (_error) {
    foundation::events::ErrorEvent event("error", false, false, *_error);
    dispatchEvent(event);
    return;
  }
  _ready = true;
  foundation::events::Event event(foundation::events::Event::COMPLETE);
  dispatchEvent(event);
}

void SimulatedBilling::reset() {
  _ready = false;
  _hold = false;
  _waiting = false;
  _starts = 0;
  _error.reset();
}

}  // namespace host::system
