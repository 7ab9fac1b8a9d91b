#pragma once
// Bakes a font's characters through FreeType into one atlas and writes the
// bitmap-font description for it.
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace display_content {

enum class RenderMode { Normal, Mono, Sdf };

struct FontSpec {
  std::string output;  // path below the output folder, without extension
  std::string face;    // the face name the description gives
  std::string file;    // font file
  int size = 0;        // pixel size
  RenderMode mode = RenderMode::Normal;
  int spread = 0;      // distance range of a distance-field font, pixels
  std::vector<std::pair<char32_t, char32_t>> ranges;
};

struct BakedChar {
  char32_t id = 0;
  int x = 0, y = 0, width = 0, height = 0;
  int xoffset = 0, yoffset = 0, xadvance = 0;
};

struct BakedFont {
  FontSpec spec;
  int lineHeight = 0;
  int base = 0;
  int width = 0, height = 0;
  std::vector<std::uint8_t> alpha;  // coverage, or distance with 128 on the outline
  std::vector<BakedChar> chars;
  std::vector<std::tuple<char32_t, char32_t, int>> kernings;
};

// Lines of "output | face | font file | size | normal, mono or sdf | spread |
// ranges (hex, 0020-007E ...)"; "#" starts a comment. Throws
// std::runtime_error naming the line.
std::vector<FontSpec> parseFontSpecs(std::string_view text);

// Throws std::runtime_error when the font cannot be read or lacks a character.
BakedFont bakeFont(const FontSpec& spec);

// The description: info, common, pages, chars and kernings.
std::string describeFont(const BakedFont& font, const std::string& pageFile);

}  // namespace display_content
