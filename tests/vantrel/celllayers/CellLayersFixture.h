/*
 * Sets up the graphics side of a board without a real screen and turns what was drawn into numbers
 * that tests can compare. SetUp must run first, as it registers the art and the background picture
 * and makes the fixture's juggler current. Then show builds a Board, which connects the layers by
 * raw pointers before initialising them, and draws one frame. After that quadsOf can read the
 * batches. The Board owns the table, the wrapper and the layers, so it has to outlive any use of
 * those pointers.
 */
#pragma once
// The board's cell layers on the headless engine: the demo pack's board
// atlas as the graphics library, a small checked picture as the level
// background, and a board drawn as text (see support/BoardFixture.h) with the
// layers wired to it by hand, as the level's context wires them.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/Juggler.h"
#include "display/display/QuadBatch.h"
#include "display/textures/LumenTexture.h"
#include "display/textures/NativeTextureWrapper.h"
#include "display/textures/SubTexture.h"
#include "display/display/Image.h"
#include "display/tween/Tween.h"
#include "display/support/LumenScene.h"
#include "host/engine/Texture.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/GraphicsFactory.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"
#include "vantrel/graphics/layers/CellsBackLayer.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/ClipMaskLayer.h"
#include "vantrel/graphics/layers/IceLayer.h"
#include "vantrel/graphics/layers/InkLayer.h"
#include "vantrel/graphics/layers/MaskLayer.h"
#include "vantrel/graphics/layers/PlatformsLayer.h"
#include "vantrel/graphics/layers/PuddleLayer.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/AssetsLibrary.h"
#include "vantrel/loader/ExtLumenFactory.h"
#include "vantrel/support/BoardFixture.h"

namespace celltest {

using namespace vantrel::graphics;
using namespace vantrel::graphics::layers;

// The background picture: PICTURE units square, its own size on screen.
constexpr int PICTURE = 1024;

// One quad of a batch in board units (the batch's own frame, y down).
struct QuadBox {
  // Edges in board units, with top smaller than bottom.
  float left, top, right, bottom;
  // The smallest and largest texture coordinates of the quad, which tell what part of the texture
  // it shows.
  float u0, v0, u1, v1;
  float width() const { return right - left; }
  float height() const { return bottom - top; }
};

// Four vertices in a row make one quad, and the quads keep the order of the batch. An empty batch
// gives an empty list, and fewer than four vertices at the end are left out.
inline std::vector<QuadBox> quadsOf(const lumen::display::QuadBatch& batch) {
  std::vector<QuadBox> out;
  const auto& v = batch.vertices();
  const auto& uv = batch.uvs();
  for (std::size_t i = 0; i + 3 < v.size(); i += 4) {
    // The bounds start inside out, so the first vertex replaces both ends: after x = 64 left and
    // right are both 64, and a later x = 128 moves only right.
    QuadBox q{1e9f, 1e9f, -1e9f, -1e9f, 1e9f, 1e9f, -1e9f, -1e9f};
    for (std::size_t k = i; k < i + 4; ++k) {
      q.left = std::min(q.left, v[k].x);
      q.right = std::max(q.right, v[k].x);
      // The batch stores y upwards. Negated, a vertex at y = -64 counts as 64 units down the
      // board.
      q.top = std::min(q.top, -v[k].y);
      q.bottom = std::max(q.bottom, -v[k].y);
      // With fewer texture coordinates than vertices the reading stops here; a quad with none
      // keeps its huge starting values.
      if (k < uv.size()) {
        q.u0 = std::min(q.u0, uv[k].x);
        q.u1 = std::max(q.u1, uv[k].x);
        q.v0 = std::min(q.v0, uv[k].y);
        q.v1 = std::max(q.v1, uv[k].y);
      }
    }
    out.push_back(q);
  }
  return out;
}

// The wrapper with the layers of one board, wired by hand.
struct Board {
  // The members below are built before this body runs, so all the layers exist when they are
  // connected. Every pointer is set before the first initialise call.
  explicit Board(std::shared_ptr<vantrel::game::FieldTable> board) : table(std::move(board)) {
    for (BaseCellLayer* layer : std::initializer_list<BaseCellLayer*>{
             cells.get(), back.get(), platforms.get(), ice.get(), ink.get(), puddle.get()})
      layer->_table = table.get();
    // The back layer is also given the cells layer, as its backs depend on the cell views:
    // getBackImage takes one.
    back->_cells = cells.get();
    background->_wrapper = wrapper.get();
    mask->_fieldTable = table.get();
    mask->_cellsLayer = cells.get();
    mask->_wrapper = wrapper.get();
    clip->_fieldTable = table.get();
    clip->_cellsLayer = cells.get();
    clip->_wrapper = wrapper.get();
    wrapper->_table = table.get();
    wrapper->_backgroundLayer = background.get();
    wrapper->_cellsBackLayer = back.get();
    wrapper->_cellsLayer = cells.get();
    wrapper->_maskLayer = mask.get();
    wrapper->_clipMaskLayer = clip.get();
    wrapper->_platformsLayer = platforms.get();
    wrapper->_iceLayer = ice.get();
    wrapper->_inkLayer = ink.get();
    wrapper->_puddleLayer = puddle.get();
    // The post-injection steps.
    cells->initialise();
    back->initialise();
    for (BottomLayerBase* layer : std::initializer_list<BottomLayerBase*>{platforms.get(), ice.get(), ink.get(), puddle.get()})
      layer->initialize();
    mask->initialize();
    clip->initialize();
  }
  // The body runs before the members are destroyed, so the wrapper is disposed while its layers
  // still exist. A test may already have disposed it, so a second dispose has to be harmless.
  ~Board() { wrapper->dispose(); }

  // Declared first and so released last: the layers hold plain pointers to the table.
  std::shared_ptr<vantrel::game::FieldTable> table;
  std::shared_ptr<FieldWrapper> wrapper = std::make_shared<FieldWrapper>();
  std::shared_ptr<CellsLayer> cells = std::make_shared<CellsLayer>();
  std::shared_ptr<CellsBackLayer> back = std::make_shared<CellsBackLayer>();
  std::shared_ptr<BackgroundLayer> background = std::make_shared<BackgroundLayer>();
  std::shared_ptr<MaskLayer> mask = std::make_shared<MaskLayer>();
  std::shared_ptr<ClipMaskLayer> clip = std::make_shared<ClipMaskLayer>();
  std::shared_ptr<PlatformsLayer> platforms = std::make_shared<PlatformsLayer>();
  std::shared_ptr<IceLayer> ice = std::make_shared<IceLayer>();
  std::shared_ptr<InkLayer> ink = std::make_shared<InkLayer>();
  std::shared_ptr<PuddleLayer> puddle = std::make_shared<PuddleLayer>();
};

class CellLayersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Tweens and graphics are static state shared by the tests of one process, so leftovers are
    // cleared before new ones are made.
    tween::Tween::destroy();
    // Time moves only when the test or the scene advances this juggler, which makes delays
    // repeatable.
    lumen::animation::Juggler::setCurrent(&juggler);
    GraphicsFactory::reset();
    auto factory = std::make_shared<vantrel::loader::ExtLumenFactory>();
    // A fatal failure in SetUp keeps the test body from running, so no test works with an empty
    // library.
    ASSERT_TRUE(factory->loadSkeletonFiles(M3_TEST_SKELETON_OUT, "Explosions"));
    library = std::make_shared<vantrel::loader::AssetsLibrary>();
    library->setFactory(factory);
    vantrel::loader::AssetManager::addLibrary("GFX", library);
    GraphicsFactory::init(library);
    vantrel::loader::AssetManager::addTexture(std::string(FieldWrapper::BACKGROUND_PREFIX) + "0", picture());
  }
  // Undoes the registrations of SetUp, so that the next test starts without this library and
  // picture.
  void TearDown() override {
    vantrel::loader::AssetManager::removeTexture(std::string(FieldWrapper::BACKGROUND_PREFIX) + "0");
    vantrel::loader::AssetManager::removeLibrary("GFX");
    GraphicsFactory::reset();
    tween::Tween::destroy();
    // The juggler is a member and dies with the fixture; the static pointer must not outlive it.
    lumen::animation::Juggler::setCurrent(nullptr);
  }

  // A flat grey picture: where it shows is read from the quads' coordinates.
  static std::shared_ptr<lumen::textures::LumenTexture> picture() {
    // The cast comes first so that the product, 1024 * 1024 * 4 = 4194304 bytes, is worked out as
    // std::size_t. Alpha is 128 as well, so the picture is half transparent.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(PICTURE) * PICTURE * 4, 128);
    auto native = host::engine::Texture::fromPixels(PICTURE, PICTURE, rgba);
    return lumen::textures::LumenTexture::fromBitmapData(lumen::textures::NativeTextureWrapper::getTextureWrapper(native));
  }

  // The board built and shown: the picture centred on the board, as a
  // screen would place it.
  std::unique_ptr<Board> show(std::initializer_list<std::string> rows, float backX = -200, float backY = -220) {
    auto board = std::make_unique<Board>(fixture::board(rows));
    // The background is placed before the wrapper is initialised and the frame drawn, so the first
    // picture already has this offset.
    board->background->x(backX);
    board->background->y(backY);
    board->wrapper->initialize();
    scene.root->addChild(board->wrapper);
    // One frame is drawn here so that callers can read the batches at once. Later changes to the
    // model need an update call from the test.
    scene.frame();
    return board;
  }

  displaytest::LumenScene scene;
  lumen::animation::Juggler juggler;
  std::shared_ptr<vantrel::loader::AssetsLibrary> library;
};

}  // namespace celltest
