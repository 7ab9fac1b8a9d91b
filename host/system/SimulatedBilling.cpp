/*
 * Plays the part of a payment store inside the process. A start or a purchase is answered at once
 * or kept until the matching answer call, and the result goes out as an event; a purchase also
 * calls its own callback. The configured outcomes stay in force for later calls until changed or
 * reset, except a set receipt, which serves one successful payment.
 */
#include "host/system/SimulatedBilling.h"

#include "foundation/events/ErrorEvent.h"
#include "foundation/events/Event.h"
#include "host/system/StoreProducts.h"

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
  // Cleared before the event goes out, so a listener may call start again without its new wait
  // being wiped.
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

// Held payments are dropped without their callbacks being called.
void SimulatedBilling::reset() {
  _ready = false;
  _hold = false;
  _waiting = false;
  _starts = 0;
  _error.reset();
  _outcome = StorePurchase::Outcome::Success;
  _purchaseError = "payment_failed";
  _receipt.reset();
  _holdPurchases = false;
  _held.clear();
  _purchases.clear();
}

void SimulatedBilling::purchase(const std::string& productId, PurchaseDone done) {
  _purchases.push_back(productId);
  // The result is fixed here, even for a held payment: changing the outcome later does not affect
  // it.
  Pending pending{StorePurchase{_outcome, productId, "", ""}, std::move(done)};
  StorePurchase& purchase = pending.purchase;
  if (!_ready || !StoreProducts::metadata(productId)) {
    // Nothing is charged for what the store cannot sell now.
    purchase.outcome = StorePurchase::Outcome::Failed;
    purchase.error = _ready ? "unknown_product" : "billing_not_ready";
  } else if (purchase.outcome == StorePurchase::Outcome::Success) {
    // The number counts all requests, including this one and failed ones: a first request for
    // "gold" gives "receipt-gold-1".
    purchase.receipt = _receipt ? *_receipt : "receipt-" + productId + "-" + std::to_string(_purchases.size());
    _receipt.reset();
  } else if (purchase.outcome == StorePurchase::Outcome::Failed) {
    purchase.error = _purchaseError;
  }
  if (_holdPurchases) {
    _held.push_back(std::move(pending));
    return;
  }
  endPurchase(std::move(pending));
}

bool SimulatedBilling::answerPurchase() {
  if (_held.empty()) return false;
  Pending pending = std::move(_held.front());
  // Taken off the list before it ends, because the callback may itself buy or answer and so change
  // the list.
  _held.erase(_held.begin());
  endPurchase(std::move(pending));
  return true;
}

void SimulatedBilling::endPurchase(Pending pending) {
  const char* type = pending.purchase.outcome == StorePurchase::Outcome::Success     ? PURCHASE_SUCCESS
                     : pending.purchase.outcome == StorePurchase::Outcome::Cancelled ? PURCHASE_CANCEL
                                                                                      : PURCHASE_FAIL;
  // The buyer's callback runs before the listeners of the event.
  if (pending.done) pending.done(pending.purchase);
  StorePurchaseEvent event(type, pending.purchase);
  dispatchEvent(event);
}

}  // namespace host::system
