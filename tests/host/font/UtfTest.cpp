/*
 * Converts text between UTF-8, UTF-16 and UTF-32 and checks that malformed input yields U+FFFD
 * instead of an error.
 */
#include <gtest/gtest.h>

#include "host/font/Utf.h"

using namespace host::font;

TEST(Utf, RoundTrips) {
  const std::u32string text = U"A\u00E9\u0416\u0628\uFEFB\U0001F600";
  EXPECT_EQ(utf8ToUtf32(utf32ToUtf8(text)), text);
  EXPECT_EQ(utf16ToUtf32(utf32ToUtf16(text)), text);
  // U+0628 takes two bytes in UTF-8; U+1F600 below is past 0xFFFF and so takes a surrogate pair in
  // UTF-16.
  EXPECT_EQ(utf32ToUtf8(U"\u0628"), "\xD8\xA8");
  EXPECT_EQ(utf32ToUtf16(U"\U0001F600"), u"\xD83D\xDE00");
}

TEST(Utf, MalformedInputBecomesReplacementCharacters) {
  struct Case {
    std::string in;
    std::u32string out;
  } cases[] = {
      {"\x80", U"\uFFFD"},                      // lone continuation byte
      {"a\xC3", U"a\uFFFD"},                    // truncated at the end
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // overlong
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // surrogate
      {"\xF4\x90\x80\x80", U"\uFFFD\uFFFD\uFFFD\uFFFD"},  // beyond U+10FFFF
      {"\xE2\x28\xA1", U"\uFFFD(\uFFFD"},       // bad continuation
  };
  for (const auto& c : cases) EXPECT_EQ(utf8ToUtf32(c.in), c.out) << c.in.size();
  // The lone high surrogate is replaced by itself and the x after it survives.
  EXPECT_EQ(utf16ToUtf32(u"\xD800x"), U"\uFFFDx");
  EXPECT_EQ(utf32ToUtf8(std::u32string(1, char32_t(0x110000))), "\xEF\xBF\xBD");
}
