#pragma once
#include <string>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"

namespace vantrel::social {

// The mobile store's side of a real-money purchase: the server checks the
// store's receipt, and the purchase ends in "orderSuccess" or "orderError".
// So far only that step of the mobile social layer.
class SocialMobileApi : public foundation::events::EventDispatcher {
 public:
  static constexpr const char* ORDER_SUCCESS = "orderSuccess";
  static constexpr const char* ORDER_ERROR = "orderError";

  // The store reported a purchase: its receipt goes to the server's check.
  // Never throws; a product the store tells nothing of, or a platform
  // without a store check, ends in "orderError".
  virtual void verifyPurchase(const std::string& productId, const std::string& receipt);
  virtual void productVerificated(const foundation::Value& reply, const std::string& item);

  // The item of the last order that ended, and how.
  const std::string& lastItem() const { return _lastItem; }
  const std::string& lastResult() const { return _lastResult; }

 private:
  void finish(const char* result, const std::string& item);

  std::string _lastItem, _lastResult;
};

}  // namespace vantrel::social
