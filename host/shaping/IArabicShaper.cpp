/*
 * UTF-8 text is widened to code points, shaped by the subclass's shape() and narrowed again;
 * isArabic() is a plain range test.
 */
#include "host/shaping/IArabicShaper.h"

#include "host/font/Utf.h"

namespace host::shaping {

std::string IArabicShaper::shapeUtf8(std::string_view text, bool showDiacritics, bool hinduDigits) const {
  return font::utf32ToUtf8(shape(font::utf8ToUtf32(text), showDiacritics, hinduDigits));
}

bool IArabicShaper::isArabic(char32_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0xFB50 && c <= 0xFC3F) ||
         (c >= 0xFE70 && c <= 0xFEFC);
}

}  // namespace host::shaping
