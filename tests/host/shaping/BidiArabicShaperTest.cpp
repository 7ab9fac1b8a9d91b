#include <gtest/gtest.h>

#include "host/font/Utf.h"
#include "host/shaping/BidiArabicShaper.h"
#include "host/shaping/Shapers.h"

using host::shaping::BidiArabicShaper;
using host::shaping::IArabicShaper;

namespace {

struct ShapeCase {
  const char* label;
  std::u32string input;
  std::u32string expected;
};

class ShapeTable : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(ShapeTable, GivesDisplayOrderWithContextualForms) {
  const auto& c = GetParam();
  EXPECT_EQ(BidiArabicShaper().shape(c.input), c.expected) << c.label;
}

// beh U+0628, yeh U+064A, teh U+062A, seen U+0633, lam U+0644, alef U+0627, meem U+0645.
INSTANTIATE_TEST_SUITE_P(
    KnownPhrases, ShapeTable,
    ::testing::Values(
        ShapeCase{"isolated beh", U"\u0628", U"\uFE8F"},
        // bayt: initial beh, medial yeh, final teh, shown right to left.
        ShapeCase{"bayt", U"\u0628\u064A\u062A", U"\uFE96\uFEF4\uFE91"},
        ShapeCase{"beh initial, medial, final", U"\u0628\u0628\u0628", U"\uFE90\uFE92\uFE91"},
        // salam: lam and alef become the final lam-alef ligature; alef does
        // not join to the left, so meem stands isolated.
        ShapeCase{"salam with lam-alef", U"\u0633\u0644\u0627\u0645", U"\uFEE1\uFEFC\uFEB3"},
        ShapeCase{"two words keep their order right to left", U"\u0628 \u0628\u064A\u062A",
                  U"\uFE96\uFEF4\uFE91 \uFE8F"},
        ShapeCase{"Latin line with an Arabic word", U"Level 5: \u0628\u064A\u062A", U"Level 5: \uFE96\uFEF4\uFE91"},
        ShapeCase{"Arabic line with a Latin word", U"\u0628\u064A\u062A abc", U"abc \uFE96\uFEF4\uFE91"},
        ShapeCase{"digits stay left to right in Arabic", U"\u0628 123", U"123 \uFE8F"},
        ShapeCase{"lines are ordered one by one", U"\u0628\u064A\u062A\nabc", U"\uFE96\uFEF4\uFE91\nabc"},
        ShapeCase{"Latin and Cyrillic untouched", U"Hello \u041C\u0438\u0440", U"Hello \u041C\u0438\u0440"},
        // Brackets around right-to-left text are reversed and mirrored, so they still open on the right.
        ShapeCase{"brackets mirrored", U"(\u0628\u064A\u062A)", U"(\uFE96\uFEF4\uFE91)"},
        ShapeCase{"empty", U"", U""}));

TEST(BidiArabicShaper, KeepsDiacriticsAfterTheirLetterOrDropsThem) {
  const BidiArabicShaper shaper;
  const std::u32string withFatha = U"\u0628\u064E\u062A";  // beh, fatha, teh
  const auto shown = shaper.shape(withFatha, true);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0], U'\uFE96');
  // The mark follows the letter it sits on, so a left-to-right glyph run
  // draws it over that letter.
  EXPECT_EQ(shown[1], U'\uFE91');
  EXPECT_EQ(shown[2], U'\u064E');
  EXPECT_EQ(shaper.shape(withFatha, false), U"\uFE96\uFE91");
}

TEST(BidiArabicShaper, HinduDigitsOnlyWhenAsked) {
  const BidiArabicShaper shaper;
  EXPECT_EQ(shaper.shape(U"\u0628 12", true, true), U"\u0661\u0662 \uFE8F");
  EXPECT_EQ(shaper.shape(U"\u0628 12", true, false), U"12 \uFE8F");
}

TEST(BidiArabicShaper, Utf8RoundTrip) {
  const IArabicShaper& shaper = host::shaping::arabicShaper();
  EXPECT_EQ(shaper.shapeUtf8("\xD8\xA8"), host::font::utf32ToUtf8(U"\uFE8F"));
}

TEST(IArabicShaper, ArabicRanges) {
  for (char32_t c : {U'\u0600', U'\u06FF', U'\u0750', U'\u077F', U'\uFB50', U'\uFC3F', U'\uFE70', U'\uFEFC'})
    EXPECT_TRUE(IArabicShaper::isArabic(c)) << std::hex << static_cast<unsigned>(c);
  for (char32_t c : {U'a', U'\u05FF', U'\u0700', U'\u0780', U'\uFC40', U'\uFE6F', U'\uFEFD', U'\u0416'})
    EXPECT_FALSE(IArabicShaper::isArabic(c)) << std::hex << static_cast<unsigned>(c);
}

}  // namespace
