/*
 * Hides what sticks out of the active area by drawing the background picture again over it, as
 * four strips around the board. updateTexture takes the texture, scale and offset from the
 * background layer, and addImage gives each strip the part of the picture that lies beneath it, so
 * the two coincide. One image is the stamp for all the strips. The batch and clip rectangle are
 * cleared first, so a missing texture, table or area leaves no strips.
 */
#include "vantrel/graphics/layers/ClipMaskLayer.h"

#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "display/textures/LumenTexture.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"

namespace vantrel::graphics::layers {

ClipMaskLayer::ClipMaskLayer() : lumen::display::BaseLayer("layer_field_clip") { touchable = false; }
ClipMaskLayer::~ClipMaskLayer() = default;

void ClipMaskLayer::initialize() {
  if (_batch) return;
  _batch = std::make_shared<lumen::display::QuadBatch>();
  addChild(_batch);
}

void ClipMaskLayer::updateTexture(BackgroundLayer* backLayer) {
  if (!_batch) initialize();
  _batch->reset();
  _clipRect = foundation::geom::Rectangle(0, 0, 0, 0);
  _texture = backLayer ? backLayer->texture() : nullptr;
  if (!_texture || !_fieldTable || !_fieldTable->activeArea()) return;
  _scale = backLayer->scaleX();
  if (!_image) {
    _image = std::make_shared<lumen::display::Image>(_texture);
    _image->width(64);
    _image->height(64);
    // With the pivot in the corner, x and y mean a strip's top left, as addImage expects.
    _image->pivotX(0);
    _image->pivotY(0);
  } else if (_image->texturePtr() != _texture) {
    _image->texture(_texture);
  }
  const float bx = backLayer->x(), by = backLayer->y();
  // Moving the batch to the background's place lets strips be measured from the picture's corner;
  // the board's origin is then at (-bx, -by).
  _batch->x(bx);
  _batch->y(by);
  const float W = _texture->width() * _scale, H = _texture->height() * _scale;
  const game::selector::Area& area = *_fieldTable->activeArea();
  // The bounds less the position give the size in cells: from 2 to 11 is 9 cells, or 576 units.
  const float width = static_cast<float>(area.boundsX() - area.posX()) * 64;
  const float height = static_cast<float>(area.boundsY() - area.posY()) * 64;
  _batch->beginUpdate();
  // Take a picture of 1000 by 1200 at (-100, -200) and an area of 640 by 768. The top strip is
  // 1000 by 200, the bottom one starts at 968 and is 233 high, one unit past the picture, and the
  // sides are 100 and 260 wide and 768 high.
  addImage(0, 0, W, -by);
  addImage(0, height - by, W, H - (height - by) + 1);
  addImage(0, -by, -bx, height);
  addImage(width - bx, -by, W - (width - bx), height);
  _batch->endUpdate();
  // Measured from the picture's corner like the strips, this is the opening they leave.
  _clipRect = foundation::geom::Rectangle(-bx, -by, width, height);
}

void ClipMaskLayer::addImage(float x, float y, float w, float h) {
  // A strip of no size covers nothing (the picture ends at the board there).
  if (!_image || w <= 0 || h <= 0) return;
  const float W = _texture->width() * _scale, H = _texture->height() * _scale;
  // Texture coordinates are fractions of the scaled picture: a strip at x = 740, 260 wide in a
  // picture of 1000, runs from 0.74 to 1.
  const float U = x / W, V = y / H, dU = w / W, dV = h / H;
  // The corners go top left, top right, bottom left, bottom right.
  _image->setTexCoordsTo(0, U, V);
  _image->setTexCoordsTo(1, U + dU, V);
  _image->setTexCoordsTo(2, U, V + dV);
  _image->setTexCoordsTo(3, U + dU, V + dV);
  _image->applyUVChanges();
  _image->x(x);
  _image->y(y);
  _image->width(w);
  _image->height(h);
  _batch->addImage(*_image);
}

void ClipMaskLayer::dispose() {
  // The image is only stamped into the batch, never added as a child, so it is disposed by hand.
  if (_image) _image->dispose();
  if (_batch) _batch->dispose();
  lumen::display::BaseLayer::dispose();
}

INJECT_CLASS(ClipMaskLayer, "com.tramlo.vantrel.graphics.layers.ClipMaskLayer", nullptr,
             R"({"vars":[{"name":"_fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_cellsLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_wrapper","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.FieldWrapper"}],)"
             R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_fieldTable", &ClipMaskLayer::_fieldTable)
    .field("_cellsLayer", &ClipMaskLayer::_cellsLayer)
    .field("_wrapper", &ClipMaskLayer::_wrapper)
    .method("initialize", &ClipMaskLayer::initialize);

}  // namespace vantrel::graphics::layers
