#pragma once
#include <string_view>

namespace lumen::text {

// The horizontal alignments of text; never instantiated.
class HAlign {
 public:
  static constexpr const char* LEFT = "left";
  static constexpr const char* CENTER = "center";
  static constexpr const char* RIGHT = "right";
  // Throws: the class only holds the names.
  HAlign();
  static bool isValid(std::string_view align) { return align == LEFT || align == CENTER || align == RIGHT; }
};

}  // namespace lumen::text
