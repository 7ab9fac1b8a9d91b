/*
 * Keeps one portal clip per board cell and applies the camera's visibility and alpha to it.
 * initialize must run first: the table it makes is filled by createPortalGraphic and read by
 * updateVisibility, and without it both do nothing. destroy cleans the clips and drops the table.
 */
#include "vantrel/graphics/layers/conveyor/ConveyorPortalLayer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers::conveyor {

ConveyorPortalLayer::ConveyorPortalLayer() : BaseCellLayer("layer_field_conveyor_portal") {}
ConveyorPortalLayer::~ConveyorPortalLayer() { destroy(); }

void ConveyorPortalLayer::updateCellGraphics(game::GameCell*) {}

void ConveyorPortalLayer::initialize() {
  // Without a board the table is 0 by 0, so no cell is in range and no portal is made.
  _items = std::make_unique<vantrel::matrix::Table<ClipPtr>>(_table ? _table->width() : 0,
                                                              _table ? _table->height() : 0);
}

lumen::display::DisplayObject* ConveyorPortalLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY).get() : nullptr;
}

void ConveyorPortalLayer::createPortalGraphic(game::GameCell* cell, const std::string& id) {
  if (!cell || !_items || !_items->isInRange(cell->posX(), cell->posY())) return;
  ClipPtr portal = takeEffectClip(id, true);
  // Leaving before the table is touched means a failed request keeps the cell's earlier portal.
  if (!portal) return;
  portal->x(static_cast<float>(cell->posX() * 64 + 32));
  portal->y(static_cast<float>(cell->posY() * 64 + 32));
  addChild(portal);
  // A cell that is both ends of a gap keeps the last portal named.
  if (ClipPtr old = _items->putItem(cell->posX(), cell->posY(), portal)) old->clean();
}

void ConveyorPortalLayer::updateVisibility(int posX, int posY, bool visible, float alpha) {
  pools::EffectAnimation* portal = _items ? _items->getItem(posX, posY).get() : nullptr;
  // The layer asks for updates every frame, so a portal whose state already matches is left alone.
  if (!portal || (portal->visible() == visible && portal->alpha() == alpha)) return;
  // A fading portal disappears once its alpha reaches 0.5; a rising one shows at once.
  portal->visible(visible && (portal->alpha() <= alpha || alpha > 0.5f));
  // Set last, because the line above compares the new alpha with the previous one to tell rising
  // from fading.
  portal->alpha(alpha);
}

// The missing table doubles as the mark of a finished teardown, so the destructor can call this
// again after an explicit destroy.
void ConveyorPortalLayer::destroy() {
  if (!_items) return;
  for (int y = 0; y < _items->height(); ++y)
    for (int x = 0; x < _items->width(); ++x)
      if (const ClipPtr& portal = _items->getItem(x, y)) portal->clean();
  _items.reset();
}

INJECT_CLASS(ConveyorPortalLayer, "com.tramlo.vantrel.graphics.layers.conveyor.ConveyorPortalLayer",
             "com.tramlo.vantrel.graphics.layers.BaseCellLayer",
             R"({"methods":[{"name":"initialize","metadata":[{"name":"PC","value":[]}],"type":null},)"
             R"({"name":"destroy","metadata":[{"name":"PD","value":[]}],"type":null}]})")
    .ctor<>()
    .method("initialize", &ConveyorPortalLayer::initialize)
    .method("destroy", &ConveyorPortalLayer::destroy);

}  // namespace vantrel::graphics::layers::conveyor
