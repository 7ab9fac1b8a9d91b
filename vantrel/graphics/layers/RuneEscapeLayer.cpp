/*
 * Keeps at most one image for each cell marked as a rune escape, in a table addressed by cell
 * position. updateCellGraphics reads the cell and updateCellView adds or removes its image,
 * keeping _count in step so that the clipping query needs no search. initialise has to run first:
 * until it creates the table, updates are ignored and getView finds nothing.
 */
#include "vantrel/graphics/layers/RuneEscapeLayer.h"

#include "display/display/Image.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/layers/LayersSortOrder.h"

namespace vantrel::graphics::layers {

RuneEscapeLayer::RuneEscapeLayer() : BaseCellLayer(LayersSortOrder::LAYER_FIELD_RUNE_ESCAPE_TOP) {}
RuneEscapeLayer::~RuneEscapeLayer() = default;

// Takes its size from the field table. Without one the size is 0 by 0, no cell is in range and no
// image is made.
void RuneEscapeLayer::initialise() {
  touchable = false;
  _items = std::make_unique<vantrel::matrix::Table<DisplayObjectPtr>>(_table ? _table->width() : 0,
                                                                      _table ? _table->height() : 0);
}

void RuneEscapeLayer::updateCellGraphics(game::GameCell* cell) {
  if (cell) updateCellView(cell->posX(), cell->posY(), cell->isRuneEscape, cell->getDirection());
}

// Acts only when the image and the flag disagree. A cell that already has its image is left alone,
// so a changed direction does not turn it.
void RuneEscapeLayer::updateCellView(int x, int y, bool isRune, const game::Direction* direction) {
  if (!_items) return;
  DisplayObjectPtr image = _items->getItem(x, y);
  if (image && !isRune) {
    image->removeFromParent(true);
    _items->putItem(x, y, nullptr);
    --_count;
    return;
  }
  if (image || !isRune || !_items->isInRange(x, y)) return;
  StoneAssets* assets = StoneAssets::getInstance();
  std::shared_ptr<lumen::display::Image> made = assets ? assets->getImageFromAtlas(RUNE_ESCAPE) : nullptr;
  // The slot and the count stay untouched, so a later update of this cell tries again.
  if (!made) return;
  // Cells are 64 wide and 32 reaches the middle: cell (2, 3) gives x 160 and y 224.
  made->x(static_cast<float>(64 * x + 32));
  made->y(static_cast<float>(64 * y + 32));
  if (direction && direction != game::Direction::EMPTY) made->rotation(static_cast<float>(direction->rotation()));
  addChild(made);
  _items->putItem(x, y, made);
  ++_count;
}

lumen::display::DisplayObject* RuneEscapeLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY).get() : nullptr;
}

// A hidden image keeps its last alpha, as the value passed is used only when it is shown.
void RuneEscapeLayer::updateAlphaClipping(int posX, int posY, bool visible, float alpha) {
  lumen::display::DisplayObject* view = getView(posX, posY);
  if (!view) return;
  view->visible(visible);
  if (visible) view->alpha(alpha);
}

void RuneEscapeLayer::dispose() {
  if (_items) _items->dispose();
  _count = 0;
  BaseCellLayer::dispose();
}

INJECT_CLASS(RuneEscapeLayer, "com.tramlo.vantrel.graphics.layers.RuneEscapeLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"methods":[{"name":"initialise","metadata":[{"name":"PC","value":[]}],"type":null}]})")
    .ctor<>()
    .method("initialise", &RuneEscapeLayer::initialise);

}  // namespace vantrel::graphics::layers
