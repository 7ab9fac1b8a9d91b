#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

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
  // For items paid with coins, the number of coins; for a real payment,
  // its price at the network that sells it.
  double price() const;
  // A coin price set for this run in place of the configured one.
  void setDbPrice(double value) { _dbPrice = value; }
  // "rewards" as an array of reward maps or as a JSON text of one.
  RewardList rewards() const;
  // Paid with real money through the store: a network price ("priceFb",
  // "priceYm", "priceVk", "priceOk", first of them) of at least 1.
  bool isRealPayment() const { return realPrice() >= 1; }
  bool hasReward(const std::string& name) const { return getReward(name) != nullptr; }
  // The first reward of that name, or none.
  RewardPtr getReward(const std::string& name) const;

 private:
  double realPrice() const;

  std::string _id;
  foundation::Value _data;
  std::optional<double> _dbPrice;
};

// The shop item registry, by item id. Stands in for the shop's registry,
// which adds sales, prices and offers.
class BillingItemManager {
 public:
  BillingItemManager() = delete;

  // Replaces the registry with the items of the array (maps with an "id").
  static void parse(const foundation::Value& items);
  static std::shared_ptr<BillingItem> getItemById(const std::string& id);
  // Every item, by id.
  static std::vector<std::shared_ptr<BillingItem>> getItems();
  // The first item that grants unlimited lives; the shop's own choice by
  // group stands in for it.
  static std::shared_ptr<BillingItem> getUnlimitedLivesOffer(std::int32_t testAB, std::int32_t shopProfileGroup);
  static void clear();

 private:
  static std::map<std::string, std::shared_ptr<BillingItem>>& items();
};

}  // namespace vantrel::domain
