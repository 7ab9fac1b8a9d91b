#include "vantrel/domain/BillingItemManager.h"

#include <utility>

#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

foundation::Value BillingItem::getClientParams() const {
  const foundation::Value& params = _data["clientParams"];
  return params.isMap() ? params : foundation::Value();
}

BillingItem::BillingItem(foundation::Value data) : _data(std::move(data)) {
  const foundation::Value& id = _data["id"];
  _id = id.isString() ? id.asString() : id.isNumber() ? id.toString() : std::string();
}

double BillingItem::price() const {
  const double real = realPrice();
  if (real >= 1) return real;
  if (_dbPrice) return *_dbPrice;
  if (!_data.has("price") && _data.has("priceCoins")) return _data["priceCoins"].toNumber(0);
  return _data["price"].toNumber(0);
}

double BillingItem::realPrice() const {
  for (const char* key : {"priceFb", "priceYm", "priceVk", "priceOk"})
    if (const double value = _data[key].toNumber(0); value >= 1) return value;
  return 0;
}

RewardPtr BillingItem::getReward(const std::string& name) const {
  for (const RewardPtr& reward : rewards())
    if (reward && reward->name() == name) return reward;
  return nullptr;
}

RewardList BillingItem::rewards() const {
  const foundation::Value& rewards = _data["rewards"];
  return rewards.isString() ? Reward::listFromJson(rewards) : Reward::listFrom(rewards);
}

std::map<std::string, std::shared_ptr<BillingItem>>& BillingItemManager::items() {
  static std::map<std::string, std::shared_ptr<BillingItem>> map;
  return map;
}

void BillingItemManager::parse(const foundation::Value& list) {
  items().clear();
  if (!list.isArray()) return;
  for (const foundation::Value& item : list.asArray()) {
    if (!item.isMap()) continue;
    auto record = std::make_shared<BillingItem>(item);
    if (!record->id().empty()) items()[record->id()] = record;
  }
}

std::shared_ptr<BillingItem> BillingItemManager::getItemById(const std::string& id) {
  const auto it = items().find(id);
  return it == items().end() ? nullptr : it->second;
}

std::shared_ptr<BillingItem> BillingItemManager::getUnlimitedLivesOffer(std::int32_t, std::int32_t) {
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

}  // namespace vantrel::domain
