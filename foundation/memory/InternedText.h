#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>

namespace foundation::memory {

// The process's one copy of a text, made the first time it is asked for and
// never freed: an object made per board that keeps a name (a goal's key, a
// stone kind's name) points at it instead of copying it, so only the first
// board of the process makes the string. Not for texts without bound (ids).
inline const std::string& internedText(std::string_view text) {
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  // Never destroyed: objects of static lifetime may still point at it.
  static auto* const texts = new std::unordered_set<std::string, Hash, std::equal_to<>>();
  auto it = texts->find(text);
  if (it == texts->end()) it = texts->emplace(text).first;
  return *it;
}

}  // namespace foundation::memory
