#include "vantrel/domain/BillingItemManager.h"

#include <utility>

#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

BillingItem::BillingItem(foundation::Value data) : _data(std::move(data)) {
  const foundation::Value& id = _data["id"];
  _id = id.isString() ? id.asString() : id.isNumber() ? id.toString() : std::string();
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

void BillingItemManager::clear() { items().clear(); }

}  // namespace vantrel::domain
