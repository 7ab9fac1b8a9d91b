/*
 * Carries one coin purchase from request to answer. start sends the item with the game's current
 * state, goal, level and attempt, and the connector's reply comes to onResponse, which decides
 * whether the item was granted. A grant updates the player's record, then notifies listeners, then
 * calls the done callback; a refusal only logs and answers false.
 */
#include "vantrel/services/IngameTransaction.h"

#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/methods/BillingMethods.h"
#include "vantrel/services/BillingApi.h"

namespace vantrel::services {

IngameTransaction::IngameTransaction(std::shared_ptr<domain::BillingItem> item, Done done)
    : _item(std::move(item)), _done(std::move(done)) {}

foundation::Value IngameTransaction::transactionParams() {
  auto* repository = domain::M3Repository::getInstance();
  return foundation::Value::map({{"state", repository->getCurrentStateName()},
                                 {"goal", analytics::CategoryLevels::progress},
                                 {"level", repository->currentLevel()},
                                 {"attempt", repository->sesionAttempt}});
}

void IngameTransaction::start() {
  auto call = std::make_shared<net::methods::MethodBillingBuyItem>(*_item, transactionParams());
  // The answer reaches this purchase even when its caller let go of it.
  auto self = sharedFromThis<IngameTransaction>();
  net::ApiConnector::getInstance()->call(call, [self](const foundation::Value& reply) { self->onResponse(reply); });
}

void IngameTransaction::onResponse(const foundation::Value& reply) {
  const foundation::Value& response = reply["response"];
  // A missing "completed" counts as granted; only an explicit false refuses. So a map without that
  // key passes, while {"completed": false}, a response that is not a map, or a reply with "error"
  // fails.
  const bool granted = !reply.has("error") && response.isMap() &&
                       !(response["completed"].isBool() && !response["completed"].asBool());
  // Moved out first, so a second reply would find no callback and the caller is answered at most
  // once.
  Done done = std::move(_done);
  _done = nullptr;
  if (!granted) {
    Cc::logch("billing", "Purchase of " + _item->nameItem() + " failed");
    if (done) done(false);
    return;
  }
  auto* repository = domain::M3Repository::getInstance();
  // The record is brought up to date before any listener runs, so handlers of both notifications
  // and the done callback read the new values.
  repository->user()->updateData(response);
  repository->dispatchUserUpdate();
  if (auto* bus = repository->eventDispatcher()) {
    foundation::events::Event event(BillingApi::BILLING_SERVER);
    bus->dispatchEvent(event);
  }
  if (done) done(true);
}

}  // namespace vantrel::services
