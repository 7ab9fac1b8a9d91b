/*
 * Sells a shop item locally: finds it, compares its price with the user's coins, grants the
 * rewards through the store and then takes the coins; a false result means nothing was granted or
 * taken.
 */
#include "vantrel/domain/M3LocalShopProcessor.h"

#include <cmath>

#include "foundation/Cc.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/LocalUserProcessor.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"

namespace vantrel::domain {

bool M3LocalShopProcessor::buy(const std::string& itemName) {
  // Null when the processor is missing or is not the match-3 store.
  auto* store = dynamic_cast<M3LocalUserDataProcessor*>(_dataProcessor);
  if (!store || !store->user()) return false;
  const std::shared_ptr<BillingItem> item = BillingItemManager::getItemById(itemName);
  if (!item) {
    Cc::logch("LocalShopProcessor", "Billing item with name " + itemName + " doesn't exists");
    return false;
  }
  const foundation::Value currency = store->user()->getCurrency();
  // Missing coins count as 0; having exactly the price is enough.
  if (currency["coins"].toNumber(0) < item->price()) return false;
  store->applyRewards(item->rewards());
  // The rewards were written; taking the coins marks the user again.
  store->user()->addCoins(ConfigValues::clamp(-item->price()));
  return true;
}

}  // namespace vantrel::domain
