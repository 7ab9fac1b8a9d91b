/*
 * Wraps shop records as items and keeps them in one process-wide catalogue keyed by id. An item
 * works out prices and rewards from its raw record when asked, and its price data takes one of two
 * paths: coin prices come straight from the record, real-money prices from the store's metadata.
 * The catalogue is replaced as a whole by parse, and the lookups hand out shared pointers, so an
 * item a caller holds outlives a reload.
 */
#include "vantrel/domain/BillingItemManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "host/system/StoreProducts.h"

#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

foundation::Value BillingItem::getClientParams() const {
  const foundation::Value& params = _data["clientParams"];
  return params.isMap() ? params : foundation::Value();
}

BillingItem::BillingItem(foundation::Value data) : _data(std::move(data)) {
  // The server's records name the item under "name" (its "id" is then a
  // number); the local shop's only under "id".
  const foundation::Value& name = _data["name"];
  const foundation::Value& id = name.isString() && !name.asString().empty() ? name : _data["id"];
  _id = id.isString() ? id.asString() : id.isNumber() ? id.toString() : std::string();
}

// The first source that applies wins: a platform price of at least 1, then _dbPrice, then
// priceCoins if the record has no price field at all, then price. A record with price 0 and
// priceCoins 50 therefore gives 0.
double BillingItem::price() const {
  const double real = realPrice();
  if (real >= 1) return real;
  if (_dbPrice) return *_dbPrice;
  if (!_data.has("price") && _data.has("priceCoins")) return _data["priceCoins"].toNumber(0);
  return _data["price"].toNumber(0);
}

// Amounts below 1 count as not set: priceFb 0.5 with priceVk 30 gives 30. When several are set,
// the order of the keys decides.
double BillingItem::realPrice() const {
  for (const char* key : {"priceFb", "priceYm", "priceVk", "priceOk"})
    if (const double value = _data[key].toNumber(0); value >= 1) return value;
  return 0;
}

double BillingItem::realOldPrice() const {
  static const char* const prices[] = {"priceFb", "priceYm", "priceVk", "priceOk"};
  // Must walk the same keys in the same order as realPrice, so that both prices come from one
  // platform. With priceVk 30 as the first set price, only priceVkOld is read, and 49.9 there
  // gives 49.
  for (const char* key : prices)
    if (_data[key].toNumber(0) >= 1) return std::trunc(_data[std::string(key) + "Old"].toNumber(0));
  return 0;
}

double BillingItem::oldPrice() const {
  if (isRealPayment()) return realOldPrice();
  return std::trunc(_data["priceCoinsOld"].toNumber(0));
}

namespace {
// Coins as the shop writes them: 150, not 150.000000.
std::string numberText(double value) {
  char text[32];
  // The bound keeps the fixed notation to 15 digits, well inside the buffer; a fraction such as
  // 2.5 takes the other branch and prints as 2.5.
  if (value == std::trunc(value) && std::fabs(value) < 1e15)
    std::snprintf(text, sizeof text, "%.0f", value);
  else
    std::snprintf(text, sizeof text, "%g", value);
  return text;
}
std::string cents(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%01.2f", value);
  return text;
}
}  // namespace

BillingItemPriceData BillingItem::priceData() const {
  BillingItemPriceData data;
  if (!isRealPayment()) {
    data.localizedPrice = price();
    data.localizedOldPrice = std::max(oldPrice(), 0.0);
    data.priceText = numberText(price());
    data.oldPriceText = numberText(data.localizedOldPrice);
    data.currency = "coins";
    data.isAvaliable = true;
    return data;
  }
  const auto meta = host::system::StoreProducts::metadata(_id);
  // A product the store does not know keeps the default amounts and availability; only the texts
  // and the currency are filled in.
  if (!meta) {
    data.priceText = data.oldPriceText = "Not found";
    data.currency = "USD";
    return data;
  }
  data.currency = meta->currencyCode;
  data.localizedPrice = meta->localizedPrice;
  // The store knows no old price: it is scaled as the configured prices are.
  const double stored = realPrice(), old = realOldPrice();
  // With a store price of 4.99, a configured price of 100 and an old one of 200, this gives 9.98.
  // The factor of 100 inside the rounding keeps two decimals, and the check on stored prevents a
  // division by zero.
  if (old > 0 && stored > 0) data.localizedOldPrice = std::round(meta->localizedPrice * old / stored * 100) / 100;
  data.priceText = cents(data.localizedPrice) + " " + data.currency;
  data.oldPriceText = data.localizedOldPrice > 0 ? cents(data.localizedOldPrice) + " " + data.currency : "";
  data.isAvaliable = true;
  return data;
}

std::string BillingItem::priceTextWithoutCurrecy() const {
  const BillingItemPriceData data = priceData();
  return isRealPayment() ? cents(data.localizedPrice) : data.priceText;
}

std::string BillingItem::oldPriceTextWithoutCurrecy() const {
  const BillingItemPriceData data = priceData();
  // With no old price, the text priceData chose is passed on: "0" for a coin item, empty for a
  // real payment the store knows.
  if (data.localizedOldPrice == 0) return data.oldPriceText;
  return isRealPayment() ? cents(data.localizedOldPrice) : data.oldPriceText;
}

RewardPtr BillingItem::getReward(const std::string& name) const {
  for (const RewardPtr& reward : rewards())
    if (reward && reward->name() == name) return reward;
  return nullptr;
}

RewardList BillingItem::rewards() const {
  const foundation::Value& rewards = _data["rewards"];
  // The list may arrive as JSON text or as a parsed value. It is read from the record again on
  // each call, so callers that need it repeatedly should keep the result.
  return rewards.isString() ? Reward::listFromJson(rewards) : Reward::listFrom(rewards);
}

std::map<std::string, std::shared_ptr<BillingItem>>& BillingItemManager::items() {
  // Created on first use, so code that runs during static initialization can already reach it.
  static std::map<std::string, std::shared_ptr<BillingItem>> map;
  return map;
}

void BillingItemManager::parse(const foundation::Value& list) {
  // Clearing comes before the check, so a list that is no array leaves the catalogue empty instead
  // of keeping the old one.
  items().clear();
  if (!list.isArray()) return;
  for (const foundation::Value& item : list.asArray()) {
    if (!item.isMap()) continue;
    auto record = std::make_shared<BillingItem>(item);
    // Records without an id cannot be looked up and are dropped; of two with the same id, the
    // later one stays.
    if (!record->id().empty()) items()[record->id()] = record;
  }
}

std::shared_ptr<BillingItem> BillingItemManager::getItemById(const std::string& id) {
  const auto it = items().find(id);
  return it == items().end() ? nullptr : it->second;
}

std::shared_ptr<BillingItem> BillingItemManager::getUnlimitedLivesOffer(std::int32_t, std::int32_t) {
  // The map iterates in id order, so the smallest matching id wins, not the first in the shop's
  // list. Both integer arguments are ignored.
  for (const auto& [id, item] : items())
    for (const RewardPtr& reward : item->rewards())
      if (reward->name() == Reward::TH_UNLIM_LIFE) return item;
  return nullptr;
}

std::vector<std::shared_ptr<BillingItem>> BillingItemManager::getItems() {
  std::vector<std::shared_ptr<BillingItem>> list;
  for (const auto& [id, item] : items()) list.push_back(item);
  return list;
}

void BillingItemManager::clear() { items().clear(); }

std::shared_ptr<BillingItem> BillingItemManager::getNewPayerPromotionOffer() {
  return getItemById(NEW_PAYER_PROMOTION_OFFER);
}

std::vector<std::shared_ptr<BillingItem>> BillingItemManager::getBonusMovesInfo(const std::string& lot1,
                                                                               const std::string& lot2) {
  std::vector<std::shared_ptr<BillingItem>> found;
  for (const auto& [id, item] : items())
    if (id.find(lot1) != std::string::npos || id.find(lot2) != std::string::npos) found.push_back(item);
  return found;
}

}  // namespace vantrel::domain
