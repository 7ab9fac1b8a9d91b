#pragma once
#include <string>

namespace vantrel::analytics {

// The booster and the place of the next booster purchase event.
class CategoryBooster {
 public:
  static constexpr const char* PLACE_LOSE_DIALOG = "Boost:PlaceOfPurchase:LoseDialog:";

  static inline std::string area;
  static inline std::string boosterNameForBuy;
  static inline std::string placeOfPurchase;

  static void setBoosterNameForBuy(const std::string& name) { boosterNameForBuy = name; }
  static void buyBoosterSetPlaceLoseDialog() { placeOfPurchase = PLACE_LOSE_DIALOG; }
};

}  // namespace vantrel::analytics
