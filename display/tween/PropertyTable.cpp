/*
 * Finds a named float property of an object in per-class tables filled at registration. tableFor
 * opens or reuses a class's table and addProperty appends to it. The first find for a run-time
 * class merges the tables of its whole class chain into one sorted list, which the shared registry
 * keeps for later searches. Registering anything drops those lists, so the next find builds them
 * again.
 */
#include "display/tween/PropertyTable.h"

#include <algorithm>
#include <string_view>
#include <utility>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tween {

namespace {

struct Table {
  std::type_index type;
  bool (*isInstance)(foundation::Object*);
  // Held by pointer, so the addresses and names kept by the resolved lists and by callers of find
  // stay put when this vector or the list of tables grows.
  std::vector<std::unique_ptr<TweenProperty>> properties;
};

struct Registry {
  std::vector<Table> tables;
  // Per run-time class, every property its tables give, sorted by name
  // (the names live in the tables); built on first use, in one block.
  std::unordered_map<std::type_index, std::vector<std::pair<std::string_view, const TweenProperty*>>> resolved;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

int PropertyTable::tableFor(const std::type_info& type, bool (*isInstance)(foundation::Object*)) {
  auto& r = registry();
  for (std::size_t i = 0; i < r.tables.size(); ++i)
    if (r.tables[i].type == std::type_index(type)) return static_cast<int>(i);
  r.tables.push_back(Table{std::type_index(type), isInstance, {}});
  r.resolved.clear();
  return static_cast<int>(r.tables.size() - 1);
}

void PropertyTable::addProperty(int table, TweenProperty property) {
  auto& r = registry();
  r.tables[static_cast<std::size_t>(table)].properties.push_back(std::make_unique<TweenProperty>(std::move(property)));
  r.resolved.clear();
}

const TweenProperty* PropertyTable::find(foundation::Object* target, std::string_view name) {
  if (!target) return nullptr;
  auto& r = registry();
  const std::type_index type(typeid(*target));
  auto it = r.resolved.find(type);
  using Entry = std::pair<std::string_view, const TweenProperty*>;
  const auto byName = [](const Entry& a, const Entry& b) { return a.first < b.first; };
  if (it == r.resolved.end()) {
    std::size_t count = 0;
    for (const Table& t : r.tables)
      if (t.isInstance(target)) count += t.properties.size();
    std::vector<Entry> all;
    all.reserve(count);
    for (const Table& t : r.tables) {
      if (!t.isInstance(target)) continue;
      // Put in order as they come (a class has a few): a name given twice
      // keeps its first table's property.
      for (const auto& p : t.properties) {
        const Entry entry{p->name, p.get()};
        auto at = std::lower_bound(all.begin(), all.end(), entry, byName);
        if (at == all.end() || at->first != entry.first) all.insert(at, entry);
      }
    }
    it = r.resolved.emplace(type, std::move(all)).first;
  }
  const auto& all = it->second;
  // lower_bound gives the first entry not below the name, so the names are compared again: with
  // only "scaleX" listed, asking for "scale" lands on it and must return null.
  auto p = std::lower_bound(all.begin(), all.end(), Entry{name, nullptr}, byName);
  return p == all.end() || p->first != name ? nullptr : p->second;
}

}  // namespace tween
