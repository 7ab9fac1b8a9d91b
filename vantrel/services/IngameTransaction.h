#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {
class BillingItem;
}

namespace vantrel::services {

// One purchase for coins: "billing.buyItem" (answered by the local store
// while offline), the reply applied to the player's record, "billingServer"
// on the shared bus, then the answer. A reply that bought nothing (too few
// coins, an unknown item, an error) is a failure.
class IngameTransaction : public foundation::Object {
 public:
  using Done = std::function<void(bool granted)>;

  IngameTransaction(std::shared_ptr<domain::BillingItem> item, Done done);
  virtual void start();
  // Where and when in the game the purchase is made, as the server books it.
  static foundation::Value transactionParams();

 protected:
  virtual void onResponse(const foundation::Value& reply);

  std::shared_ptr<domain::BillingItem> _item;
  Done _done;
};

}  // namespace vantrel::services
