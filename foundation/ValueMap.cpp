/*
 * Keeps entries in a vector in the order they were added and finds them by key, with a linear scan
 * or, once the map is large, a hash index from key to position. Lookups go through indexOf, which
 * takes an empty index as the sign to scan, so a change of positions must leave the index either
 * complete or empty. Pointers and references handed out point into the vector and are lost when it
 * reallocates.
 */
#include "foundation/ValueMap.h"

namespace foundation {

namespace {
constexpr std::size_t kFirstRoom = 4;
}  // namespace

ValueMap::ValueMap() = default;
ValueMap::~ValueMap() = default;
ValueMap::ValueMap(const ValueMap&) = default;
ValueMap& ValueMap::operator=(const ValueMap&) = default;

std::ptrdiff_t ValueMap::indexOf(std::string_view key) const {
  if (!_index.empty()) {
    auto it = _index.find(std::string(key));
    return it == _index.end() ? -1 : static_cast<std::ptrdiff_t>(it->second);
  }
  for (std::size_t i = 0; i < _entries.size(); ++i)
    if (_entries[i].first == key) return static_cast<std::ptrdiff_t>(i);
  return -1;
}

const Value* ValueMap::find(std::string_view key) const {
  auto i = indexOf(key);
  return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].second;
}

Value* ValueMap::find(std::string_view key) {
  auto i = indexOf(key);
  return i < 0 ? nullptr : &_entries[static_cast<std::size_t>(i)].second;
}

Value& ValueMap::operator[](std::string_view key) {
  if (Value* v = find(key)) return *v;
  set(std::string(key), Value());
  // find has just missed, so set appended the key and the new entry is the last.
  return _entries.back().second;
}

void ValueMap::set(std::string key, Value v) {
  if (Value* existing = find(key)) {
    *existing = std::move(v);
    return;
  }
  // Most maps (decoded records, metadata entries) hold a few keys: room for
  // them at once spares moving the entries at every early growth.
  if (_entries.empty() && _entries.capacity() == 0) _entries.reserve(kFirstRoom);
  _entries.emplace_back(std::move(key), std::move(v));
  if (!_index.empty()) {
    _index.emplace(_entries.back().first, _entries.size() - 1);
  } else if (_entries.size() >= kIndexFrom) {
    // The twelfth entry lands here and indexes all twelve at once; later ones are added singly
    // above.
    rebuildIndex();
  }
}

bool ValueMap::erase(std::string_view key) {
  auto i = indexOf(key);
  if (i < 0) return false;
  _entries.erase(_entries.begin() + i);
  // Entries behind the erased one moved down a place, so the stored positions are stale. Going
  // from 12 entries to 11 empties the index and returns lookups to scanning.
  if (_entries.size() >= kIndexFrom) rebuildIndex(); else _index.clear();
  return true;
}

void ValueMap::clear() {
  _entries.clear();
  _index.clear();
}

std::vector<std::string> ValueMap::keys() const {
  std::vector<std::string> out;
  out.reserve(_entries.size());
  for (const auto& e : _entries) out.push_back(e.first);
  return out;
}

void ValueMap::rebuildIndex() {
  _index.clear();
  _index.reserve(_entries.size() * 2);
  for (std::size_t i = 0; i < _entries.size(); ++i) _index.emplace(_entries[i].first, i);
}

}  // namespace foundation
