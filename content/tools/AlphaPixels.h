#pragma once
// Pixels for the display content (fonts, panels, particle textures); the
// files themselves go through the shared PNG writer.
#include <cstdint>
#include <vector>

namespace display_content {

// White pixels whose alpha is the given coverage.
inline std::vector<std::uint8_t> whiteWithAlpha(const std::vector<std::uint8_t>& alpha) {
  std::vector<std::uint8_t> rgba(alpha.size() * 4, 255);
  for (std::size_t i = 0; i < alpha.size(); ++i) rgba[4 * i + 3] = alpha[i];
  return rgba;
}

}  // namespace display_content
