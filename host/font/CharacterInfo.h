#pragma once
#include "host/font/FontStyle.h"

namespace host::font {

struct TexCoord {
  float u = 0;
  float v = 0;
  bool operator==(const TexCoord&) const = default;
};

// One rendered character of a dynamic font at one size and style. Metrics are
// whole pixels; the glyph box is relative to the pen position on the baseline
// with y pointing up. Texture coordinates are measured from the bottom-left of
// the glyph texture, v upward (the texture's first pixel row is its top row,
// v = 1). A character without ink (a space) has an empty box and all four
// coordinates at (0, 0).
struct CharacterInfo {
  char32_t index = 0;
  int size = 0;
  FontStyle style = FontStyle::Normal;
  int advance = 0;
  int minX = 0;
  int minY = 0;
  int maxX = 0;
  int maxY = 0;
  TexCoord uvTopLeft;
  TexCoord uvTopRight;
  TexCoord uvBottomRight;
  TexCoord uvBottomLeft;

  int glyphWidth() const { return maxX - minX; }
  int glyphHeight() const { return maxY - minY; }
};

}  // namespace host::font
