/*
 * Checks each generated bitmap font against the line of fonts.txt it was baked from. One
 * parameterised test runs per font: it loads the XML description and the PNG atlas, compares the
 * header with the spec, collects the glyph rectangles, then looks for each rectangle's ink and for
 * overlaps in the atlas. Two plain tests cover the set of fonts and the spec parser's refusals.
 */
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <map>
#include <set>

#include "ContentFiles.h"
#include "FontBaker.h"

using namespace display_content_test;

namespace {

struct Rect {
  int x, y, w, h;
};

class FontOutput : public ::testing::TestWithParam<display_content::FontSpec> {};

// Also called while the parameterised tests are being registered, before any test body runs, so
// the source folder must be readable by then.
std::vector<display_content::FontSpec> specs() {
  return display_content::parseFontSpecs(readText(sourceDir() / "fonts" / "fonts.txt"));
}

TEST_P(FontOutput, DescriptionMatchesItsAtlas) {
  const auto& spec = GetParam();
  const auto base = contentDir() / spec.output;
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_file((base.string() + ".xml").c_str())) << base;
  const Image atlas = readPng(base.string() + ".png");
  ASSERT_GT(atlas.width, 0);

  const auto info = doc.select_node("//info").node();
  const auto common = doc.select_node("//common").node();
  const auto chars = doc.select_node("//chars").node();
  const auto kernings = doc.select_node("//kernings").node();
  ASSERT_TRUE(info && common && chars && kernings);
  EXPECT_EQ(std::string(info.attribute("face").value()), spec.face);
  EXPECT_EQ(info.attribute("size").as_int(), spec.size);
  EXPECT_GT(common.attribute("lineHeight").as_int(), 0);
  EXPECT_GT(common.attribute("base").as_int(), 0);
  EXPECT_LE(common.attribute("base").as_int(), common.attribute("lineHeight").as_int());
  // info comes first, so its scale would apply to the rest.
  EXPECT_EQ(std::string(doc.child("font").first_child().name()), "info");

  const bool sdf = spec.mode == display_content::RenderMode::Sdf;
  const std::string text = readText(base.string() + ".xml");
  // Searched in the raw text, so the attribute counts wherever it stands, and a font that is not
  // sdf must not have it at all.
  EXPECT_EQ(text.find("renderMode=\"sdf\"") != std::string::npos, sdf);
  if (sdf) {
    EXPECT_EQ(info.attribute("outline").as_int(), spec.spread);
  }

  // Counted apart from the map, which keeps one entry per id: a repeated char would otherwise go
  // missing from the count comparison.
  std::size_t charCount = 0;
  std::map<unsigned, Rect> rects;
  for (auto c : chars.children("char")) {
    ++charCount;
    const Rect r{c.attribute("x").as_int(), c.attribute("y").as_int(), c.attribute("width").as_int(),
                 c.attribute("height").as_int()};
    EXPECT_TRUE(rects.emplace(c.attribute("id").as_uint(), r).second) << "char twice: " << c.attribute("id").value();
    EXPECT_GT(c.attribute("xadvance").as_int(), 0) << c.attribute("id").value();
    EXPECT_GE(r.x, 0);
    EXPECT_GE(r.y, 0);
    EXPECT_LE(r.x + r.w, atlas.width);
    EXPECT_LE(r.y + r.h, atlas.height);
  }
  EXPECT_EQ(chars.attribute("count").as_uint(), charCount);
  EXPECT_EQ(kernings.attribute("count").as_uint(),
            static_cast<unsigned>(std::distance(kernings.children("kerning").begin(), kernings.children("kerning").end())));

  // Ranges include both ends, so 0030-0039 asks for ten characters.
  for (const auto& [lo, hi] : spec.ranges)
    for (char32_t ch = lo; ch <= hi; ++ch) EXPECT_TRUE(rects.count(ch)) << "missing U+" << std::hex << unsigned(ch);
  // at() throws when the space is absent, so each font's ranges have to include it. The space has
  // an advance but no width.
  EXPECT_EQ(rects.at(' ').w, 0);

  std::vector<Rect> inked;
  for (const auto& [id, r] : rects) {
    // Empty rectangles draw nothing, so they are left out of both the ink and the overlap checks.
    if (r.w == 0 || r.h == 0) continue;
    bool ink = false;
    for (int y = r.y; y < r.y + r.h && !ink; ++y)
      for (int x = r.x; x < r.x + r.w && !ink; ++x) ink = atlas.alpha(x, y) > (sdf ? 128 : 0);
    EXPECT_TRUE(ink) << "no ink for " << id;
    inked.push_back(r);
  }
  for (std::size_t i = 0; i < inked.size(); ++i)
    for (std::size_t j = i + 1; j < inked.size(); ++j) {
      const auto &a = inked[i], &b = inked[j];
      // Rectangles may touch: one at x 0 with width 10 and one at x 10 pass, as 0 + 10 <= 10.
      EXPECT_TRUE(a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y) << i << " " << j;
    }
}

// The face becomes part of the test name, so faces must be unique and made of letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Fonts, FontOutput, ::testing::ValuesIn(specs()),
                         [](const auto& info) { return info.param.face; });

TEST(FontOutput, TheDemoSetHasTheThreeFonts) {
  std::set<std::string> faces;
  for (const auto& s : specs()) faces.insert(s.output + ":" + s.face);
  EXPECT_TRUE(faces.count("Embed/lumenLibs/fonts/mini:mini"));
  EXPECT_TRUE(faces.count("fonts/demo_bold:demo_bold"));
  EXPECT_TRUE(faces.count("fonts/demo_sdf:demo_sdf"));
}

// Each line has one defect: a missing field, a size that is no number, an unknown mode, sdf
// without spread, a reversed range, and a range that is not hexadecimal.
TEST(FontSpecs, RejectMalformedLines) {
  for (const char* line : {"a | b | c | 10 | normal | 0\n", "a | b | c | x | normal | 0 | 0020\n",
                           "a | b | c | 10 | fancy | 0 | 0020\n", "a | b | c | 10 | sdf | 0 | 0020\n",
                           "a | b | c | 10 | normal | 0 | 0030-0020\n", "a | b | c | 10 | normal | 0 | zz\n"}) {
    EXPECT_THROW(display_content::parseFontSpecs(line), std::runtime_error) << line;
  }
}

}  // namespace
