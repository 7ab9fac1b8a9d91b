// Text fields on the headless engine: redraw requests, fonts, colour,
// auto-size, pivots, bounds and draw calls.
#include <gtest/gtest.h>

#include "display/display/Quad.h"
#include "display/display/StatsDisplay.h"
#include "display/text/DynamicBitmapFont.h"
#include "display/text/TextField.h"
#include "display/misc/TextStyleHelper.h"
#include "foundation/errors/ArgumentError.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/ShaderProperty.h"
#include "tests/display/support/LumenScene.h"
#include "tests/display/text/TextFixture.h"

using lumen::text::TextField;

namespace {

// Counts the compositions it is asked for.
class CountingFont : public lumen::text::BitmapFont {
 public:
  // The texture can be blank because these tests look at geometry, not at pixels.
  CountingFont() : BitmapFont(displaytest::blankTexture(), displaytest::gridFontXml("counting")) {}
  void fillTextField(TextField& field, float width, float height, float xAlign, float yAlign, std::string_view text,
                     float fontSize, std::string_view hAlign, std::string_view vAlign, bool autoScale, bool kerning,
                     float leading, float lineHeight) override {
    // Counted before the real layout runs, so fills equals the number of times a mesh was composed
    // with this font.
    ++fills;
    BitmapFont::fillTextField(field, width, height, xAlign, yAlign, text, fontSize, hAlign, vAlign, autoScale,
                              kerning, leading, lineHeight);
  }
  int fills = 0;
};

// Each scene registers a new font as "grid", so its count starts at 0. Fields use size 10, the
// font's own, which makes every letter 10 units wide.
struct TextScene : displaytest::LumenScene {
  std::shared_ptr<CountingFont> font = std::make_shared<CountingFont>();
  TextScene() { TextField::registerBitmapFont(font, "grid"); }
  std::shared_ptr<TextField> field(int w, int h, const char* text) {
    return add<TextField>(*root, w, h, text, "grid", 10, 0xffffff);
  }
};

host::engine::Color colorOf(const TextField& f) {
  host::engine::Color c;
  f.renderer().propertyBlock().getColor(host::engine::ShaderProperty::id("_Color"), c);
  return c;
}

// The setters differ on purpose: text, alignment, font size and auto-scale ignore a value they
// already hold, while width and style request a redraw every time.
TEST(TextField, SameValueTwiceRequestsOneRedrawStyleAndSizeAlways) {
  TextScene s;
  auto f = s.field(100, 20, "ab");
  s.frame();
  EXPECT_EQ(s.font->fills, 1);
  f->text("ab");
  f->hAlign("center");
  f->fontSize(10);
  f->autoScale(false);
  EXPECT_FALSE(f->requiresRedraw());
  f->text("cd");
  f->text("ef");
  f->leading(2);
  s.frame();
  EXPECT_EQ(s.font->fills, 2);  // several changes, one layout
  f->width(100);
  EXPECT_TRUE(f->requiresRedraw());
  // Clears the request made by the width, so the last check sees the style alone.
  s.frame();
  f->style(vantrel::misc::TextStyleHelper::createGlow(2, 1, 0xff0000));
  EXPECT_TRUE(f->requiresRedraw());
}

// Colour and alpha live in the property block of the renderer, so changing them leaves the glyph
// mesh as it is and the fill count unchanged.
TEST(TextField, NullTextShowsNothingAndColourNeverRebuildsTheMesh) {
  TextScene s;
  auto f = s.field(100, 20, "ab");
  s.frame();
  // This font draws four vertices per glyph, so two letters give 8.
  EXPECT_EQ(f->mesh().vertexCount(), 8u);
  const int fills = s.font->fills;
  f->color(0x336699);
  s.frame();
  EXPECT_EQ(s.font->fills, fills);
  const auto c = colorOf(*f);
  EXPECT_NEAR(c.r, 0x33 / 255.f, 1e-6);
  EXPECT_NEAR(c.b, 0x99 / 255.f, 1e-6);
  f->alpha(0.5f);
  // No frame has run since the alpha was set: it is written at once.
  EXPECT_NEAR(colorOf(*f).a, 0.5f, 1e-6);
  EXPECT_EQ(s.font->fills, fills);
  // An empty view with no data behind it; the field reads back as "" and loses its glyphs.
  f->text({});
  s.frame();
  EXPECT_EQ(f->text(), "");
  EXPECT_EQ(f->mesh().vertexCount(), 0u);
}

// One letter the font lacks moves the complete text to the fallback font, not just that letter.
// The choice is made anew at a redraw, so a text the grid font can show brings the field back.
TEST(TextField, AMissingCharacterSwitchesTheWholeTextToTheFallbackFont) {
  TextScene s;
  auto f = s.field(200, 40, "ab");
  s.frame();
  EXPECT_EQ(f->currentFont(), s.font.get());
  f->text("ab\xd0\x96");  // a Cyrillic letter the grid font lacks
  s.frame();
  ASSERT_NE(s.lumen->fallbackFont, nullptr);
  EXPECT_EQ(f->currentFont(), s.lumen->fallbackFont.get());
  EXPECT_EQ(f->mesh().vertexCount(), 18u);  // three glyphs of six vertices
  // The space and the line break do not count as missing characters.
  f->text("ab cd\n");
  s.frame();
  EXPECT_EQ(f->currentFont(), s.font.get());
  // Going back also takes the field off the fallback font's list of managed fields.
  EXPECT_EQ(static_cast<lumen::text::DynamicBitmapFont*>(s.lumen->fallbackFont.get())->managedCount(), 0u);
}

TEST(TextField, FontRegistryAndValidation) {
  TextScene s;
  try {
    TextField f(10, 10, "x", "nope");
    FAIL();
  } catch (const foundation::errors::Error& e) {
    EXPECT_STREQ(e.what(), "Bitmap font not registered: nope");
  }
  auto f = s.field(100, 20, "ab");
  EXPECT_THROW(f->hAlign("middle"), foundation::errors::ArgumentError);
  EXPECT_THROW(f->vAlign("left"), foundation::errors::ArgumentError);
  // The rejected value was not stored; the default is still in place.
  EXPECT_EQ(f->hAlign(), "center");
  s.frame();
  // An unregistered name keeps the last mesh.
  TextField::unregisterBitmapFont("grid", false);
  // Four letters would give 16 vertices; the mesh staying at 8 shows that the old one was kept.
  f->text("abcd");
  s.frame();
  EXPECT_EQ(f->mesh().vertexCount(), 8u);
  // "mini" registers the built-in font on first use.
  auto mini = s.add<TextField>(*s.root, 50, 20, "FPS", "mini", -1, 0xffffff);
  ASSERT_NE(TextField::getBitmapFont("mini"), nullptr);
  s.frame();
  EXPECT_EQ(mini->mesh().vertexCount(), 12u);
}

// The five characters of "ab cd" take 50 units, five times the given width, yet they do not wrap:
// the field grows to fit them. Nothing is left over to align in, so "right" has no effect and the
// first glyph starts at 0.
TEST(TextField, HorizontalAutoSizeLaysOutOnOneLineFromTheLeft) {
  TextScene s;
  auto f = s.field(10, 20, "ab cd");
  f->autoSize("horizontal");
  f->hAlign("right");
  s.frame();
  EXPECT_FLOAT_EQ(f->hitArea().width, 50);
  EXPECT_FLOAT_EQ(f->textBounds().width, 50);
  EXPECT_FLOAT_EQ(f->mesh().vertices()[0].x, 0);
}

TEST(TextField, AlignPivotMovesTheGlyphsButNotTheHitArea) {
  TextScene s;
  auto f = s.field(200, 50, "ab");
  f->hAlign("left");
  f->vAlign("top");
  s.frame();
  // The centre of a 200 x 50 field is (100, 25). Setting it needs no new layout, as the check on
  // requiresRedraw shows.
  f->alignPivot("center", "center");
  EXPECT_FLOAT_EQ(f->xAlign(), 100);
  EXPECT_FLOAT_EQ(f->yAlign(), 25);
  EXPECT_FALSE(f->requiresRedraw());
  f->text("abc");
  s.frame();
  // Top-left of the first glyph: x 0 - 100, y (engine, up) 25 - 0.
  EXPECT_FLOAT_EQ(f->mesh().vertices()[2].x, -100);
  EXPECT_FLOAT_EQ(f->mesh().vertices()[2].y, 25);
  // In its own coordinates the field still starts at 0 and hits are tested against the full 200 x
  // 50.
  const auto own = f->getBounds(f.get());
  EXPECT_FLOAT_EQ(own.width, 200);
  EXPECT_FLOAT_EQ(own.x, 0);
  EXPECT_NE(f->hitTest(foundation::geom::Point(150, 40)), nullptr);
  f->x(30);
  const auto inParent = f->getBounds(s.root.get());
  // The field's position minus its pivot: 30 - 100 = -70 and 0 - 25 = -25.
  EXPECT_FLOAT_EQ(inParent.x, -70);
  EXPECT_FLOAT_EQ(inParent.y, -25);
}

TEST(TextField, TextBoundsRunThePendingRedraw) {
  TextScene s;
  auto f = s.field(200, 50, "ab");
  s.frame();
  f->text("abcd");
  // No frame has run since the text changed, so the getter has to lay out first: four letters of
  // 10 give 40, where the old mesh would give 20.
  EXPECT_FLOAT_EQ(f->textBounds().width, 40);
  EXPECT_FALSE(f->requiresRedraw());
}

TEST(TextField, OneDrawCallPerFieldAndABatchContainerDrawsItsFieldsTogether) {
  for (bool batch : {false, true}) {
    TextScene s;
    auto box = s.add<lumen::display::Sprite>(*s.root);
    box->enableTextBatch(batch);
    for (int i = 0; i < 3; ++i) {
      s.add<TextField>(*box, 100, 20, "abc def", "grid", 10, 0xffffff);
      s.add<lumen::display::Quad>(*box, 10, 10, 0xff0000);
    }
    s.frame();
    s.frame();
    // "abc def" draws six glyphs of four vertices, 24 per field. 48 and 72 are two and three
    // fields merged, so a text call is recognised by its vertex count.
    std::size_t textCalls = 0;
    for (const auto& d : s.draws())
      if (d.vertexCount == 24 || d.vertexCount == 48 || d.vertexCount == 72) ++textCalls;
    // Apart, each field is its own call between quads; batched, the fields
    // come after the quads and merge.
    EXPECT_EQ(s.draws().size(), batch ? 2u : 6u) << batch;
    EXPECT_EQ(textCalls, batch ? 1u : 3u) << batch;
  }
}

}  // namespace

namespace {

TEST(StatsDisplay, ShowsFrameRateAndHeapTwiceASecond) {
  displaytest::LumenScene s;
  s.lumen->showStatsAt("right", "bottom", 1);
  ASSERT_TRUE(s.lumen->showStats());
  auto* stats = s.lumen->statsDisplay();
  // 32 frames of 1/60 s are about 0.53 s, just past the half second after which the text is
  // refreshed.
  for (int i = 0; i < 32; ++i) s.frame(1.0 / 60.0);
  const std::string& text = stats->textField().text();
  // rfind with position 0 can match only at the start, so this tests the beginning of the text.
  // The heap figure that follows varies and is left open.
  EXPECT_EQ(text.rfind("FPS: 60\nHEAP: ", 0), 0u) << text;
  EXPECT_NE(text.find("\nALC: 0\nMONO: 0"), std::string::npos) << text;
  EXPECT_FLOAT_EQ(stats->x(), static_cast<float>(s.stage().stageWidth - lumen::display::StatsDisplay::W));
  s.lumen->showStats(false);
  EXPECT_FALSE(s.lumen->showStats());
  // A frame must still run once the display is gone.
  s.frame();
}

}  // namespace

namespace {

TEST(TextField, ARedrawAfterItsSceneObjectWentLogsAndChangesNothing) {
  TextScene s;
  auto box = s.add<lumen::display::Sprite>(*s.root);
  box->name("box");
  auto f = s.add<TextField>(*box, 100, 20, "ab", "grid", 10, 0xffffff);
  f->name("label");
  s.frame();
  const int fills = s.font->fills;
  // Only the engine's side is destroyed; the field stays in the display list and can still be
  // asked to redraw.
  f->sceneObject().destroy();
  f->text("cd");
  // Taken after the text was set, so the warning found below was written during the frame.
  const std::size_t mark = s.logMark();
  s.frame();
  EXPECT_EQ(s.font->fills, fills);
  EXPECT_TRUE(s.logged(mark, "Warning ! Textfield is disposed"));
  EXPECT_TRUE(s.logged(mark, "Path: Object path: label.box.Root.Stage"));
  EXPECT_TRUE(s.logged(mark, "Text: cd"));
  // Colour changes and a new sibling still reach the field without its scene object, and the frame
  // after them must complete.
  f->color(0x123456);
  s.add<lumen::display::Quad>(*box, 5.f, 5.f);  // renumbers the box
  s.frame();
}

// The unscaled 100 x 20 doubles in x only, giving 200 x 20 at x 10. width() also reports the
// scaled value.
TEST(TextField, BoundsInTheParentFollowTheScale) {
  TextScene s;
  auto f = s.field(100, 20, "ab");
  f->scaleX(2);
  f->x(10);
  const auto r = f->getBounds(s.root.get());
  EXPECT_FLOAT_EQ(r.x, 10);
  EXPECT_FLOAT_EQ(r.width, 200);
  EXPECT_FLOAT_EQ(r.height, 20);
  EXPECT_FLOAT_EQ(f->width(), 200);
}

}  // namespace
