/*
 * Keeps the blocker views of stones under two indexes: _blockers by stone and _items by board
 * position. Adding and removing update both, while synkTable rebuilds the positions after stones
 * have moved. Position lookups find nothing until setup has made the table.
 */
#include "vantrel/graphics/layers/StoneBlockerLayer.h"

#include <cstdio>
#include <cstdlib>

#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/gfx/StoneBlockerGfx.h"

namespace vantrel::graphics::layers {

StoneBlockerLayer::StoneBlockerLayer(const std::string& layerName) : BaseCellLayer(layerName) {
  name(layerName);
}
StoneBlockerLayer::~StoneBlockerLayer() = default;

void StoneBlockerLayer::setup(int width, int height) {
  _items = std::make_unique<vantrel::matrix::Table<GfxPtr>>(width, height);
  // True only while the table is known to hold no view.
  _itemsBare = true;
}

gfx::StoneBlockerGfx* StoneBlockerLayer::getBlockerView(int x, int y) const {
  return _items ? _items->getItem(x, y).get() : nullptr;
}

lumen::display::DisplayObject* StoneBlockerLayer::getView(int posX, int posY) { return getBlockerView(posX, posY); }

StoneBlockerLayer::DisplayObjectPtr StoneBlockerLayer::getClone(lumen::display::DisplayObject* view) {
  auto* blocker = dynamic_cast<gfx::StoneBlockerGfx*>(view);
  return blocker ? blocker->clone() : nullptr;
}

void StoneBlockerLayer::addBlocker(const game::GameStone& stone, const GfxPtr& gfx) {
  // The weak reference lets synkTable notice a dead stone, so the stone has to be owned by a
  // shared_ptr.
  _blockers[&stone] = Entry{stone.weak_from_this(), gfx};
  if (_items) _items->putItem(stone.posX(), stone.posY(), gfx);
  _itemsBare = false;
  addChild(gfx);
}

void StoneBlockerLayer::removeBlocker(const game::GameStone& stone) {
  // The view is found by position, so the table must match where the stone stands now.
  gfx::StoneBlockerGfx* view = getBlockerView(stone.posX(), stone.posY());
  if (!view) return;
  // Keeps the view alive while the layer, the table and the map let go of it.
  auto hold = view->sharedFromThis<gfx::StoneBlockerGfx>();
  removeChild(view);
  hold->dispose();
  _items->putItem(stone.posX(), stone.posY(), nullptr);
  _blockers.erase(&stone);
}

void StoneBlockerLayer::synkTable() {
  if (!_items) return;
  if (_itemsBare && _blockers.empty()) {
#ifdef M3_BARE_BLOCKERS_CHECK
    for (int y = 0; y < _items->height(); ++y)
      for (int x = 0; x < _items->width(); ++x)
        if (_items->getItem(x, y)) {
          std::fprintf(stderr, "blocker layer %s: a resync passed over as bare finds a view at %d,%d\n",
                       name().c_str(), x, y);
          std::abort();
        }
#endif
    return;
  }
  _items->dispose();
  for (auto it = _blockers.begin(); it != _blockers.end();) {
    // Tested before the key is used, since the raw pointer dangles once the stone is gone.
    if (it->second.stone.expired()) {
      it = _blockers.erase(it);
      continue;
    }
    _items->putItem(it->first->posX(), it->first->posY(), it->second.gfx);
    ++it;
  }
  _itemsBare = _blockers.empty();
}

}  // namespace vantrel::graphics::layers
