#pragma once
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::graphics::pools {

// One entry of the pool configuration: what a pool id is built from.
class PoolConfigItem : public foundation::Object {
 public:
  static constexpr int ARMATURE_REGULAR = 0;
  static constexpr int ARMATURE_FAST = 1;
  static constexpr int ARMATURE_MESH = 2;

  // A "type" other than "fast" or "mesh" throws foundation::errors::Error
  // "Wrong armature type <type>". With a replace key, every animation name
  // has each occurrence of it replaced by the value.
  explicit PoolConfigItem(const foundation::Value& entry, const std::optional<std::string>& replaceKey = std::nullopt,
                          const std::optional<std::string>& replaceValue = std::nullopt);
  ~PoolConfigItem() override;

  // None: the whole armature.
  std::optional<std::vector<std::string>> animations;
  int count = 0;
  int armatureType = ARMATURE_REGULAR;
  bool useCache = false;
  bool partial = false;
  // Never set; kept for callers that read it.
  std::vector<bool> loopCache;
  bool isEffect = false;
  bool isCachedMesh = false;
  // Empty: the graphics factory's default armature.
  std::string armature;

  // The first animation, or "" for a whole armature.
  std::string firstAnimation() const;
};

// The pool configuration: ids in the order they were first written; a later
// entry for an id replaces the earlier one in its place.
class PoolConfig {
 public:
  void set(const std::string& id, std::shared_ptr<PoolConfigItem> item);
  // Null when the id is not configured.
  PoolConfigItem* find(const std::string& id) const;
  bool exists(const std::string& id) const { return _items.count(id) != 0; }
  const std::vector<std::string>& ids() const { return _ids; }
  std::size_t size() const { return _ids.size(); }

 private:
  std::vector<std::string> _ids;
  std::unordered_map<std::string, std::shared_ptr<PoolConfigItem>> _items;
};

}  // namespace vantrel::graphics::pools
