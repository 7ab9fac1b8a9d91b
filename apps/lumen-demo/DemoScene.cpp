/*
 * Composes a fixed picture that covers the main drawing paths, plus one stone that turns. The
 * constructor loads the atlas image and its XML, creates the Lumen instance around _root, then
 * adds objects row by row; within a parent, later children draw over earlier ones unless a sorting
 * layer says otherwise. One mesh bypasses the display list and is held in _blended, so the
 * destructor destroys it separately. After construction only animate changes the scene, through
 * _spinner.
 */
#include "DemoScene.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "display/core/Lumen.h"
#include "display/display/BaseLayer.h"
#include "display/display/Image.h"
#include "display/display/Quad.h"
#include "display/display/QuadBatch.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/textures/TextureAtlas.h"
#include "foundation/geom/Rectangle.h"
#include "host/engine/Material.h"
#include "host/engine/Mesh.h"
#include "host/engine/MeshFilter.h"
#include "host/engine/MeshRenderer.h"
#include "host/engine/SceneObject.h"
#include "host/engine/Shader.h"
#include "host/engine/Texture.h"

namespace demo {

using lumen::display::BaseLayer;
using lumen::display::DisplayObject;
using lumen::display::DisplayObjectContainer;
using lumen::display::Image;
using lumen::display::Quad;
using lumen::display::QuadBatch;
using lumen::display::Sprite;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Constructs a T from the trailing arguments, positions it in the parent's coordinates and
// attaches it. The new object is returned so that a caller can chain a setting, such as alpha or
// blendMode, onto the same statement.
template <class T, class... A>
std::shared_ptr<T> add(DisplayObjectContainer& parent, float x, float y, A&&... args) {
  auto object = std::make_shared<T>(std::forward<A>(args)...);
  object->x(x);
  object->y(y);
  parent.addChild(object);
  return object;
}

constexpr const char* STONES[] = {"stone_red", "stone_orange", "stone_yellow", "stone_green", "stone_blue",
                                  "stone_purple"};

}  // namespace

DemoScene::DemoScene(const std::string& atlasDir) {
  const std::string png = readFile(atlasDir + "/demo_atlas.png");
  const std::string xml = readFile(atlasDir + "/demo_atlas.xml");
  // The span only views the bytes of png, so that string has to stay alive until fromPng returns.
  auto native = host::engine::Texture::fromPng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(png.data()), png.size()));
  if (!native) throw std::runtime_error("the demo atlas image does not decode");

  _root = std::make_shared<Sprite>();
  _lumen = std::make_shared<lumen::core::Lumen>(_root);
  _lumen->stage()->stageWidth = WIDTH;
  _lumen->stage()->stageHeight = HEIGHT;
  auto texture = lumen::textures::LumenTexture::fromBitmapData(
      lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  _atlas = std::make_unique<lumen::textures::TextureAtlas>(texture, xml);
  // Turns a region name the atlas does not know into an exception that names it, so no Image below
  // is built from a null texture.
  auto tex = [this](const char* name) {
    auto t = _atlas->getTexture(name);
    if (!t) throw std::runtime_error(std::string("the demo atlas has no ") + name);
    return t;
  };
  Sprite& root = *_root;

  // Row 1: plain colours, alpha and blend modes over known backgrounds.
  add<Quad>(root, 20, 20, 100.0f, 80.0f, 0xff0000u);
  add<Quad>(root, 140, 20, 100.0f, 80.0f, 0x00ff00u);
  add<Quad>(root, 260, 20, 100.0f, 80.0f, 0xffffffu);
  // Half-transparent blue over the white quad just added at the same place: about (128, 128, 255).
  // The pairs that follow work the same way, with the background quad added first.
  add<Quad>(root, 260, 20, 100.0f, 80.0f, 0x0000ffu)->alpha(0.5f);
  add<Quad>(root, 380, 20, 100.0f, 80.0f, 0x00ff00u);
  // Red added to the green beneath gives yellow, 0xffff00.
  add<Quad>(root, 380, 20, 100.0f, 80.0f, 0xff0000u)->blendMode("add");
  add<Quad>(root, 500, 20, 100.0f, 80.0f, 0xffffffu);
  // Multiplying by white leaves the grey as it is, 0x808080.
  add<Quad>(root, 500, 20, 100.0f, 80.0f, 0x808080u)->blendMode("multiply");
  auto faded = add<Sprite>(root, 620, 20);
  faded->alpha(0.5f);
  // The quad itself is opaque; the half alpha comes from its parent. White over the background
  // (24, 24, 36) ends near (140, 140, 146).
  add<Quad>(*faded, 0, 0, 100.0f, 80.0f, 0xffffffu);

  // Row 2: a clipped sprite, nested layers, a rotated atlas region, a glow.
  auto clipped = add<Sprite>(root, 20, 140);
  add<Quad>(*clipped, 0, 0, 120.0f, 120.0f, 0xffff00u);
  // The clip is in the sprite's own coordinates and keeps the upper half of the 120 pixel square,
  // so yellow shows from y 140 to 200 in the window.
  clipped->clipRect(foundation::geom::Rectangle(0, 0, 120, 60));

  auto outer = add<BaseLayer>(root, 180, 140, std::string("outer"));
  // The inner layer's origin is at (220, 180) in the window, so the two 80 pixel squares overlap
  // in a 40 pixel square there, which shows magenta.
  auto inner = add<BaseLayer>(*outer, 40, 40, std::string("inner"));
  add<Quad>(*inner, 0, 0, 80.0f, 80.0f, 0xff00ffu);
  // Added after the inner layer, yet drawn below it: the inner layer's
  // sorting layer comes later.
  add<Quad>(*outer, 0, 0, 80.0f, 80.0f, 0x00ffffu);

  add<Image>(root, 340, 140, tex("arrow"));
  add<Image>(root, 420, 140, tex("glow"))->blendMode("add");
  add<Image>(root, 500, 140, tex("checker"));

  // A texture made of DXT5 blocks, where the GL has them: 16 x 16 of one
  // teal (RGB565 0x0410), drawn three times as large.
  if (host::engine::Texture::supportsDxt5()) {
    std::vector<std::uint8_t> blocks;
    // A block covers 4 x 4 texels in 16 bytes, so 16 x 16 texels need 16 blocks, 256 bytes in all.
    for (int b = 0; b < 16; ++b) {
      const std::uint8_t block[16] = {255, 255, 0, 0, 0, 0, 0, 0, 0x10, 0x04, 0x10, 0x04, 0, 0, 0, 0};
      blocks.insert(blocks.end(), block, block + 16);
    }
    auto dxt = lumen::textures::LumenTexture::fromBitmapData(
        lumen::textures::NativeTextureWrapper::getTextureWrapper(host::engine::Texture::fromDxt5(16, 16, blocks)));
    auto image = add<Image>(root, 580, 140, dxt);
    image->scaleX(3);
    image->scaleY(3);
  }

  // A material with integer blend factors of its own, as a particle system
  // makes: source alpha / one minus source alpha (straight colour) for a
  // red at alpha 0.5, drawn after the display list.
  {
    namespace he = host::engine;
    _blended = he::SceneObject::create("straight alpha");
    auto mesh = he::Mesh::create();
    // Mesh y runs upwards here, hence the negative values: the square covers x 660 to 720 and y
    // 140 to 200 in window pixels, in line with row 2.
    const he::Vector3 corners[4] = {{660, -140, 0}, {720, -140, 0}, {720, -200, 0}, {660, -200, 0}};
    const he::Color32 red[4] = {{255, 0, 0, 128}, {255, 0, 0, 128}, {255, 0, 0, 128}, {255, 0, 0, 128}};
    const int triangles[6] = {0, 1, 2, 0, 2, 3};
    mesh->setVertices(corners);
    mesh->setColors(red);
    mesh->setTriangles(triangles);
    _blended->addComponent<he::MeshFilter>()->setMesh(mesh);
    auto material = he::Material::create(he::Shader::find(he::Shader::SPRITE));
    // With alpha 128 / 255, about 0.5, these factors give roughly (140, 12, 18) for the red over
    // the background colour.
    material->setInt("SrcMode", 5);
    material->setInt("DstMode", 10);
    auto* renderer = _blended->addComponent<he::MeshRenderer>();
    renderer->setSharedMaterial(material);
    // 1 << 20 is 1048576, a sorting order far above what this small display list needs, which
    // keeps the mesh on top.
    renderer->setSortingOrder(1 << 20);
  }

  // Row 3: the stones, one image each.
  for (int i = 0; i < 6; ++i) add<Image>(root, 20.0f + 80.0f * static_cast<float>(i), 300, tex(STONES[i]));

  // Row 4: a quad batch of board tiles (half size) and one of coloured quads.
  auto tiles = add<QuadBatch>(root, 20, 400);
  tiles->beginUpdate();
  for (int i = 0; i < 32; ++i) {
    // Adding the row to the column alternates the board: tile 0 is light and 1 is dark, while the
    // second row starts with 16, where 0 + 1 is odd, so dark.
    Image tile(tex((i % 2 + i / 16) % 2 ? "tile_dark" : "tile_light"));
    tile.scaleX(0.5f);
    tile.scaleY(0.5f);
    tile.x(32.0f * static_cast<float>(i % 16));
    tile.y(32.0f * static_cast<float>(i / 16));
    tiles->addImage(tile);
    // The Image is a local used to carry texture, scale and position into the batch; it is
    // disposed on each pass, after addImage has read it.
    tile.dispose();
  }
  tiles->endUpdate();
  auto swatches = add<QuadBatch>(root, 20, 480);
  swatches->beginUpdate();
  const std::uint32_t colours[] = {0xff0000, 0xff8000, 0xffff00, 0x00ff00, 0x00ffff, 0x0000ff, 0x8000ff, 0xff00ff};
  for (int i = 0; i < 48; ++i) {
    Quad q(12, 12, colours[i % 8]);
    // Quads of 12 on a 16 pixel grid leave gaps of 4. A row holds 24, a multiple of the 8 colours,
    // so quad 24 starts the second row with the first colour again.
    q.x(16.0f * static_cast<float>(i % 24));
    q.y(16.0f * static_cast<float>(i / 24));
    swatches->addQuad(q);
    q.dispose();
  }
  swatches->endUpdate();

  // A spinning stone (not probed: it moves).
  _spinner = add<Sprite>(root, 680, 450);
  // Rotation turns about the sprite's origin, so the image is shifted by -32 on both axes to bring
  // the point 32 pixels inside its corner onto that origin.
  auto spun = add<Image>(*_spinner, -32, -32, tex("stone_purple"));
  (void)spun;
}

// The atlas is reset explicitly because members are released only after this body; without that it
// would outlive the dispose call on _lumen.
DemoScene::~DemoScene() {
  _blended->destroy();
  _atlas.reset();
  _lumen->dispose();
}

// The angle is set from the absolute time rather than accumulated, so uneven or skipped frames
// cause no drift.
void DemoScene::animate(double time) { _spinner->rotation(static_cast<float>(time)); }

}  // namespace demo
