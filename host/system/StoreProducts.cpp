/*
 * Holds the simulated product catalogue in one process-wide map, with a mutex taken by every
 * access; SimulatedBilling looks products up here before it sells them.
 */
#include "host/system/StoreProducts.h"

#include <map>
#include <mutex>

namespace host::system {

namespace {
std::mutex& lock() {
  static std::mutex value;
  return value;
}
std::map<std::string, StoreProductMeta>& products() {
  static std::map<std::string, StoreProductMeta> value;
  return value;
}
}  // namespace

std::optional<StoreProductMeta> StoreProducts::metadata(const std::string& productId) {
  std::lock_guard<std::mutex> guard(lock());
  const auto found = products().find(productId);
  if (found == products().end()) return std::nullopt;
  // Returns a copy, so the caller keeps nothing that a later simulate or clear could change.
  return found->second;
}

// Adds a product or replaces the one with the same id; removing an unknown id does nothing.
void StoreProducts::simulate(const std::string& productId, std::optional<StoreProductMeta> meta) {
  std::lock_guard<std::mutex> guard(lock());
  if (meta) products()[productId] = *meta;
  else products().erase(productId);
}

std::vector<std::string> StoreProducts::productIds() {
  std::lock_guard<std::mutex> guard(lock());
  std::vector<std::string> ids;
  // The map's order makes the ids come out sorted, not in the order they were added.
  for (const auto& [id, meta] : products()) ids.push_back(id);
  return ids;
}

void StoreProducts::clear() {
  std::lock_guard<std::mutex> guard(lock());
  products().clear();
}

}  // namespace host::system
