#pragma once
#include <string>
#include <string_view>

namespace host::shaping {

// Letter shaping for right-to-left text drawn glyph by glyph: the result is
// the text in left-to-right display order, Arabic letters replaced by their
// contextual presentation forms (isolated, initial, medial, final, and the
// lam-alef ligatures), so that a font looks each result code point up and
// places the glyphs from left to right. Each line (split at line feed and
// carriage return, which stay in place) is ordered on its own; its base
// direction comes from its first strong character.
class IArabicShaper {
 public:
  virtual ~IArabicShaper() = default;

  // showDiacritics false drops the combining marks (harakat); hinduDigits
  // turns 0-9 into the Arabic-Indic digits.
  virtual std::u32string shape(std::u32string_view text, bool showDiacritics = true, bool hinduDigits = false) const = 0;
  std::string shapeUtf8(std::string_view text, bool showDiacritics = true, bool hinduDigits = false) const;

  // True when a character lies in the Arabic blocks (U+0600–U+06FF,
  // U+0750–U+077F, U+FB50–U+FC3F, U+FE70–U+FEFC).
  static bool isArabic(char32_t c);
};

}  // namespace host::shaping
