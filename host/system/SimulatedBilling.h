#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"

namespace host::system {

// How the store ended one payment.
struct StorePurchase {
  enum class Outcome { Success, Cancelled, Failed };
  Outcome outcome = Outcome::Failed;
  std::string productId;
  // The store's proof of a successful payment, which the game server checks.
  std::string receipt;
  // The store's text of a failure.
  std::string error;
};

// A payment's end as an event on the store: "purchaseSuccess",
// "purchaseCancel" or "purchaseFail".
class StorePurchaseEvent : public foundation::events::Event {
 public:
  StorePurchaseEvent(std::string type, StorePurchase purchase)
      : foundation::events::Event(std::move(type)), purchase(std::move(purchase)) {}
  StorePurchase purchase;
};

// The store of a build without one: billing starts on request and answers
// with "complete" (ready) or an ErrorEvent "error" with a text ("timeout" when
// it timed out). By default it answers ready at once; a run or a test can make
// it fail or hold the answer until answer() is called.
//
// Payments: a product of the catalogue (StoreProducts) bought while billing
// is ready ends as the test set it (success by default, with a receipt of
// its own); an unknown product or a store that is not ready fails.
class SimulatedBilling : public foundation::events::EventDispatcher {
 public:
  static constexpr const char* PURCHASE_SUCCESS = "purchaseSuccess";
  static constexpr const char* PURCHASE_CANCEL = "purchaseCancel";
  static constexpr const char* PURCHASE_FAIL = "purchaseFail";
  using PurchaseDone = std::function<void(const StorePurchase&)>;

  static SimulatedBilling& instance();

  bool ready() const { return _ready; }
  int starts() const { return _starts; }
  // Starts billing; answers now unless the answer is held.
  void start();
  // What the next start answers: none for ready, else the error's text.
  void failWith(std::optional<std::string> error) { _error = std::move(error); }
  // Holds the answer of the next starts until answer().
  void hold(bool value) { _hold = value; }
  // Answers a held start as set by failWith; false when none is waiting.
  bool answer();
  // Back to a fresh store: not ready, no failure, nothing held, no payments.
  void reset();

  // Asks the player to pay for the product; `done` and the store's event
  // follow when the payment ends (now, unless payments are held).
  void purchase(const std::string& productId, PurchaseDone done);
  // How the next payments end; the error is the failure's text.
  void nextPurchase(StorePurchase::Outcome outcome, std::string error = "payment_failed") {
    _outcome = outcome;
    _purchaseError = std::move(error);
  }
  // The receipt of the next successful payment; by default one made up
  // from the product and a running number.
  void nextReceipt(std::string receipt) { _receipt = std::move(receipt); }
  // Holds the end of the next payments until answerPurchase().
  void holdPurchases(bool value) { _holdPurchases = value; }
  // Ends the oldest held payment; false when none waits.
  bool answerPurchase();
  // The products asked for, in order.
  const std::vector<std::string>& purchases() const { return _purchases; }

 private:
  struct Pending {
    StorePurchase purchase;
    PurchaseDone done;
  };
  void finish();
  void endPurchase(Pending pending);

  bool _ready = false;
  bool _hold = false;
  bool _waiting = false;
  int _starts = 0;
  std::optional<std::string> _error;
  StorePurchase::Outcome _outcome = StorePurchase::Outcome::Success;
  std::string _purchaseError = "payment_failed";
  std::optional<std::string> _receipt;
  bool _holdPurchases = false;
  std::vector<Pending> _held;
  std::vector<std::string> _purchases;
};

}  // namespace host::system
