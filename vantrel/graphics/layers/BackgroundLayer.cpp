/*
 * Cuts the background to the active area by moving and resizing one image and shifting its texture
 * coordinates to match. initBackground loads the picture into a hidden image, and
 * updateParticalBackgound then creates the visible one on first use and recomputes its rectangle.
 * Both images share one texture. The cut has to be updated again when the area, the layer's
 * position or its scale changes.
 */
#include "vantrel/graphics/layers/BackgroundLayer.h"

#include "display/display/Image.h"
#include "display/textures/LumenTexture.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/loader/AssetManager.h"

namespace vantrel::graphics::layers {

BackgroundLayer::BackgroundLayer() : lumen::display::BaseLayer("layer_field_backgound") {}
BackgroundLayer::~BackgroundLayer() = default;

bool BackgroundLayer::initBackground(const std::string& assetId) {
  // A missing picture returns before _back is touched, so one set earlier stays in use.
  auto picture = loader::AssetManager::getTexture(assetId);
  if (!picture) {
    Cc::errorch("FieldWrapper", "No background picture " + assetId);
    return false;
  }
  picture->backgroundMode();
  if (_back) removeChild(_back.get(), true);
  _back = std::make_shared<lumen::display::Image>(picture);
  _back->pivotX(0);
  _back->pivotY(0);
  _back->visible(false);
  addChild(_back);
  // The visible image is kept and only its texture is swapped; its rectangle is not recomputed
  // here.
  if (_particalBack) _particalBack->texture(picture);
  return true;
}

std::shared_ptr<lumen::textures::LumenTexture> BackgroundLayer::texture() const {
  return _back ? _back->texturePtr() : nullptr;
}

void BackgroundLayer::updateParticalBackgound() {
  if (!_back || !_wrapper) return;
  if (!_particalBack) {
    _particalBack = std::make_shared<lumen::display::Image>(_back->texturePtr());
    addChild(_particalBack);
  }
  // With vertical scrolling the margin above and below is dropped, while the sides keep theirs.
  const float m = _wrapper->hasVerticalScroll() ? 0.0f : SIDE_MARGIN;
  const game::selector::Area* area = _wrapper->activeArea();
  const int columns = area ? area->boundsX() - area->posX() : 0;
  const int rows = area ? area->boundsY() - area->posY() : 0;
  // Avoids dividing by zero below.
  const float s = scaleX() != 0 ? scaleX() : 1.0f;
  // The layer's offset and scale are undone to get local units. At x 100, y 50, scale 1, with 9 by
  // 8 cells and no vertical scroll, this gives x -116, y -66, width 9 * 64 + 32 = 608 and height
  // 32 + 8 * 64 = 544.
  applyImageSettings((-SIDE_MARGIN - x()) / s, (-y() - m) / s, (static_cast<float>(columns) * 64 + 2 * SIDE_MARGIN) / s,
                     (2 * m + static_cast<float>(rows) * 64) / s);
}

void BackgroundLayer::applyImageSettings(float x, float y, float w, float h) {
  if (!_particalBack) return;
  lumen::textures::LumenTexture* picture = _particalBack->texture();
  const float W = picture->width(), H = picture->height();
  // The same x and y place the image and offset its texture, so the picture stays fixed to the
  // layer's origin whichever part is cut. With x -116, w 608 and W 1024, u runs from about -0.11
  // to 0.48.
  _particalBack->setTexCoordsTo(0, x / W, y / H);
  _particalBack->setTexCoordsTo(1, x / W + w / W, y / H);
  _particalBack->setTexCoordsTo(2, x / W, y / H + h / H);
  _particalBack->setTexCoordsTo(3, x / W + w / W, y / H + h / H);
  _particalBack->applyUVChanges();
  _particalBack->pivotX(0);
  _particalBack->pivotY(0);
  _particalBack->x(x);
  _particalBack->y(y);
  _particalBack->width(w);
  _particalBack->height(h);
}

void BackgroundLayer::dispose() {
  if (_back) _back->dispose();
  if (_particalBack) _particalBack->dispose();
  lumen::display::BaseLayer::dispose();
}

INJECT_CLASS(BackgroundLayer, "com.tramlo.vantrel.graphics.layers.BackgroundLayer", nullptr,
             R"({"vars":[{"name":"_wrapper","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.FieldWrapper"}]})")
    .ctor<>()
    .field("_wrapper", &BackgroundLayer::_wrapper);

}  // namespace vantrel::graphics::layers
