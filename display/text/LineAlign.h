#pragma once
#include <cmath>
#include <string_view>
#include <vector>

namespace lumen::text {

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
