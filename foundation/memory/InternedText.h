#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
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
  // Callers mostly ask again for the same names, held at the same place (a
  // kind's static name, each board anew): the last answer for an address is
  // tried first, and taken when its text is the same.
  struct Seen {
    const char* at = nullptr;
    const std::string* text = nullptr;
  };
  // Names lie close together: the address is mixed before it picks a place.
  static Seen seen[256];
  Seen& last = seen[(reinterpret_cast<std::uintptr_t>(text.data()) * 0x9E3779B97F4A7C15ull) >> 56];
  if (last.text != nullptr && last.at == text.data() && last.text->size() == text.size() &&
      (text.empty() || std::memcmp(last.text->data(), text.data(), text.size()) == 0))
    return *last.text;
  auto it = texts->find(text);
  if (it == texts->end()) it = texts->emplace(text).first;
  last = Seen{text.data(), &*it};
  return *it;
}

}  // namespace foundation::memory
