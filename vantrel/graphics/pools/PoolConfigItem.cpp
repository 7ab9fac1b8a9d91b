/*
 * Parses pool configuration entries and keeps them by id. The item constructor reads one entry,
 * rewrites its animation names where a replacement is given, and derives the flags that depend on
 * several fields. PoolConfig pairs a hash map for lookup with a vector that holds the order of the
 * ids.
 */
#include "vantrel/graphics/pools/PoolConfigItem.h"

#include "foundation/errors/Error.h"
#include "foundation/ValueMap.h"

namespace vantrel::graphics::pools {
namespace {
void replaceAll(std::string& text, const std::string& key, const std::string& value) {
  if (key.empty()) return;
  // The search resumes after the inserted value, so a value that contains the key cannot loop
  // forever: with key "a" and value "aa", "bab" becomes "baab" and the search goes on from index
  // 3.
  for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key, at + value.size()))
    text.replace(at, key.size(), value);
}
}  // namespace

PoolConfigItem::PoolConfigItem(const foundation::Value& entry, const std::optional<std::string>& replaceKey,
                               const std::optional<std::string>& replaceValue) {
  const foundation::Value type = entry["type"];
  const std::string typeText = type.isString() ? type.asString() : type.toString();
  if (typeText == "fast")
    armatureType = ARMATURE_FAST;
  else if (typeText == "mesh")
    armatureType = ARMATURE_MESH;
  else
    throw foundation::errors::Error("Wrong armature type " + typeText);

  const foundation::Value list = entry["animations"];
  if (list.isArray()) {
    std::vector<std::string> names;
    for (const auto& name : list.asArray()) {
      std::string text = name.isString() ? name.asString() : name.toString();
      if (replaceKey && replaceValue) replaceAll(text, *replaceKey, *replaceValue);
      names.push_back(std::move(text));
    }
    animations = std::move(names);
  }
  count = entry["count"].toInt();
  useCache = entry["useCache"].toBool();
  isEffect = entry["isEffect"].toBool();
  isCachedMesh = useCache && armatureType == ARMATURE_MESH;
  // An empty array leaves animations set but partial false, and firstAnimation relies on partial
  // before it calls front().
  partial = animations && !animations->empty();
  const foundation::Value name = entry["armature"];
  if (!name.isNone()) armature = name.isString() ? name.asString() : name.toString();
}

PoolConfigItem::~PoolConfigItem() = default;

std::string PoolConfigItem::firstAnimation() const { return partial ? animations->front() : std::string(); }

void PoolConfig::set(const std::string& id, std::shared_ptr<PoolConfigItem> item) {
  auto [it, added] = _items.insert_or_assign(id, std::move(item));
  // Only a new id is appended; writing "a", "b", "a" leaves the ids as "a", "b", with the second
  // "a" item in the map.
  if (added) _ids.push_back(id);
}

PoolConfigItem* PoolConfig::find(const std::string& id) const {
  auto it = _items.find(id);
  return it == _items.end() ? nullptr : it->second.get();
}

}  // namespace vantrel::graphics::pools
