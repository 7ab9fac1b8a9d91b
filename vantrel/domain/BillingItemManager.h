#pragma once
#include <map>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

// A shop item of the configuration's "billingItems"; the shop fills in
// prices and offers.
class BillingItem : public foundation::Object {
 public:
  explicit BillingItem(foundation::Value data);
  const std::string& id() const { return _id; }
  const foundation::Value& data() const { return _data; }

 private:
  std::string _id;
  foundation::Value _data;
};

// The shop item registry, by item id. Stands in for the shop's registry,
// which adds sales, prices and offers.
class BillingItemManager {
 public:
  BillingItemManager() = delete;

  // Replaces the registry with the items of the array (maps with an "id").
  static void parse(const foundation::Value& items);
  static std::shared_ptr<BillingItem> getItemById(const std::string& id);
  static void clear();

 private:
  static std::map<std::string, std::shared_ptr<BillingItem>>& items();
};

}  // namespace vantrel::domain
