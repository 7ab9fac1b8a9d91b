#pragma once

namespace host::engine {

// A float colour (0..1 per channel), as shader colour properties take it.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  friend bool operator==(const Color&, const Color&) = default;
};

}  // namespace host::engine
