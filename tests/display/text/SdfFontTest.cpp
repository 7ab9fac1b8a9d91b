// Distance-field fonts: built by the asset builder from the demo font, edge
// parameters rewritten only when a field's world scale x changed.
#include <gtest/gtest.h>

#include "display/text/SdfBitmapFont.h"
#include "display/text/TextField.h"
#include "display/misc/TextStyleHelper.h"
#include "display/utils/LumenAssetBuilder.h"
#include "foundation/misc/XMLParseError.h"
#include "host/engine/Material.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/Shader.h"
#include "host/engine/ShaderProperty.h"
#include "tests/display/support/LumenScene.h"
#include "tests/display/text/TextFixture.h"

using lumen::text::SdfBitmapFont;
using lumen::text::TextField;

namespace {

// Reads from the field's own property block, not from the shared material, so the values belong to
// this one field. Parameters that are no colours, such as the edge limits, also travel in the four
// channels.
host::engine::Color prop(const TextField& f, const char* name) {
  host::engine::Color c{-1, -1, -1, -1};
  f.renderer().propertyBlock().getColor(host::engine::ShaderProperty::id(name), c);
  return c;
}

struct SdfScene : displaytest::LumenScene {
  std::shared_ptr<SdfBitmapFont> font;
  SdfScene() {
    const std::string dir = displaytest::contentDir() + "/fonts/";
    auto built = vantrel::utils::LumenAssetBuilder::buildBitmapFont(displaytest::pngTexture(dir + "demo_sdf.png"),
                                                                  displaytest::readFile(dir + "demo_sdf.xml"));
    // Null when the builder made another kind of font. The constructor cannot stop the test with
    // an assertion, so each test checks font before using it.
    font = std::dynamic_pointer_cast<SdfBitmapFont>(built);
    if (font) TextField::registerBitmapFont(font, "sdf");
  }
};

TEST(SdfBitmapFont, TheAssetBuilderChoosesByRenderMode) {
  SdfScene s;
  ASSERT_NE(s.font, nullptr);
  EXPECT_GT(s.font->outline(), 0);
  const std::string dir = displaytest::contentDir() + "/fonts/";
  // The same builder call with a description of an ordinary font must give a plain BitmapFont.
  auto plain = vantrel::utils::LumenAssetBuilder::buildBitmapFont(displaytest::pngTexture(dir + "demo_bold.png"),
                                                                displaytest::readFile(dir + "demo_bold.xml"));
  EXPECT_EQ(dynamic_cast<SdfBitmapFont*>(plain.get()), nullptr);
  EXPECT_NE(dynamic_cast<lumen::text::BitmapFont*>(plain.get()), nullptr);
  // Without an outline no font is made.
  EXPECT_THROW(SdfBitmapFont(displaytest::blankTexture(), displaytest::gridFontXml() + "<!-- renderMode=\"sdf\" -->"),
               vantrel::misc::XMLParseError);
}

TEST(SdfBitmapFont, EdgeBandFollowsTheWorldScaleXOnlyWhenItChanges) {
  SdfScene s;
  ASSERT_NE(s.font, nullptr);
  // The parent is scaled in this test, never the field, so a change can only be noticed through
  // the world scale.
  auto box = s.add<lumen::display::Sprite>(*s.root);
  auto f = s.add<TextField>(*box, 200, 60, "Abc", "sdf", -1, 0xffffff);
  s.frame();
  EXPECT_EQ(s.font->managedCount(), 1u);
  EXPECT_EQ(f->renderer().sharedMaterial()->shader()->name(), "Lumen/SDFFont");
  const auto first = prop(*f, "_EdgeParams");
  // A running count of rewrites; the steps below compare against it instead of expecting an
  // absolute number.
  const std::size_t updates = s.font->scaleUpdates();
  s.frame();
  EXPECT_EQ(s.font->scaleUpdates(), updates);  // nothing changed, nothing written
  box->scaleY(3);
  s.frame();
  EXPECT_EQ(s.font->scaleUpdates(), updates);  // y alone is not watched
  box->scaleX(2);
  s.frame();
  EXPECT_EQ(s.font->scaleUpdates(), updates + 1);
  const auto doubled = prop(*f, "_EdgeParams");
  // Channels r and g are the two limits of the edge band. At twice the scale the band must be half
  // as wide, which keeps the edge equally sharp on screen.
  EXPECT_NEAR(doubled.g - doubled.r, (first.g - first.r) / 2, 1e-5);
  box->visible(false);
  // The scale goes from 2 to 4 while the box is hidden, so a rewrite would show in the count.
  box->scaleX(4);
  s.frame();
  EXPECT_EQ(s.font->scaleUpdates(), updates + 1);  // inactive: left alone
}

// Covers the two effects in turn on one field: each style takes hold at the next frame and
// switches the field to a material with the matching keyword.
TEST(SdfBitmapFont, GlowWidensTheAdvanceAndShadowUsesItsMaterial) {
  SdfScene s;
  ASSERT_NE(s.font, nullptr);
  const float o = s.font->outline();
  // The glow asks for 2 more than the font's outline, yet the advance grows by outline / 3 only:
  // the excess adds nothing.
  const auto glow = vantrel::misc::TextStyleHelper::createGlow(o + 2, 1, 0xff0000);
  EXPECT_FLOAT_EQ(s.font->getXAdvanceFromStyle(&glow), o / 3);
  auto f = s.add<TextField>(*s.root, 300, 60, "Abc", "sdf", -1, 0xffffff);
  f->style(glow);
  s.frame();
  EXPECT_TRUE(f->renderer().sharedMaterial()->isKeywordEnabled("GLOW"));
  // The glow colour 0xff0000 has full red, which is 1 in the property.
  EXPECT_FLOAT_EQ(prop(*f, "_EffectColor").r, 1);
  auto shadow = vantrel::misc::TextStyleHelper::createShadow(2, 2, 1, 0);
  f->style(shadow);
  s.frame();
  EXPECT_TRUE(f->renderer().sharedMaterial()->isKeywordEnabled("DROP_SHADOW"));
  // Both are read after the same frame, so they belong to the same scale.
  const auto edge = prop(*f, "_EdgeParams"), effect = prop(*f, "_EffectEdgeParams");
  // Blur 0: the effect edge is the plain edge, kept above its floors.
  EXPECT_FLOAT_EQ(effect.r, std::max(edge.r, 0.01f));
  EXPECT_FLOAT_EQ(effect.g, std::max(edge.g, 0.1f));
}

}  // namespace
