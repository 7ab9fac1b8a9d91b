// Line breaking, wrapping, alignment, shrink-to-fit, kerning and line height
// of the bitmap-font layout, on a font whose glyphs are all 10 x 10.
#include <gtest/gtest.h>

#include <string>

#include "display/text/BitmapChar.h"
#include "display/text/CharLocation.h"
#include "display/display/Sprite.h"
#include "foundation/MemoryLog.h"
#include "tests/display/support/LumenScene.h"
#include "foundation/errors/ArgumentError.h"
#include "foundation/misc/XMLParseError.h"
#include "tests/display/text/TextFixture.h"

using lumen::text::BitmapFont;

namespace {

// Runs the layout and writes each placed glyph as its character, x and y, so a whole result can be
// compared as one string: "b20,0x2" is b at (20, 0) with scale 2. Positions and scales are cut to
// whole numbers, so a fractional difference does not show.
std::string placed(BitmapFont& font, float w, float h, const std::u32string& text, float size = 10,
                   const char* hAlign = "left", const char* vAlign = "top", bool autoScale = false,
                   bool kerning = true, float leading = 0, float lineHeight = 0) {
  std::string out;
  for (auto* loc : font.arrangeChars(w, h, text, size, hAlign, vAlign, autoScale, kerning, leading, lineHeight)) {
    if (!out.empty()) out += ' ';
    // Works for one-byte codes only, which is enough for the letters used here.
    out += static_cast<char>(loc->chr->charID());
    out += std::to_string(static_cast<int>(loc->x)) + "," + std::to_string(static_cast<int>(loc->y));
    if (loc->scale != 1) out += "x" + std::to_string(static_cast<int>(loc->scale));
  }
  // The locations come from a pool that is recharged here, so they are read first and only the
  // string leaves the function.
  lumen::text::CharLocation::rechargePool();
  return out;
}

// One row of the table: the arguments of the layout and the string expected from placed(). A
// leading or lineHeight of 0 adds no gap and keeps the font's own line height.
struct LayoutCase {
  const char* what;
  std::u32string text;
  float w, h, size;
  const char* hAlign;
  const char* vAlign;
  bool kerning;
  float leading, lineHeight;
  std::string expected;
};

TEST(BitmapFontLayout, TableOfCases) {
  auto font = displaytest::gridFont();
  // With glyphs of 10, "ab cd" in a width of 30 puts c at 30 to 40, past the edge, so the second
  // word starts at (0, 10). Centred in 45 x 30, "ab" leaves (45 - 20) / 2 = 12.5, cut to 12, and
  // (30 - 10) / 2 = 10. In a height of 25 a third line would end at 30 and is left out. With a
  // leading of 5 the second line starts at 10 + 5 = 15.
  const LayoutCase cases[] = {
      {"two words break after the first; the space is dropped", U"ab cd", 30, 100, 10, "left", "top", true, 0, 0,
       "a0,0 b10,0 c0,10 d10,10"},
      {"a long word breaks between characters", U"abcd", 25, 100, 10, "left", "top", true, 0, 0,
       "a0,0 b10,0 c0,10 d10,10"},
      {"only the lines that fit the height", U"ab\ncd\nef", 30, 25, 10, "left", "top", true, 0, 0,
       "a0,0 b10,0 c0,10 d10,10"},
      {"CR then LF: three lines, the middle one empty", U"a\r\nb", 30, 100, 10, "left", "top", true, 0, 0,
       "a0,0 b0,20"},
      {"center offsets truncated to whole units", U"ab", 45, 30, 10, "center", "center", true, 0, 0, "a12,10 b22,10"},
      {"right and bottom", U"ab", 45, 30, 10, "right", "bottom", true, 0, 0, "a25,20 b35,20"},
      {"size -2 is twice the font's own", U"ab", 100, 100, -2, "left", "top", true, 0, 0, "a0,0x2 b20,0x2"},
      {"size -1 is the font's own", U"ab", 100, 100, -1, "left", "top", true, 0, 0, "a0,0 b10,0"},
      {"a no-break space is a break point", U"ab\u00a0cd", 30, 100, 10, "left", "top", true, 0, 0,
       "a0,0 b10,0 c0,10 d10,10"},
      {"kerning off gives the same layout", U"ab cd", 30, 100, 10, "left", "top", false, 0, 0,
       "a0,0 b10,0 c0,10 d10,10"},
      {"a forced line height", U"ab cd", 30, 100, 10, "left", "top", true, 0, 20, "a0,0 b10,0 c0,20 d10,20"},
      {"leading between lines", U"ab cd", 30, 100, 10, "left", "top", true, 5, 0, "a0,0 b10,0 c0,15 d10,15"},
      {"each line aligned on its own", U"abc d", 40, 100, 10, "right", "top", true, 0, 0,
       "a10,0 b20,0 c30,0 d30,10"},
      {"a line height above the box places nothing", U"ab", 100, 5, 10, "left", "top", true, 0, 0, ""},
      {"empty text", U"", 100, 100, 10, "left", "top", true, 0, 0, ""},
  };
  // Auto-scale stays off for the whole table; shrinking has its own test below.
  for (const auto& c : cases)
    EXPECT_EQ(placed(*font, c.w, c.h, c.text, c.size, c.hAlign, c.vAlign, false, c.kerning, c.leading, c.lineHeight),
              c.expected)
        << c.what;
}

TEST(BitmapFontLayout, ShrinkToFitLowersTheSizeByOneUntilTheWordFits) {
  auto font = displaytest::gridFont();
  // Four glyphs of 10 fit 25 units from size 6 down (40 * 6 / 10 = 24).
  placed(*font, 25, 100, U"abcd", 10, "left", "top", true);
  // Size 7 would still need 40 * 7 / 10 = 28 units.
  EXPECT_EQ(font->lastFontSize(), 6);
  // Nothing fits: the loop stops at 3.
  placed(*font, 1, 100, U"abcd", 10, "left", "top", true);
  // Even at 3 the word takes 12 units in a width of 1, so the limit ends the loop and not the fit.
  EXPECT_EQ(font->lastFontSize(), 3);
  // Text that fits keeps its size; words wrap at spaces before shrinking.
  placed(*font, 30, 100, U"ab cd", 10, "left", "top", true);
  // "ab" and "cd" take 20 units each and stand on two lines, well inside 30 x 100.
  EXPECT_EQ(font->lastFontSize(), 10);
}

TEST(BitmapFontLayout, AMissingCharacterIsLoggedAndTakesNoRoom) {
  auto font = displaytest::gridFont();
  // The log is shared by the whole process, so only lines added after this point may count.
  const std::size_t mark = foundation::MemoryLog::instance().lines().size();
  // b directly follows a at 10: the unknown character leaves no gap.
  EXPECT_EQ(placed(*font, 100, 100, U"a?b"), "a0,0 b10,0");
  bool logged = false;
  const auto& lines = foundation::MemoryLog::instance().lines();
  for (std::size_t i = mark; i < lines.size(); ++i)
    logged = logged || lines[i].find("[Lumen] Missing character: 63") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(BitmapFontLayout, HasCharsExceptsLineBreaksAndSpaces) {
  auto font = displaytest::gridFont();
  // The literal is split after the no-break space because a hex escape would otherwise take in the
  // c and d that follow.
  EXPECT_TRUE(font->hasChars("ab \r\n\xc2\xa0" "cd"));
  EXPECT_FALSE(font->hasChars("ab?"));
  EXPECT_FALSE(font->hasChars("\xd0\x96"));  // Cyrillic
  EXPECT_TRUE(font->hasChars(""));
}

}  // namespace

namespace {

// Each case spoils one thing in a description that is otherwise good, so the exception can be
// traced to that change.
TEST(BitmapFontDescription, MalformedDescriptionsMakeNoFont) {
  const std::string good = displaytest::gridFontXml();
  // Replaces the first match only. The searched text must occur in the good description, otherwise
  // replace() throws out_of_range before a font is even tried.
  auto with = [&](const std::string& from, const std::string& to) {
    std::string s = good;
    s.replace(s.find(from), from.size(), to);
    return s;
  };
  const std::pair<const char*, std::string> cases[] = {
      {"no size", with(" size=\"10\"", "")},
      {"no line height", with("lineHeight=\"10\"", "")},
      {"no chars count", with("<chars count=", "<chars n=")},
      {"a count that is no number", with("<chars count=\"", "<chars count=\"x")},
      {"a decimal that is no number", with("size=\"10\"", "size=\"ten\"")},
      {"an infinite size", with("size=\"10\"", "size=\"inf\"")},
      {"a scale of 0", with("size=\"10\"", "size=\"10\" scale=\"0\"")},
      {"a char id out of range", with("id=\"97\"", "id=\"99999999999\"")},
      {"not well-formed", good.substr(0, good.size() / 2)},
  };
  for (const auto& [what, xml] : cases)
    EXPECT_THROW(BitmapFont(displaytest::blankTexture(), xml), vantrel::misc::XMLParseError) << what;
  // Having no description at all is a wrong argument, not a parse error, hence the different type.
  EXPECT_THROW(BitmapFont(displaytest::blankTexture(), std::nullopt), foundation::errors::ArgumentError);
}

// With scale 2 the size 20 becomes 10, the line height 24 becomes 12 and the base 16 becomes 8.
// The second char gives only its id and x, so its width 8 / 2 = 4 and advance 12 / 2 = 6 come from
// the char before it; the order of the char elements therefore matters.
TEST(BitmapFontDescription, ScaleDividesEveryMetricAndMissingCharValuesCarryOver) {
  const std::string xml =
      "<font><info face=\"s\" size=\"20\" scale=\"2\"/><common lineHeight=\"24\" base=\"16\"/>"
      "<chars count=\"2\"><char id=\"65\" x=\"4\" y=\"6\" width=\"8\" height=\"10\" xoffset=\"2\" yoffset=\"4\" "
      "xadvance=\"12\"/><char id=\"66\" x=\"20\"/></chars></font>";
  BitmapFont font(displaytest::blankTexture(), xml);
  EXPECT_EQ(font.name(), "s");
  EXPECT_FLOAT_EQ(font.size(), 10);
  EXPECT_FLOAT_EQ(font.lineHeight(), 12);
  EXPECT_FLOAT_EQ(font.baseline(), 8);
  ASSERT_NE(font.getChar('B'), nullptr);
  EXPECT_FLOAT_EQ(font.getChar('B')->width(), 4);
  EXPECT_FLOAT_EQ(font.getChar('B')->xAdvance(), 6);
  EXPECT_FLOAT_EQ(font.getChar('A')->xOffset(), 1);
  std::vector<int> ids;
  // The ids go into the caller's vector, which is also what the call returns for the comparison.
  EXPECT_EQ(font.getCharIDs(ids), (std::vector<int>{65, 66}));
}

}  // namespace

namespace {

// Size -2 doubles the glyphs to 20 x 20. Two of them need 40 units, so a, b, c and d each get a
// line and d, the fourth, starts at 3 * 20 = 60. The space gets no child.
TEST(BitmapFontLayout, CreateSpritePlacesOneImagePerDrawnGlyph) {
  displaytest::LumenScene s;
  auto font = displaytest::gridFont();
  auto sprite = font->createSprite(30, 100, "ab cd", -2, 0, "left", "top", false);
  // At twice the size only one letter fits a line of 30.
  ASSERT_EQ(sprite->numChildren(), 4);
  EXPECT_FLOAT_EQ(sprite->getChildAt(3)->y(), 60);
  EXPECT_FLOAT_EQ(sprite->getChildAt(3)->scaleX(), 2);
}

}  // namespace
