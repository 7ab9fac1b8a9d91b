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

// A price as the store (or, for coins, the game) shows it.
struct BillingItemPriceData {
  std::string priceText;
  std::string oldPriceText;
  std::string currency;
  double localizedPrice = 0;
  double localizedOldPrice = 0;
  // The store sells the product.
  bool isAvaliable = false;
};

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
  // The old price of the channel that sells the item ("priceCoinsOld" for
  // coins); 0 or less means none.
  double oldPrice() const;
  // A real payment's price as the store tells it ("Not found" and not
  // available for a product it does not sell); a coin item's coins.
  BillingItemPriceData priceData() const;
  std::string priceText() const { return priceData().priceText; }
  std::string oldPriceText() const { return priceData().oldPriceText; }
  std::string priceTextWithoutCurrecy() const;
  std::string oldPriceTextWithoutCurrecy() const;
  double localizedPrice() const { return priceData().localizedPrice; }
  double localizedOldPrice() const { return priceData().localizedOldPrice; }
  bool isAvaliable() const { return priceData().isAvaliable; }

 private:
  double realPrice() const;
  double realOldPrice() const;

  std::string _id;
  foundation::Value _data;
  std::optional<double> _dbPrice;
};

// The shop item registry, by item id. Stands in for the shop's registry,
// which adds sales, prices and offers.
class BillingItemManager {
 public:
  static constexpr const char* NEW_PAYER_PROMOTION_OFFER = "new_payer_promotion";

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
  // The free offer to players who have never paid, or none.
  static std::shared_ptr<BillingItem> getNewPayerPromotionOffer();
  // Every item whose name holds either part.
  static std::vector<std::shared_ptr<BillingItem>> getBonusMovesInfo(const std::string& lot1, const std::string& lot2);

 private:
  static std::map<std::string, std::shared_ptr<BillingItem>>& items();
};

}  // namespace vantrel::domain
