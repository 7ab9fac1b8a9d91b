/*
 * Keeps a lookup from stone to view in step with the layer's children, so that clipping can go
 * from a cell to its stone and on to the view to fade. Children that show no stone pass through
 * untracked.
 */
#include "vantrel/graphics/layers/AlphaClipStoneLayer.h"

#include "vantrel/game/FieldTable.h"
#include "vantrel/game/GameCell.h"

namespace vantrel::graphics::layers {

namespace {
game::GameStone* noStone(const lumen::display::DisplayObject&) { return nullptr; }
// One function serves all layers of this type; it is asked when a child is added or removed.
AlphaClipStoneLayer::StoneOf sStoneOf = &noStone;
}  // namespace

void AlphaClipStoneLayer::setStoneOf(StoneOf stoneOf) { sStoneOf = stoneOf ? stoneOf : &noStone; }

AlphaClipStoneLayer::AlphaClipStoneLayer(const std::string& layerName) : lumen::display::BaseLayer(layerName) {}
AlphaClipStoneLayer::~AlphaClipStoneLayer() = default;

lumen::display::DisplayObject* AlphaClipStoneLayer::addChild(const DisplayObjectPtr& child) {
  // A child already on this layer is only passed on to the base, not registered again.
  if (child && child->parent() != this) {
    if (game::GameStone* stone = sStoneOf(*child)) {
      // A stone keeps its first view; a second one is added as a child but not counted.
      if (_items.emplace(stone, child.get()).second) ++_count;
    }
  }
  return lumen::display::BaseLayer::addChild(child);
}

lumen::display::BaseLayer::DisplayObjectPtr AlphaClipStoneLayer::removeChild(lumen::display::DisplayObject* child,
                                                                          bool dispose) {
  if (child && child->parent() == this) {
    if (game::GameStone* stone = sStoneOf(*child)) {
      auto found = _items.find(stone);
      // Removing such a second view must not drop the first one's entry.
      if (found != _items.end() && found->second == child) {
        _items.erase(found);
        --_count;
      }
    }
  }
  return lumen::display::BaseLayer::removeChild(child, dispose);
}

void AlphaClipStoneLayer::updateAlphaClipping(int posX, int posY, bool visible, float alpha) {
  if (!_fieldTable || _count == 0) return;
  const game::GameCell* cell = _fieldTable->getCell(posX, posY);
  if (!cell || cell->isNull || !cell->getStone()) return;
  auto found = _items.find(cell->getStone().get());
  if (found == _items.end()) return;
  found->second->visible(visible);
  // A hidden view keeps its last alpha until it is shown again.
  if (visible) found->second->alpha(alpha);
}

}  // namespace vantrel::graphics::layers
