/*
 * Cuts the background texture into one tile per cell of the active area and sorts the tiles into
 * two batches, holes in front and all other cells behind. updateTexture drives the work: for each
 * cell, updateRectFront or updateRectBack leaves the tile's adjustment in _helpRect, checkBorder
 * widens it at the area's edge, and the loop turns it into a position, a size and texture
 * coordinates. _helpRect and the single _image are scratch state reused from tile to tile, so the
 * steps for one cell must finish before the next begins.
 */
#include "vantrel/graphics/layers/MaskLayer.h"

#include "display/display/BaseLayer.h"
#include "display/display/Image.h"
#include "display/display/QuadBatch.h"
#include "display/textures/LumenTexture.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/GameField.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/game/selector/Area.h"
#include "vantrel/graphics/layers/BackgroundLayer.h"

namespace vantrel::graphics::layers {

MaskLayer::MaskLayer() = default;
MaskLayer::~MaskLayer() = default;

void MaskLayer::initialize() {
  // A second call keeps the batches and layers that already exist, since others may hold them
  // through the public members.
  if (layerBack) return;
  _batchBack = std::make_shared<lumen::display::QuadBatch>();
  _batchFront = std::make_shared<lumen::display::QuadBatch>();
  layerBack = std::make_shared<lumen::display::BaseLayer>("layer_field_mask_back");
  layerFront = std::make_shared<lumen::display::BaseLayer>("layer_field_mask_front");
  layerBack->touchable = false;
  layerFront->touchable = false;
  layerBack->addChild(_batchBack);
  layerFront->addChild(_batchFront);
  changeVisible(true);
}

// A cell that is absent counts as a hole. A null cell with a teleport id of 1 or more, in or out,
// does not, so it gets a back tile and stays uncovered.
bool MaskLayer::isHole(int x, int y) const {
  const game::GameCell* cell = _fieldTable->getCell(x, y);
  return !cell || (cell->isNull && cell->teleportInId < 1 && cell->teleportOutId < 1);
}

void MaskLayer::updateTexture(BackgroundLayer* backLayer) {
  if (!_batchBack) initialize();
  // Emptied before the checks below, so a missing texture, table or active area leaves blank masks
  // and not the tiles of the last call.
  _batchBack->reset();
  _batchFront->reset();
  auto texture = backLayer ? backLayer->texture() : nullptr;
  if (!texture || !_fieldTable || !_fieldTable->activeArea()) return;
  if (!_image) {
    _image = std::make_shared<lumen::display::Image>(texture);
    _image->pivotX(0);
    _image->pivotY(0);
  } else if (_image->texturePtr() != texture) {
    _image->texture(texture);
  }
  // The size of the picture as the background layer shows it, with its scale applied. Both are
  // divisors further down, hence the check that they are above zero.
  const float W = texture->width() * backLayer->scaleX(), H = texture->height() * backLayer->scaleY();
  const float bx = backLayer->x(), by = backLayer->y();
  const game::selector::Area& area = *_fieldTable->activeArea();
  const int columns = area.boundsX() - area.posX(), rows = area.boundsY() - area.posY();
  if (columns < 1 || W <= 0 || H <= 0) return;
  _batchBack->beginUpdate();
  _batchFront->beginUpdate();
  for (int i = 0; i < columns; ++i) {
    for (int j = 0; j < rows; ++j) {
      const int x = area.posX() + i, y = area.posY() + j;
      const bool hole = isHole(x, y);
      if (hole)
        updateRectFront(x, y);
      else
        updateRectBack(x, y);
      // _helpRect is not a plain rectangle: x and y shift the tile's corner, while width and
      // height are taken off the 64-unit cell, so negative values enlarge the tile.
      const float left = 64.0f * i + _helpRect.x, top = 64.0f * j + _helpRect.y;
      const float w = 64 - _helpRect.width, h = 64 - _helpRect.height;
      // Each tile shows the part of the picture that lies under it.
      const float U = (left - bx) / W, V = (top - by) / H;
      // The corners run top left, top right, bottom left, bottom right. With the picture at x =
      // -100 and 1000 wide, a tile from 64 to 128 spans U from 0.164 to 0.228.
      _image->setTexCoordsTo(0, U, V);
      _image->setTexCoordsTo(1, U + w / W, V);
      _image->setTexCoordsTo(2, U, V + h / H);
      _image->setTexCoordsTo(3, U + w / W, V + h / H);
      _image->applyUVChanges();
      _image->x(left);
      _image->y(top);
      _image->width(w);
      _image->height(h);
      addImage(*_image, hole);
    }
  }
  _batchBack->endUpdate();
  _batchFront->endUpdate();
}

bool MaskLayer::checkNeighbour(const game::GameCell* cell) const {
  return cell && cell->platformOrUnion() && cell->iceLevel > 0;
}

// Pulls a hole's tile back by DISTANCE on each side that has an icy neighbour. With ice only on
// the left, x and width are both 4, so the tile starts 4 units in and is 60 wide, its right edge
// unmoved.
void MaskLayer::updateRectFront(int x, int y) {
  auto gap = [&](int dx, int dy) { return checkNeighbour(_fieldTable->getCell(x + dx, y + dy)) ? DISTANCE : 0.0f; };
  const float left = gap(-1, 0), top = gap(0, -1), right = gap(1, 0), bottom = gap(0, 1);
  _helpRect = foundation::geom::Rectangle(left, top, right + left, bottom + top);
  checkBorder(x, y);
}

// An icy cell's tile grows by DISTANCE on all four sides, to 72 by 72 away from the border, which
// fills the strip that updateRectFront leaves open in a neighbouring hole.
void MaskLayer::updateRectBack(int x, int y) {
  if (checkNeighbour(_fieldTable->getCell(x, y)))
    _helpRect = foundation::geom::Rectangle(-DISTANCE, -DISTANCE, -2 * DISTANCE, -2 * DISTANCE);
  else
    _helpRect = foundation::geom::Rectangle(0, 0, 0, 0);
  checkBorder(x, y);
}

// Adds PIXEL_ERROR on the outer sides of the active area and has to run after _helpRect is set. On
// the left edge the corner moves out too, so the width grows by the same unit to keep the right
// side in place; on the right edge the width alone grows. An area one column wide gets both,
// making a plain tile 66 wide.
void MaskLayer::checkBorder(int x, int y) {
  const game::selector::Area& area = *_fieldTable->activeArea();
  if (x == area.posX()) {
    _helpRect.x -= PIXEL_ERROR;
    _helpRect.width -= PIXEL_ERROR;
  }
  if (x + 1 == area.boundsX()) _helpRect.width -= PIXEL_ERROR;
  if (y == area.posY()) {
    _helpRect.y -= PIXEL_ERROR;
    _helpRect.height -= PIXEL_ERROR;
  }
  if (y + 1 == area.boundsY()) _helpRect.height -= PIXEL_ERROR;
}

void MaskLayer::addImage(lumen::display::Image& image, bool front) {
  (front ? _batchFront : _batchBack)->addImage(image);
}

void MaskLayer::changeVisible(bool value) {
  _maskVisible = value;
  if (_batchBack) _batchBack->visible(value);
  if (_batchFront) _batchFront->visible(value);
}

void MaskLayer::dispose() {
  if (_image) _image->dispose();
  if (_batchBack) _batchBack->dispose();
  if (_batchFront) _batchFront->dispose();
}

INJECT_CLASS(MaskLayer, "com.tramlo.vantrel.graphics.layers.MaskLayer", nullptr,
             R"({"vars":[{"name":"_field","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.GameField"},)"
             R"({"name":"_fieldTable","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.game.FieldTable"},)"
             R"({"name":"_cellsLayer","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.layers.CellsLayer"},)"
             R"({"name":"_wrapper","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.graphics.FieldWrapper"}],)"
             R"("methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .field("_field", &MaskLayer::_field)
    .field("_fieldTable", &MaskLayer::_fieldTable)
    .field("_cellsLayer", &MaskLayer::_cellsLayer)
    .field("_wrapper", &MaskLayer::_wrapper)
    .method("initialize", &MaskLayer::initialize);

}  // namespace vantrel::graphics::layers
