#pragma once
#include <string>
#include <string_view>

namespace host::font {

// UTF-8 / UTF-16 / UTF-32 conversions for text that crosses into the font
// and shaping layers. Malformed input never throws: a bad sequence becomes
// U+FFFD and decoding goes on with the next byte.
std::u32string utf8ToUtf32(std::string_view text);
std::string utf32ToUtf8(std::u32string_view text);
std::u32string utf16ToUtf32(std::u16string_view text);
std::u16string utf32ToUtf16(std::u32string_view text);

}  // namespace host::font
