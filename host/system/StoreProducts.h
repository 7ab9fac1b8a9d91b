#pragma once
#include <optional>
#include <string>
#include <vector>

namespace host::system {

// What the store tells of a product the player bought: its price in the
// player's currency and that currency's ISO code.
struct StoreProductMeta {
  double localizedPrice = 0;
  std::string currencyCode;
};

// The store's product metadata. Simulated: tests and the desktop build set
// the products they sell.
class StoreProducts {
 public:
  static std::optional<StoreProductMeta> metadata(const std::string& productId);
  // None removes the product.
  static void simulate(const std::string& productId, std::optional<StoreProductMeta> meta);
  // The catalogue: every product the store sells, by id.
  static std::vector<std::string> productIds();
  // Empties the catalogue.
  static void clear();
};

}  // namespace host::system
