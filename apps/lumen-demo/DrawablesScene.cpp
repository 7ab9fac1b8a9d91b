/*
 * Lays out one sample of several drawable kinds at the positions the header fixes, so that the
 * picture is the same on every run. The constructor seeds the random generator before anything
 * else, creates the Lumen instance around _root, then loads and places each sample in turn. The
 * particles are detached from the juggler and stepped by hand, which leaves them frozen at one
 * second. A file that cannot be read or decoded ends construction with an exception, except for
 * the GPU texture, which is optional.
 */
#include "DrawablesScene.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/core/Lumen.h"
#include "display/display/Button.h"
#include "display/display/ButtonState.h"
#include "display/display/Canvas.h"
#include "display/display/Image.h"
#include "display/display/Scale9Image.h"
#include "display/display/Sprite.h"
#include "display/display/Stage.h"
#include "display/geom/Polygon.h"
#include "display/particles/PDParticleSystemOptimized.h"
#include "display/textures/AtfToBitmapData.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/Scale9Textures.h"
#include "display/textures/SubTexture.h"
#include "foundation/geom/Point.h"
#include "foundation/geom/Rectangle.h"
#include "host/engine/Random.h"
#include "host/engine/Texture.h"

namespace demo {

using lumen::display::Sprite;
using lumen::textures::LumenTexture;
using lumen::textures::NativeTextureWrapper;

namespace {

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Loads an image file as a display texture. The byte string outlives the decoding call, which sees
// it only through a span; a failed decode throws with the path.
std::shared_ptr<LumenTexture> png(const std::string& path) {
  const std::string bytes = readFile(path);
  auto native = host::engine::Texture::fromPng(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
  if (!native) throw std::runtime_error(path + " does not decode");
  return LumenTexture::fromBitmapData(NativeTextureWrapper::getTextureWrapper(native));
}

// Positions an object the caller has already made, adds it to the parent and hands the same
// pointer back with its concrete type, so type-specific settings can follow.
template <class T>
std::shared_ptr<T> place(Sprite& parent, std::shared_ptr<T> object, float x, float y) {
  object->x(x);
  object->y(y);
  parent.addChild(object);
  return object;
}

}  // namespace

DrawablesScene::DrawablesScene(const std::string& contentDir) {
  // Particles and their variances draw the same picture on every run.
  host::engine::Random::seed(16);
  _root = std::make_shared<Sprite>();
  _lumen = std::make_shared<lumen::core::Lumen>(_root);
  _lumen->stage()->stageWidth = 800;
  _lumen->stage()->stageHeight = 600;
  Sprite& root = *_root;

  // Scale-9 panel at two sizes.
  auto panel = std::make_shared<lumen::textures::Scale9Textures>(
      png(contentDir + "/panels/panel_blue.png"), std::make_shared<foundation::geom::Rectangle>(10, 10, 10, 10));
  for (const Box& b : {PANEL_SMALL, PANEL_LARGE}) {
    auto image = place(root, std::make_shared<lumen::display::Scale9Image>(panel), static_cast<float>(b.x),
                       static_cast<float>(b.y));
    // Sizes are set on the image rather than by scale. With 10 pixel corners, the 120 x 60 panel
    // stretches its centre to 100 x 40 and the 260 x 130 one to 240 x 110.
    image->width(static_cast<float>(b.width));
    image->height(static_cast<float>(b.height));
  }

  // A button in its states.
  auto up = png(contentDir + "/panels/button_up.png");
  auto down = png(contentDir + "/panels/button_down.png");
  for (int i = 0; i < 4; ++i) {
    auto button = i < 3 ? std::make_shared<lumen::display::Button>(up, "", down)
                        : std::make_shared<lumen::display::Button>(up);
    // The buttons start at x 20, 120, 220 and 320; at scale 2 each 40 pixel texture is 80 wide,
    // which leaves 20 between neighbours.
    place(root, button, static_cast<float>(BUTTON_X + i * BUTTON_STEP), static_cast<float>(BUTTON_Y));
    button->scaleX(2);
    button->scaleY(2);
    // Index 1 has a down texture to switch to, while index 3 was built with the up texture alone,
    // so the same state shows both ways of drawing a pressed button.
    if (i == 1 || i == 3) button->state(lumen::display::ButtonState::DOWN);
    if (i == 2) button->enabled(false);
  }

  // One particle simulation at three emit points, a fixed second in.
  auto particles = lumen::particles::PDParticleSystemOptimized::createParticleSystem(
      readFile(contentDir + "/misc/particles/particle_horizontal.pex"),
      png(contentDir + "/misc/particles/field_glow_particle.png"), 32, 0);
  // A juggler would go on advancing the system with the frame time and move the particles away
  // from their fixed state. There may be no current juggler, hence the test.
  if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(particles.get());
  place(root, particles, 0, static_cast<float>(PARTICLES_Y));
  // Emit points are relative to the system, which sits at (0, PARTICLES_Y), so y 0 here is 330 in
  // the window.
  for (int x : PARTICLE_X) particles->addEmitPoint(foundation::geom::Point(static_cast<float>(x), 0));
  particles->start();
  // Thirty equal steps of 1/30 make up the second. The step count is part of the result: other
  // steps could emit and move particles differently.
  for (int i = 0; i < 30; ++i) particles->advanceTime(1.0f / 30);

  // A concave polygon: an arrow pointing right.
  auto canvas = place(root, std::make_shared<lumen::display::Canvas>(), static_cast<float>(POLYGON.x),
                      static_cast<float>(POLYGON.y));
  canvas->beginFill(POLYGON_FILL, 1);
  // The list holds x, y pairs for seven corners: a shaft from y 40 to 90 and a head that starts at
  // x 90 and ends in a tip at (160, 65), which is (620, 85) in the window. The corners at (90, 40)
  // and (90, 90) make it concave.
  canvas->drawPolygon(std::make_shared<lumen::geom::Polygon>(
      std::vector<float>{0, 40, 90, 40, 90, 0, 160, 65, 90, 130, 90, 90, 0, 90}));
  canvas->endFill();

  // The DXT5 card through the GPU (when the GL takes S3TC) and the software
  // decoder.
  const std::string atf = readFile(contentDir + "/textures/demo_dxt5.atf");
  // Each path gets its own copy: the GPU path moves the blocks to the front
  // of the array it is given.
  auto bytes = std::make_shared<std::vector<std::uint8_t>>(atf.begin(), atf.end());
  // A null result leaves the GPU card's place empty and the scene goes on; the software path below
  // has to succeed.
  if (auto gpu = LumenTexture::fromAtfData(std::make_shared<std::vector<std::uint8_t>>(*bytes)))
    place(root, std::make_shared<lumen::display::Image>(gpu), static_cast<float>(DXT_GPU.x),
          static_cast<float>(DXT_GPU.y));
  auto decoded = lumen::textures::AtfToBitmapData::convertToBitmap(bytes);
  if (!decoded) throw std::runtime_error("the DXT5 card does not decode in software");
  place(root, std::make_shared<lumen::display::Image>(LumenTexture::fromBitmapData(decoded)),
        static_cast<float>(DXT_SOFTWARE.x), static_cast<float>(DXT_SOFTWARE.y));
}

// Members are released after this body, so _root is still held while the Lumen instance is
// disposed.
DrawablesScene::~DrawablesScene() { _lumen->dispose(); }

}  // namespace demo
