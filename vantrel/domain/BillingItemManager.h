#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/domain/Reward.h"

namespace vantrel::domain {

// A shop item of the configuration's "billingItems"; the shop fills in
// prices and offers.
class BillingItem : public foundation::Object {
 public:
  explicit BillingItem(foundation::Value data);
  const std::string& id() const { return _id; }
  // The item's name is its id.
  const std::string& nameItem() const { return _id; }
  // The item's client parameters ("clientParams"), or none.
  foundation::Value getClientParams() const;
  const foundation::Value& data() const { return _data; }
  // For items paid with coins, the number of coins.
  double price() const;
  // "rewards" as an array of reward maps or as a JSON text of one.
  RewardList rewards() const;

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
  // The first item that grants unlimited lives; the shop's own choice by
  // group stands in for it.
  static std::shared_ptr<BillingItem> getUnlimitedLivesOffer(std::int32_t testAB, std::int32_t shopProfileGroup);
  static void clear();

 private:
  static std::map<std::string, std::shared_ptr<BillingItem>>& items();
};

}  // namespace vantrel::domain
