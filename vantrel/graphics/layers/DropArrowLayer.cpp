/*
 * Shows an arrow image on cells whose drop data asks for one, turned to the cell's fall direction.
 * updateCellGraphics compares what a cell should show with what _items holds and adds or removes
 * the image. The display tree, _items and the cell map are changed together, so an image is known
 * to all three or to none.
 */
#include "vantrel/graphics/layers/DropArrowLayer.h"

#include "display/display/Image.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/CellDropArrowType.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/stonesComponents/DropData.h"
#include "vantrel/graphics/StoneAssets.h"

namespace vantrel::graphics::layers {

DropArrowLayer::DropArrowLayer() { touchable = false; }
DropArrowLayer::~DropArrowLayer() = default;

void DropArrowLayer::updateCellGraphics(game::GameCell* cell) {
  if (!cell || !_items) return;
  const bool show = !cell->isNull && game::CellDropArrowType::isVisibleDropArrow(cell->dropData.get());
  const int x = cell->posX(), y = cell->posY();
  DisplayObjectPtr view = _items->getItem(x, y);
  // An arrow already in place is kept as it is; its rotation is set only when it is made.
  if (view) {
    if (!show) {
      view->removeFromParent(true);
      _items->putItem(x, y, nullptr);
      eraseCell(cell);
    }
    return;
  }
  if (!show) return;
  StoneAssets* assets = StoneAssets::getInstance();
  std::shared_ptr<lumen::display::Image> image = assets ? assets->getImageFromAtlas(TEXTURE_NAME) : nullptr;
  // Nothing is recorded without an image, so a later call for the cell tries again.
  if (!image) return;
  // Half a cell is added to reach the middle: cell (2,3) gives (160,224).
  image->x(static_cast<float>(64 * x + 32));
  image->y(static_cast<float>(64 * y + 32));
  if (const game::Direction* fall = cell->getDirection(); fall && fall != game::Direction::EMPTY)
    image->rotation(static_cast<float>(fall->rotation()));
  addChild(image);
  _items->putItem(x, y, image);
  mapCell(cell, image);
}

lumen::display::DisplayObject* DropArrowLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY).get() : nullptr;
}

void DropArrowLayer::updateVisibility(int posX, int posY, bool visible, float) {
  if (lumen::display::DisplayObject* view = getView(posX, posY)) view->visible(visible);
}

// Goes by the entries in _cells, not by visible flags: arrows hidden through updateVisibility
// still count.
bool DropArrowLayer::hasAnyClipVisibleItem() { return !_cells.empty(); }

void DropArrowLayer::dispose() {
  disposeViews();
  PlatformMovedCellLayer::dispose();
}

INJECT_CLASS(DropArrowLayer, "com.tramlo.vantrel.graphics.layers.DropArrowLayer",
             "com.tramlo.vantrel.graphics.layers.PlatformMovedCellLayer", nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::layers
