// The fallback font: characters requested in one batch when new, Arabic
// shaped before layout, mixed scripts in one field, glow quads.
#include <gtest/gtest.h>

#include "display/text/DynamicBitmapFont.h"
#include "display/text/TextField.h"
#include "display/misc/TextStyleHelper.h"
#include "host/engine/Mesh.h"
#include "host/engine/Texture.h"
#include "host/font/IDynamicFont.h"
#include "host/font/Utf.h"
#include "host/shaping/Shapers.h"
#include "tests/display/support/LumenScene.h"

using lumen::text::DynamicBitmapFont;
using lumen::text::TextField;

namespace {

// The cast in font() is unchecked: it relies on the fallback font being present and being a
// DynamicBitmapFont.
struct DynamicScene : displaytest::LumenScene {
  DynamicBitmapFont& font() { return *static_cast<DynamicBitmapFont*>(lumen->fallbackFont.get()); }
  std::shared_ptr<TextField> field(int w, int h, const char* text, float size = 20) {
    return add<TextField>(*root, w, h, text, "FallbackFont", size, 0xffffff);
  }
};

TEST(DynamicBitmapFont, RequestsCharactersOnlyWhenANewOneComes) {
  DynamicScene s;
  ASSERT_NE(s.lumen->fallbackFont, nullptr);
  auto f = s.field(300, 60, "abc");
  s.frame();
  EXPECT_EQ(s.font().uniqueChars(), U"abc");
  // Both readings are taken after the first frame, once a, b and c have been rendered, and serve
  // as the baseline for the later checks.
  const auto generation = s.font().systemFont().textureGeneration();
  const auto rendered = s.font().systemFont().characterInfo().size();
  f->text("c a b");
  s.frame();
  EXPECT_EQ(s.font().uniqueChars(), U"abc  ");  // the new space, once per occurrence
  f->text("cab");
  s.frame();
  EXPECT_EQ(s.font().uniqueChars(), U"abc  ");
  // The space occurs twice in the character list but adds a single rendered glyph.
  EXPECT_EQ(s.font().systemFont().characterInfo().size(), rendered + 1);
  EXPECT_GE(s.font().systemFont().textureGeneration(), generation);
  // Forgets the characters collected so far, so the next frame starts a new list with x and y
  // alone.
  s.lumen->resetDynamicFont();
  f->text("xy");
  s.frame();
  EXPECT_EQ(s.font().uniqueChars(), U"xy");
}

TEST(DynamicBitmapFont, ArabicIsShapedIntoDisplayOrderLatinIsNot) {
  DynamicScene s;
  const char* phrase = "\xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7";  // "marhaba"
  auto f = s.field(400, 60, phrase);
  s.frame();
  // Shaping the same phrase here gives the expected list. The font must have requested these
  // shaped codes, not the letters as they stand in the text.
  const std::u32string shaped = host::shaping::arabicShaper().shape(host::font::utf8ToUtf32(phrase));
  EXPECT_EQ(s.font().uniqueChars(), shaped);
  EXPECT_NE(shaped, host::font::utf8ToUtf32(phrase));
  for (char32_t c : shaped) EXPECT_GE(c, 0xfe70u);  // presentation forms only
  // Left to right in display order: the first letter of the word is drawn rightmost.
  const auto& v = f->mesh().vertices();
  // This font draws six vertices per glyph, so glyph i starts at vertex 6 * i.
  ASSERT_EQ(v.size(), 6 * shaped.size());
  EXPECT_GT(v[6 * (shaped.size() - 1)].x, v[0].x);
  // Without the reset the Arabic codes would still head the list and the Latin text could not be
  // compared alone.
  s.lumen->resetDynamicFont();
  f->text("Latin");
  s.frame();
  EXPECT_EQ(s.font().uniqueChars(), U"Latin");
}

TEST(DynamicBitmapFont, OneFieldMixesLatinCyrillicAndArabic) {
  DynamicScene s;
  // Taken before the field exists, so a warning from its very first layout would be found.
  const std::size_t mark = s.logMark();
  auto f = s.field(600, 60, "Hi \xd0\x9f\xd1\x80\xd0\xb8\xd0\xb2\xd0\xb5\xd1\x82 \xd9\x85\xd8\xb1\xd8\xad\xd8\xa8\xd8\xa7");
  s.frame();
  EXPECT_FALSE(s.logged(mark, "Missing character"));
  // 2 Latin + 6 Cyrillic + 5 Arabic letters, spaces draw nothing.
  EXPECT_EQ(f->mesh().vertexCount(), 6u * 13u);
  EXPECT_EQ(s.draws().size(), 1u);
}

// Two equal fields differ only in their leading. Comparing the whole vertex lists shows that -10
// moves no glyph; the glow is then applied to the first field and measured against its own earlier
// mesh.
TEST(DynamicBitmapFont, NegativeLeadingIsZeroAndGlowGrowsEveryQuad) {
  DynamicScene s;
  auto a = s.field(100, 200, "ab cd", 40);
  auto b = s.field(100, 200, "ab cd", 40);
  a->vAlign("top");
  b->vAlign("top");
  b->leading(-10);
  s.frame();
  EXPECT_EQ(a->mesh().vertices(), b->mesh().vertices());
  EXPECT_TRUE(a->mesh().colors().empty());
  // A copy, because the next frame rebuilds the mesh in place.
  const auto plain = a->mesh().vertices();
  a->style(vantrel::misc::TextStyleHelper::createGlow(4, 1, 0x00ff00));
  s.frame();
  const auto& glow = a->mesh().vertices();
  // The glow enlarges the existing quads and adds none; what it adds is one colour per vertex.
  ASSERT_EQ(glow.size(), plain.size());
  EXPECT_EQ(a->mesh().colors().size(), glow.size());
  // Scale 1 at size 40: 3 pixels on each side.
  EXPECT_FLOAT_EQ(glow[0].x, plain[0].x - 3);
  // The engine's y grows upward, so vertex 0, the top left corner, moves up and vertex 2, the
  // bottom right one, moves down.
  EXPECT_FLOAT_EQ(glow[0].y, plain[0].y + 3);
  EXPECT_FLOAT_EQ(glow[2].x, plain[2].x + 3);
  EXPECT_FLOAT_EQ(glow[2].y, plain[2].y - 3);
}

// Auto-scale treats the two scripts differently: the Georgian word breaks between letters and
// keeps its size, while the Latin word stays whole and gets smaller.
TEST(DynamicBitmapFont, HighCodesWrapAloneUnderAutoScaleLatinShrinks) {
  DynamicScene s;
  // Georgian letters (codes above 3000) in a field two letters wide.
  auto g = s.field(60, 200, "\xe1\x83\x90\xe1\x83\x91\xe1\x83\x92\xe1\x83\x93", 30);
  g->autoScale(true);
  auto l = s.field(60, 200, "abcdefgh", 30);
  l->autoScale(true);
  g->vAlign("top");
  l->vAlign("top");
  s.frame();
  EXPECT_EQ(g->realFontSize(), 30);  // this font leaves the real size alone
  // Lines run downward from 0 into negative y, so the lowest line has the smallest y.
  float top = g->mesh().vertices()[0].y, lowest = top;
  for (const auto& v : g->mesh().vertices()) lowest = std::min(lowest, v.y);
  EXPECT_LT(lowest, top - 40);  // more than one line
  float right = 0;
  for (const auto& v : l->mesh().vertices()) right = std::max(right, v.x);
  // Half a unit of slack over the field width of 60.
  EXPECT_LE(right, 60.5f);
  float lowestLatin = 0;
  for (const auto& v : l->mesh().vertices()) lowestLatin = std::min(lowestLatin, v.y);
  EXPECT_GT(lowestLatin, -40);  // one shrunk line
}

}  // namespace

namespace {

// When the glyph texture grows, glyphs move inside it, and meshes built earlier would point at the
// wrong places. Field a is never changed after its first frame, so only the growth caused by field
// b can have renewed its texture coordinates.
TEST(DynamicBitmapFont, ARepackedTextureRecomposesTheOtherFields) {
  DynamicScene s;
  auto a = s.field(300, 60, "ab");
  s.frame();
  const int width = s.font().systemFont().textureWidth();
  // Enough new glyphs at size 40 to outgrow the texture.
  std::u32string many;
  // The three ranges hold 64, 25 and 25 codes, 114 in all.
  for (char32_t c = 0x410; c < 0x450; ++c) many += c;  // Cyrillic
  for (char32_t c = 0x391; c < 0x3aa; ++c) many += c;  // Greek
  for (char32_t c = 0x3b1; c < 0x3ca; ++c) many += c;
  auto b = s.field(2000, 2000, host::font::utf32ToUtf8(many).c_str());
  s.frame();
  // Without growth the checks below would prove nothing, so the test stops here.
  ASSERT_GT(s.font().systemFont().textureWidth(), width);
  EXPECT_EQ(s.font().glyphTexture()->width(), s.font().systemFont().textureWidth());
  host::font::CharacterInfo info;
  // Asked for at 40 although the field is 20: the font renders its glyphs at 40 and scales them in
  // the layout.
  ASSERT_TRUE(s.font().systemFont().getCharacterInfo(U'a', info, 40));
  EXPECT_FLOAT_EQ(a->mesh().uvs()[0].x, info.uvTopLeft.u);
  EXPECT_FLOAT_EQ(a->mesh().uvs()[0].y, info.uvTopLeft.v);
}

}  // namespace
