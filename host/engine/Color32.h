#pragma once
#include <cstdint>

namespace host::engine {

// A vertex colour: one byte per channel, not premultiplied.
struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;

  friend bool operator==(const Color32&, const Color32&) = default;
};

}  // namespace host::engine
