#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/Cc.h"

namespace lumen::text {

// A glyph a font has put down: its location, how far the pen moves on, and
// how wide it draws.
template <class T>
struct PlacedGlyph {
  T* loc = nullptr;
  float advance = 0;
  float width = 0;
};

// Breaks a text into lines at one font size, the way both font kinds do:
// glyphs go on the line until one passes the container's width; the line
// then gives back what follows its last blank (or that one glyph, when it has
// none), which starts the next line one line height and the leading lower,
// as long as another line fits. `place(c, penX, penY)` puts down the glyph
// of c (no location: the font lacks it); `mayCut(c)` says whether a word
// with no blank may still be cut before c when the size could shrink
// instead. `newLine()` gives an empty line. Returns whether all of the text
// found room; penY is left on the last line. With `noBreakIsBlank` a
// no-break space is taken for a plain one.
template <class T, class NewLine, class Place, class MayCut>
bool wrapLines(std::vector<std::vector<T*>*>& lines, std::u32string_view text, bool noBreakIsBlank,
               float containerWidth, float containerHeight, float lineHeight, float leading, bool autoScale,
               float& penY, NewLine newLine, Place place, MayCut mayCut) {
  const int length = static_cast<int>(text.size());
  float penX = 0;
  int lastWhiteSpace = -1;
  std::vector<T*>* line = newLine();
  for (int i = 0; i < length; ++i) {
    bool lineFull = false;
    char32_t c = text[static_cast<std::size_t>(i)];
    if (noBreakIsBlank && c == U'\u00a0') c = U' ';
    if (c == U'\n' || c == U'\r') {
      lineFull = true;
    } else if (const PlacedGlyph<T> glyph = place(c, penX, penY); glyph.loc == nullptr) {
      Cc::log("[Lumen] Missing character: " + std::to_string(static_cast<std::uint32_t>(c)));
    } else {
      if (c == U'\t' || c == U' ') lastWhiteSpace = i;
      line->push_back(glyph.loc);
      penX += glyph.advance;
      if (glyph.loc->x + glyph.width > containerWidth) {
        if (lastWhiteSpace == -1 && autoScale && !mayCut(c)) break;
        const int n = lastWhiteSpace == -1 ? 1 : i - lastWhiteSpace;
        const std::size_t drop = std::min(static_cast<std::size_t>(n), line->size());
        line->resize(line->size() - drop);
        if (line->empty()) break;
        i -= n;
        lineFull = true;
      }
    }
    if (i == length - 1) {
      lines.push_back(line);
      return true;
    }
    if (lineFull) {
      lines.push_back(line);
      if (lastWhiteSpace == i && !line->empty()) line->pop_back();
      if (penY + leading + 2 * lineHeight > containerHeight) break;
      line = newLine();
      penX = 0;
      penY += lineHeight + leading;
      lastWhiteSpace = -1;
    }
  }
  return false;
}

// The last step of a layout: moves every laid-out line to its alignment in
// the container, scales it, and keeps the glyphs that draw something.
// `rightOf(last)` is where a line's last glyph ends; the two font kinds
// measure glyphs differently.
template <class T, class RightOf, class Draws>
void alignLines(const std::vector<std::vector<T*>*>& lines, std::vector<T*>& result, float containerWidth,
                float containerHeight, float bottom, std::string_view hAlign, std::string_view vAlign,
                float offsetX, float offsetY, float scale, RightOf rightOf, Draws draws) {
  float yOffset = 0;
  if (vAlign == "bottom")
    yOffset = std::trunc(containerHeight - bottom);
  else if (vAlign == "center")
    yOffset = std::trunc((containerHeight - bottom) / 2);
  for (std::vector<T*>* line : lines) {
    if (line->empty()) continue;
    const float right = rightOf(*line->back());
    float xOffset = 0;
    if (hAlign == "right")
      xOffset = std::trunc(containerWidth - right);
    else if (hAlign == "center")
      xOffset = std::trunc((containerWidth - right) / 2);
    for (T* loc : *line) {
      loc->x = scale * (loc->x + xOffset + offsetX);
      loc->y = scale * (loc->y + yOffset + offsetY);
      loc->scale = scale;
      if (draws(*loc)) result.push_back(loc);
    }
  }
}

}  // namespace lumen::text
