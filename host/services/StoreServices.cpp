/*
 * One process-wide record holds the billing state. startBilling() copies the availability into the
 * ready flag and reports it, so setBillingAvailable() shows in billingReady() after the next
 * start, not at once.
 */
#include "host/services/StoreServices.h"


namespace host::services {

namespace {
struct Store {
  bool available = true;
  bool ready = false;
  int starts = 0;
};
Store& store() {
  // Never destroyed: services may be asked while the program exits.
  static Store& state = *new Store;
  return state;
}
}  // namespace

void StoreServices::startBilling(std::function<void(bool)> ready) {
  Store& s = store();
  // Counts starts that fail too.
  ++s.starts;
  s.ready = s.available;
  if (ready) ready(s.ready);
}

bool StoreServices::billingReady() { return store().ready; }
int StoreServices::billingStarts() { return store().starts; }
void StoreServices::setBillingAvailable(bool available) { store().available = available; }
void StoreServices::reset() { store() = Store(); }

}  // namespace host::services
