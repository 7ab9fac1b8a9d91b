/*
 * Sends a store receipt to the server for checking and reports the outcome as an event. Missing
 * product data or an unsupported call ends in an error before anything is sent; otherwise the
 * reply goes through productVerificated, and all outcomes meet in finish.
 */
#include "vantrel/social/SocialMobileApi.h"

#include <memory>

#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "host/system/StoreProducts.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/methods/BillingMethods.h"

namespace vantrel::social {

void SocialMobileApi::verifyPurchase(const std::string& productId, const std::string& receipt) {
  const auto meta = host::system::StoreProducts::metadata(productId);
  if (!meta) {
    Cc::errorch("SocialMobileApi", "No store data for product " + productId);
    finish(ORDER_ERROR, productId);
    return;
  }
  auto call = std::make_shared<net::methods::MethodBillingVerificatePurchase>(productId, receipt, *meta);
  if (call->unsupported()) {
    finish(ORDER_ERROR, productId);
    return;
  }
  // Held weakly so that a pending call does not keep this object alive; if it is gone when the
  // reply arrives, no event is sent.
  std::weak_ptr<SocialMobileApi> self = sharedFromThis<SocialMobileApi>();
  net::ApiConnector::getInstance()->call(call, [self, productId](const net::ServerResponse& reply) {
    if (auto alive = self.lock()) alive->productVerificated(reply, productId);
  });
}

void SocialMobileApi::productVerificated(const foundation::Value& reply, const std::string& item) {
  if (reply.has("error")) {
    finish(ORDER_ERROR, item);
    return;
  }
  finish(net::methods::MethodBillingVerificatePurchase::isGranted(reply) ? ORDER_SUCCESS : ORDER_ERROR, item);
}

void SocialMobileApi::finish(const char* result, const std::string& item) {
  // Stored before the dispatch, because the event carries only the result name and listeners read
  // the item from lastItem.
  _lastItem = item;
  _lastResult = result;
  foundation::events::Event done(result);
  dispatchEvent(done);
}

}  // namespace vantrel::social
