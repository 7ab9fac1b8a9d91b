/*
 * Keeps teleport views in a table by board position and, through the base class, in a map by cell.
 * addView fills both, removeView empties both, and updateCellGraphics finds a view by its cell and
 * moves its table entry. The posX and posY on a view name the slot it was last filed under, so
 * they must change together with the table.
 */
#include "vantrel/graphics/layers/TeleportBaseLayer.h"

#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/effects/EffectTeleportBase.h"

namespace vantrel::graphics::layers {

TeleportBaseLayer::TeleportBaseLayer(int width, int height) {
  touchable = false;
  _items = std::make_unique<vantrel::matrix::Table<DisplayObjectPtr>>(width, height);
  _cells.clear();
}

TeleportBaseLayer::~TeleportBaseLayer() = default;

void TeleportBaseLayer::addView(game::GameCell* cell, const std::shared_ptr<effects::EffectTeleportBase>& view) {
  if (!cell || !view || !_items) return;
  const int x = cell->posX(), y = cell->posY();
  if (_items->getItem(x, y) == view) return;
  view->posX = x;
  view->posY = y;
  _items->putItem(x, y, view);
  mapCell(cell, view);
  addChild(view);
  _hasContent = true;
}

void TeleportBaseLayer::removeView(game::GameCell* cell) {
  if (!cell || !_items) return;
  DisplayObjectPtr view = _items->getItem(cell->posX(), cell->posY());
  if (!view) return;
  view->removeFromParent(false);
  _items->putItem(cell->posX(), cell->posY(), nullptr);
  eraseCell(cell);
}

void TeleportBaseLayer::updateCellGraphics(game::GameCell* cell) {
  if (!cell || !_items) return;
  DisplayObjectPtr view = viewOf(cell);
  auto* teleport = dynamic_cast<effects::EffectTeleportBase*>(view.get());
  if (!teleport) return;
  // The old slot is cleared only while it still holds this view. If A went from (1,1) to (2,1)
  // just before B goes from (2,1) to (1,1), slot (2,1) already holds A and must be left alone.
  if (_items->getItem(teleport->posX, teleport->posY) == view) _items->putItem(teleport->posX, teleport->posY, nullptr);
  _items->putItem(cell->posX(), cell->posY(), view);
  teleport->posX = cell->posX();
  teleport->posY = cell->posY();
}

lumen::display::DisplayObject* TeleportBaseLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY).get() : nullptr;
}

void TeleportBaseLayer::updateAlphaClipping(int posX, int posY, bool visible, float alpha) {
  clipViewAt(posX, posY, visible, alpha);
}

void TeleportBaseLayer::dispose() {
  disposeViews();
  PlatformMovedCellLayer::dispose();
}

}  // namespace vantrel::graphics::layers
