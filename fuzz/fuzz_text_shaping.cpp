// Arbitrary text through the UTF-8 decoder, the right-to-left shaper and the
// dynamic font, and as a font table.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <string_view>

#include "host/font/FontTable.h"
#include "host/font/FreeTypeDynamicFont.h"
#include "host/font/Utf.h"
#include "host/shaping/BidiArabicShaper.h"

using namespace host::font;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const std::u32string decoded = utf8ToUtf32(text);
  if (utf8ToUtf32(utf32ToUtf8(decoded)) != decoded) std::abort();

  static const host::shaping::BidiArabicShaper shaper;
  const bool flag = size > 0 && (data[0] & 1);
  const std::u32string shaped = shaper.shape(decoded, flag, !flag);

  // A small texture, so that growth and drops happen.
  static FreeTypeDynamicFont font("Arial Bold", 40, FontTable::parse(FontTable::builtInText()), {64, 256, 4});
  font.requestCharacters(shaped.substr(0, 64));
  CharacterInfo info;
  for (char32_t c : shaped.substr(0, 64)) (void)font.getCharacterInfo(c, info);

  try {
    (void)FontTable::parse(text);
  } catch (const std::runtime_error&) {
  }
  return 0;
}
