/*
 * Shows text fields in bitmap, distance-field and dynamic fonts, followed by a batched group. The
 * constructor creates the Lumen instance, registers both loaded fonts by name, and then places
 * fields that refer to a font by that name, so registration has to come first. Position, size and
 * colours come from the Field constants in the header, while wording, font and font size are given
 * at each call.
 */
#include "TextScene.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include "display/core/Lumen.h"
#include "display/display/Quad.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/text/BitmapFont.h"
#include "display/text/TextField.h"
#include "display/text/TextStyle.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/utils/LumenAssetBuilder.h"
#include "host/engine/Texture.h"

namespace demo {

using lumen::display::Sprite;
using lumen::text::TextField;
using lumen::text::TextStyle;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The two files of a font share a base path: the .png holds the glyph image and the .xml describes
// it. Either one missing, or an image that does not decode, throws.
std::shared_ptr<lumen::text::IBitmapFont> loadFont(const std::string& base) {
  const std::string png = readFile(base + ".png");
  auto native = host::engine::Texture::fromPng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  if (!native) throw std::runtime_error(base + ".png does not decode");
  auto texture = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  return vantrel::utils::LumenAssetBuilder::buildBitmapFont(texture, readFile(base + ".xml"));
}

// Applies the box and text colour of f but not its effect colour; callers that want a glow or
// shadow set a style on the returned field.
std::shared_ptr<TextField> place(Sprite& root, const TextScene::Field& f, const char* text, const char* font,
                                 float size) {
  auto field = std::make_shared<TextField>(f.width, f.height, text, font, size, f.color);
  field->hAlign("left");
  field->vAlign("center");
  field->x(static_cast<float>(f.x));
  field->y(static_cast<float>(f.y));
  root.addChild(field);
  return field;
}

}  // namespace

TextScene::TextScene(const std::string& contentDir) {
  _root = std::make_shared<Sprite>();
  _lumen = std::make_shared<lumen::core::Lumen>(_root);
  _lumen->stage()->stageWidth = 800;
  _lumen->stage()->stageHeight = 600;
  TextField::registerBitmapFont(loadFont(contentDir + "/fonts/demo_bold"), "demo_bold");
  TextField::registerBitmapFont(loadFont(contentDir + "/fonts/demo_sdf"), "demo_sdf");
  Sprite& root = *_root;

  place(root, BITMAP, "Bitmap font: Hello, world! Привет, мир!", "demo_bold", 32);
  place(root, SDF, "Distance field 48", "demo_sdf", 48);
  // A glow has zero offsets and surrounds the glyphs evenly, whereas the shadow below is moved by
  // SHADOW_X and SHADOW_Y, 4 pixels each way.
  TextStyle glow{TextStyle::STYLE_GLOW, 0, 0, 1, 6, SDF_GLOW.effect};
  place(root, SDF_GLOW, "Glowing field", "demo_sdf", 48)->style(glow);
  TextStyle shadow{TextStyle::STYLE_SHADOW, SHADOW_X, SHADOW_Y, 1, 0, SDF_SHADOW.effect};
  place(root, SDF_SHADOW, "Shadowed field", "demo_sdf", 48)->style(shadow);
  // Not in the bitmap fonts: these draw with the dynamic fallback font.
  place(root, DYNAMIC, "Latin, Кириллица, العربية", "FallbackFont", 36);
  place(root, ARABIC, "مرحبا بالعالم", "FallbackFont", 36);
  TextStyle dynamicGlow{TextStyle::STYLE_GLOW, 0, 0, 1, 3, DYNAMIC_GLOW.effect};
  place(root, DYNAMIC_GLOW, "Dynamic glow Свет", "FallbackFont", 36)->style(dynamicGlow);

  auto batch = std::make_shared<Sprite>();
  // Batching is switched on before the container gets its first child.
  batch->enableTextBatch(true);
  root.addChild(batch);
  for (int i = 0; i < BATCHED; ++i) {
    // BATCH is constant, so a copy is shifted: the fields start at x 20, 210, 400 and 590, and the
    // last ends at 770, inside the 800 pixel stage.
    Field f = BATCH;
    f.x += i * BATCH_STEP;
    place(*batch, f, ("batched field " + std::to_string(i + 1)).c_str(), "mini", 20);
    auto bar = std::make_shared<lumen::display::Quad>(static_cast<float>(f.width), 4.0f, BAR);
    bar->x(static_cast<float>(f.x));
    // The bar starts 2 pixels below its field: 520 + 24 + 2 = 546, and it is 4 pixels high.
    bar->y(static_cast<float>(f.y + f.height + 2));
    batch->addChild(bar);
  }
}

// Also unregisters and disposes the fonts.
TextScene::~TextScene() { _lumen->dispose(); }

}  // namespace demo
