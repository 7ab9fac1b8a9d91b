#pragma once
#include <string>

namespace vantrel::analytics {

// Purchase events. So far the booster purchases.
class CategoryPayments {
 public:
  // The kind of item being bought: "Boost" for boosters, "Actions" for a sale offer.
  static inline std::string ITEM_TYPE;

  // Sends the event (value 1, the booster purchase's area) when this call
  // or the previous one came from a booster shop, then remembers this one's flag.
  static void sendBuyBoosterEvent(const std::string& event, bool isBoosterShop);

 private:
  static inline bool _lastBoosterShop = false;
};

}  // namespace vantrel::analytics
