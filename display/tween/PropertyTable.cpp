#include "display/tween/PropertyTable.h"

#include <map>
#include <memory>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace tween {

namespace {

struct Table {
  std::type_index type;
  bool (*isInstance)(foundation::Object*);
  std::vector<std::unique_ptr<TweenProperty>> properties;
};

struct Registry {
  std::vector<Table> tables;
  // Per run-time class, every property its tables give, by name; built on first use.
  std::unordered_map<std::type_index, std::map<std::string, const TweenProperty*, std::less<>>> resolved;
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
  if (it == r.resolved.end()) {
    std::map<std::string, const TweenProperty*, std::less<>> all;
    for (const Table& t : r.tables) {
      if (!t.isInstance(target)) continue;
      for (const auto& p : t.properties) all.emplace(p->name, p.get());
    }
    it = r.resolved.emplace(type, std::move(all)).first;
  }
  auto p = it->second.find(name);
  return p == it->second.end() ? nullptr : p->second;
}

}  // namespace tween
