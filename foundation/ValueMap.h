#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/Value.h"

namespace foundation {

// String-keyed map of Values that iterates in insertion order, so that runs
// never depend on hash order. Small maps are searched linearly; from
// kIndexFrom entries on a hash index is kept beside the entries.
class ValueMap {
 public:
  using Entry = std::pair<std::string, Value>;
  using iterator = std::vector<Entry>::iterator;
  using const_iterator = std::vector<Entry>::const_iterator;
  static constexpr std::size_t kIndexFrom = 12;

  ValueMap();
  ~ValueMap();
  ValueMap(const ValueMap&);
  ValueMap& operator=(const ValueMap&);

  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  bool contains(std::string_view key) const { return find(key) != nullptr; }
  // Null when absent.
  const Value* find(std::string_view key) const;
  Value* find(std::string_view key);
  // Inserts none when absent.
  Value& operator[](std::string_view key);
  // Inserts or replaces; a replaced key keeps its place.
  void set(std::string key, Value v);
  bool erase(std::string_view key);
  void clear();
  std::vector<std::string> keys() const;

  iterator begin() { return _entries.begin(); }
  iterator end() { return _entries.end(); }
  const_iterator begin() const { return _entries.begin(); }
  const_iterator end() const { return _entries.end(); }

 private:
  std::ptrdiff_t indexOf(std::string_view key) const;
  void rebuildIndex();

  std::vector<Entry> _entries;
  std::unordered_map<std::string, std::size_t> _index;
};

}  // namespace foundation
