#pragma once
#include <string_view>

namespace lumen::text {

// The vertical alignments of text; never instantiated.
class VAlign {
 public:
  static constexpr const char* TOP = "top";
  static constexpr const char* CENTER = "center";
  static constexpr const char* BOTTOM = "bottom";
  // Throws: the class only holds the names.
  VAlign();
  static bool isValid(std::string_view align) { return align == TOP || align == CENTER || align == BOTTOM; }
};

}  // namespace lumen::text
