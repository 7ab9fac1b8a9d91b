/*
 * Renders characters into a glyph texture and checks the records, pixels and notifications that
 * result. A request adds records, a lookup reads them, and the texture coordinates in a record
 * lead back to pixels through rectOf and coverage. expectSoundPacking ties these together after
 * requests that grow, repack or empty the texture. Rebuild listeners are registered on the
 * IDynamicFont class, not on one font, so the tests that add one also remove it. Expected metrics
 * depend on the installed DejaVu and Noto fonts.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "host/font/FreeTypeDynamicFont.h"
#include "host/shaping/Shapers.h"

using namespace host::font;

namespace {

constexpr int SIZE = 40;

// A glyph's rectangle in pixels (first row on top), from its texture coordinates.
struct PixelRect {
  int x0, y0, x1, y1;
};

// v grows upwards while rows count downwards, hence 1 - v: in a texture 64 high, v = 0.75 is row
// 16. Rounding rather than truncating keeps a float such as 15.9999 from landing one pixel short.
PixelRect rectOf(const IDynamicFont& font, const CharacterInfo& info) {
  const float W = static_cast<float>(font.textureWidth()), H = static_cast<float>(font.textureHeight());
  return {static_cast<int>(std::lround(info.uvTopLeft.u * W)), static_cast<int>(std::lround((1 - info.uvTopLeft.v) * H)),
          static_cast<int>(std::lround(info.uvBottomRight.u * W)),
          static_cast<int>(std::lround((1 - info.uvBottomRight.v) * H))};
}

// Adds up the alpha in the half-open rectangle. Zero means nothing was drawn there, and an equal
// sum before and after a repack suggests the same glyph was kept.
long coverage(const IDynamicFont& font, const PixelRect& r) {
  long sum = 0;
  for (int y = r.y0; y < r.y1; ++y)
    for (int x = r.x0; x < r.x1; ++x) sum += font.alphaPixels()[static_cast<std::size_t>(y) * font.textureWidth() + x];
  return sum;
}

// Codes 33 to 126 give 94 characters, the number the tests below compare with. Space is left out.
std::u32string printableAscii() {
  std::u32string s;
  for (char32_t c = 33; c < 127; ++c) s.push_back(c);
  return s;
}

// Every inked glyph lies inside the texture, matches its box and overlaps no other.
void expectSoundPacking(const IDynamicFont& font) {
  std::vector<PixelRect> rects;
  for (const auto& info : font.characterInfo()) {
    // A space has a record and an advance but no box, so it would fail the ink check below.
    if (info.glyphWidth() == 0) continue;
    const auto r = rectOf(font, info);
    EXPECT_GE(r.x0, 0);
    EXPECT_GE(r.y0, 0);
    EXPECT_LE(r.x1, font.textureWidth());
    EXPECT_LE(r.y1, font.textureHeight());
    EXPECT_EQ(r.x1 - r.x0, info.glyphWidth()) << static_cast<unsigned>(info.index);
    EXPECT_EQ(r.y1 - r.y0, info.glyphHeight()) << static_cast<unsigned>(info.index);
    EXPECT_GT(coverage(font, r), 0) << static_cast<unsigned>(info.index);
    rects.push_back(r);
  }
  for (std::size_t i = 0; i < rects.size(); ++i)
    for (std::size_t j = i + 1; j < rects.size(); ++j) {
      const auto &a = rects[i], &b = rects[j];
      // Rectangles are half-open, so two that share an edge pass: a.x1 == b.x0 is not an overlap.
      // Being apart on one axis is enough.
      EXPECT_TRUE(a.x1 <= b.x0 || b.x1 <= a.x0 || a.y1 <= b.y0 || b.y1 <= a.y0) << i << " overlaps " << j;
    }
}

struct RebuiltCounter {
  int calls = 0;
  std::size_t recordsSeen = 0;
  void onRebuilt(IDynamicFont& font) {
    ++calls;
    // The count is read during the call, to show what a listener finds at that moment and not
    // after the request returns.
    recordsSeen = font.characterInfo().size();
  }
};

}  // namespace

TEST(FreeTypeDynamicFont, ArialBoldResolvesToTheInstalledFonts) {
  FreeTypeDynamicFont font("Arial Bold", SIZE);
  EXPECT_EQ(font.name(), "Arial Bold");
  EXPECT_EQ(font.fontSize(), SIZE);
  const auto files = font.faceFiles();
  ASSERT_EQ(files.size(), 2u);
  EXPECT_NE(files[0].find("NotoSansArabic-Bold"), std::string::npos);
  EXPECT_NE(files[1].find("DejaVuSans-Bold"), std::string::npos);
  // DejaVu Sans: ascent + descent about 1.16 em.
  EXPECT_GE(font.lineHeight(), 44);
  // At 40 px, 1.16 em is 46.4, and the bounds leave a few pixels for rounding.
  EXPECT_LE(font.lineHeight(), 50);
  // The table's one file cannot be opened, so construction throws and no font without a face comes
  // into being.
  EXPECT_THROW(FreeTypeDynamicFont("X", SIZE, FontTable::parse("* = /nonexistent.ttf\n")), std::runtime_error);
}

TEST(FreeTypeDynamicFont, RecordsOfRequestedCharactersOnly) {
  FreeTypeDynamicFont font("Arial Bold", SIZE);
  CharacterInfo info;
  EXPECT_FALSE(font.getCharacterInfo('H', info));
  font.requestCharacters(U"Hello x\u0416\uFE91");
  EXPECT_EQ(font.characterInfo().size(), 8u);  // H e l o space x Zhe beh, once each

  ASSERT_TRUE(font.getCharacterInfo('H', info));
  EXPECT_EQ(info.index, U'H');
  EXPECT_EQ(info.size, SIZE);
  EXPECT_EQ(info.minY, 0);  // sits on the baseline
  EXPECT_NEAR(info.maxY, 29, 2);  // cap height of DejaVu Sans Bold at 40 px
  EXPECT_GT(info.glyphWidth(), 20);
  EXPECT_GT(info.advance, info.glyphWidth());
  // The corners form an upright rectangle, with u growing to the right and v upwards. rectOf
  // relies on this, as it reads two of the four corners.
  EXPECT_LT(info.uvTopLeft.u, info.uvTopRight.u);
  EXPECT_GT(info.uvTopLeft.v, info.uvBottomLeft.v);
  EXPECT_EQ(info.uvTopLeft.u, info.uvBottomLeft.u);
  EXPECT_EQ(info.uvBottomRight.v, info.uvBottomLeft.v);

  ASSERT_TRUE(font.getCharacterInfo('x', info));
  EXPECT_EQ(info.minY, 0);
  ASSERT_TRUE(font.getCharacterInfo(U'\u0416', info));  // Cyrillic from DejaVu
  ASSERT_TRUE(font.getCharacterInfo(U'\uFE91', info));  // initial beh from Noto Sans Arabic
  EXPECT_GT(info.glyphWidth(), 0);

  ASSERT_TRUE(font.getCharacterInfo(' ', info));
  EXPECT_GT(info.advance, 0);
  EXPECT_EQ(info.glyphWidth(), 0);

  // Size and style are part of the key, and a lookup does not render: asking for 20 px fails until
  // 20 px has been requested.
  EXPECT_FALSE(font.getCharacterInfo('H', info, 20));
  EXPECT_FALSE(font.getCharacterInfo('H', info, SIZE, FontStyle::Bold));
  font.requestCharacters(U"\U0010FFFD");  // no face has it
  EXPECT_FALSE(font.getCharacterInfo(U'\U0010FFFD', info));
  expectSoundPacking(font);
}

TEST(FreeTypeDynamicFont, ArabicComesFromTheArabicFace) {
  FreeTypeDynamicFont both("Arial Bold", SIZE);
  // The name X has no line of its own, so the * line supplies this single face for Arabic and
  // Latin alike, as a baseline for the comparison.
  FreeTypeDynamicFont latinOnly("X", SIZE, FontTable::parse("* = /usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf\n"));
  both.requestCharacters(U"\u0628A");
  latinOnly.requestCharacters(U"\u0628A");
  CharacterInfo a, b;
  ASSERT_TRUE(both.getCharacterInfo(U'\u0628', a));
  ASSERT_TRUE(latinOnly.getCharacterInfo(U'\u0628', b));
  // One differing metric is enough to show that beh came from another face; the equal advance of A
  // below shows that Latin still comes from DejaVu.
  EXPECT_TRUE(a.advance != b.advance || a.maxY != b.maxY || a.minX != b.minX);
  ASSERT_TRUE(both.getCharacterInfo('A', a));
  ASSERT_TRUE(latinOnly.getCharacterInfo('A', b));
  EXPECT_EQ(a.advance, b.advance);
}

TEST(FreeTypeDynamicFont, SizesAndStylesAreSeparateRecords) {
  FreeTypeDynamicFont font("Arial Bold", SIZE);
  font.requestCharacters(U"H");
  font.requestCharacters(U"H", 20);
  font.requestCharacters(U"H", SIZE, FontStyle::Bold);
  font.requestCharacters(U"H", SIZE, FontStyle::Italic);
  CharacterInfo normal, small, bold, italic;
  ASSERT_TRUE(font.getCharacterInfo('H', normal));
  ASSERT_TRUE(font.getCharacterInfo('H', small, 20));
  ASSERT_TRUE(font.getCharacterInfo('H', bold, SIZE, FontStyle::Bold));
  ASSERT_TRUE(font.getCharacterInfo('H', italic, SIZE, FontStyle::Italic));
  // 20 px is half of 40, so the doubled height matches within the rounding of both sizes.
  EXPECT_NEAR(small.maxY * 2, normal.maxY, 2);
  // The styles have to change the picture itself; a second record of the same unstyled glyph would
  // fail here.
  EXPECT_GT(bold.glyphWidth(), normal.glyphWidth());
  EXPECT_GT(italic.glyphWidth(), normal.glyphWidth());
  EXPECT_EQ(font.characterInfo().size(), 4u);
  expectSoundPacking(font);
}

TEST(FreeTypeDynamicFont, RendersOnlyNewCharactersAndKeepsOthersInPlace) {
  FreeTypeDynamicFont font("Arial Bold", SIZE);
  font.requestCharacters(U"ab");
  CharacterInfo before;
  ASSERT_TRUE(font.getCharacterInfo('a', before));
  const auto generation = font.textureGeneration();
  font.requestCharacters(U"ba ab");
  font.requestCharacters(U"b");
  // a, b and the space: repeats within a request or across requests add nothing.
  EXPECT_EQ(font.characterInfo().size(), 3u);
  font.requestCharacters(U"abc");
  EXPECT_NE(font.textureGeneration(), generation);
  CharacterInfo after;
  ASSERT_TRUE(font.getCharacterInfo('a', after));
  // With no rebuild, a glyph already placed keeps its coordinates, so text laid out earlier stays
  // correct when c is added.
  EXPECT_EQ(after.uvTopLeft, before.uvTopLeft);
  EXPECT_EQ(font.rebuildCount(), 0);
  const auto g2 = font.textureGeneration();
  font.requestCharacters(U"cab");
  EXPECT_EQ(font.textureGeneration(), g2);
}

TEST(FreeTypeDynamicFont, GrowsAndRepacksWithOneNotificationPerRebuild) {
  // The first two limits start the texture at 64 and let it grow to 1024, far too small at first
  // for 94 glyphs of 40 px.
  FreeTypeDynamicFont font("Arial Bold", SIZE, FontTable::standard(), {64, 1024, 4});
  RebuiltCounter counter;
  const IDynamicFont::RebuiltListener listener(&counter, &RebuiltCounter::onRebuilt);
  IDynamicFont::addRebuiltListener(listener);
  IDynamicFont::addRebuiltListener(listener);  // once only

  font.requestCharacters(U"W");
  EXPECT_EQ(counter.calls, 0);
  CharacterInfo w1;
  ASSERT_TRUE(font.getCharacterInfo('W', w1));
  const long inkBefore = coverage(font, rectOf(font, w1));

  font.requestCharacters(printableAscii());
  EXPECT_GT(font.textureWidth() * font.textureHeight(), 64 * 64);
  EXPECT_EQ(counter.calls, font.rebuildCount());
  // However many times the size has to grow to hold the request, the listener hears of it once.
  EXPECT_EQ(counter.calls, 1);
  // The listener runs when the records are complete: W from before and the 93 new characters.
  EXPECT_EQ(counter.recordsSeen, 94u);
  CharacterInfo w2;
  ASSERT_TRUE(font.getCharacterInfo('W', w2));
  EXPECT_EQ(coverage(font, rectOf(font, w2)), inkBefore);  // the same glyph, moved
  expectSoundPacking(font);

  std::vector<std::uint8_t> rgba;
  font.copyRgbaPixels(rgba);
  ASSERT_EQ(rgba.size(), font.alphaPixels().size() * 4);
  // The copy is white with the glyph's coverage in the fourth byte, so colour can come from
  // whatever draws it.
  EXPECT_EQ(rgba[3], font.alphaPixels()[0]);
  EXPECT_EQ(rgba[0], 255);

  IDynamicFont::removeRebuiltListener(listener);
  EXPECT_EQ(IDynamicFont::rebuiltListenerCount(), 0u);
}

namespace {
// Asks again, inside the notification, for the text it shows.
struct Field {
  FreeTypeDynamicFont* font;
  std::u32string text;
  int calls = 0;
  std::vector<std::size_t> recordsSeen;
  void onRebuilt(IDynamicFont& f) {
    ++calls;
    // The listener list is shared by all fonts, so a listener has to check which one is calling.
    if (&f != font) return;
    recordsSeen.push_back(f.characterInfo().size());
    // Requests characters from within the notification, so the font must accept a nested request
    // while its own is still in progress.
    f.requestCharacters(text);
  }
};
}  // namespace

TEST(FreeTypeDynamicFont, DropsEverythingWhenTheLargestTextureIsFull) {
  // 256 is enough for the 26 capitals but not for the 36 further characters as well, which forces
  // the drop.
  FreeTypeDynamicFont font("Arial Bold", SIZE, FontTable::standard(), {64, 256, 4});
  font.requestCharacters(U"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
  ASSERT_EQ(font.characterInfo().size(), 26u);

  // Placing the capitals may already have grown the texture from 64, so rebuilds are counted from
  // here.
  const int rebuildsBefore = font.rebuildCount();
  Field field{&font, U"Hi", 0, {}};
  const IDynamicFont::RebuiltListener listener(&field, &Field::onRebuilt);
  IDynamicFont::addRebuiltListener(listener);
  font.requestCharacters(U"abcdefghijklmnopqrstuvwxyz0123456789");
  IDynamicFont::removeRebuiltListener(listener);

  ASSERT_GE(field.calls, 1);
  EXPECT_EQ(field.recordsSeen[0], 0u) << "the records are empty while the drop is announced";
  EXPECT_EQ(field.calls, font.rebuildCount() - rebuildsBefore);
  CharacterInfo info;
  // H was also among the capitals, but the records were empty at the first call, so this one comes
  // from the nested request for Hi.
  EXPECT_TRUE(font.getCharacterInfo('H', info));  // asked for again by the listener
  EXPECT_TRUE(font.getCharacterInfo('i', info));
  EXPECT_TRUE(font.getCharacterInfo('z', info));  // the request itself
  EXPECT_FALSE(font.getCharacterInfo('A', info)); // dropped
  EXPECT_LE(font.textureWidth(), 256);
  expectSoundPacking(font);

  font.dropGlyphs();
  EXPECT_TRUE(font.characterInfo().empty());
  EXPECT_FALSE(font.getCharacterInfo('z', info));
}

TEST(FreeTypeDynamicFont, ARequestLargerThanTheTextureKeepsWhatFits) {
  FreeTypeDynamicFont font("Arial Bold", SIZE, FontTable::standard(), {64, 128, 4});
  // The 94 glyphs exceed the largest texture even when it is empty, so dropping cannot help; the
  // request has to end with part of them and not retry for ever.
  font.requestCharacters(printableAscii());
  EXPECT_GT(font.characterInfo().size(), 0u);
  EXPECT_LT(font.characterInfo().size(), 94u);
  EXPECT_LE(font.textureWidth(), 128);
  expectSoundPacking(font);
}

TEST(FreeTypeDynamicFont, DrawsAShapedLineOfLatinCyrillicAndArabic) {
  FreeTypeDynamicFont font("Arial Bold", SIZE);
  // The font looks up single code points and does no joining or reordering, so the line is shaped
  // first and the result requested.
  const std::u32string shaped =
      host::shaping::arabicShaper().shape(U"\u041F\u0440\u0438\u0432\u0435\u0442 Hello \u0645\u0631\u062D\u0628\u0627");
  // Display order: the Arabic word reversed, in its contextual forms (final
  // alef, medial beh, initial hah, final reh, initial meem).
  ASSERT_EQ(shaped, U"\u041F\u0440\u0438\u0432\u0435\u0442 Hello \uFE8E\uFE92\uFEA3\uFEAE\uFEE3");
  font.requestCharacters(shaped);
  CharacterInfo info;
  for (char32_t c : shaped) EXPECT_TRUE(font.getCharacterInfo(c, info)) << std::hex << static_cast<unsigned>(c);
  // Joined Arabic forms reach the pen position of their neighbours: a medial
  // form's box touches or crosses both sides of its advance.
  ASSERT_TRUE(font.getCharacterInfo(U'\uFE92', info));
  EXPECT_LE(info.minX, 0);
  EXPECT_GE(info.maxX, info.advance);
  expectSoundPacking(font);
}
