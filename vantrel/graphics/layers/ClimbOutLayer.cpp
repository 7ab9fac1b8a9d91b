/*
 * Puts a stopped clip on each cell that meets the exit condition and takes it off when the cell no
 * longer does. A clip is recorded twice, by position in _items and by cell through mapCell, and
 * updateCellGraphics makes and drops both records together. play and getView go by position.
 */
#include "vantrel/graphics/layers/ClimbOutLayer.h"

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/game/Direction.h"
#include "vantrel/game/GameCell.h"
#include "vantrel/game/selector/CLIMB_OUT_VISISIBLE.h"
#include "vantrel/graphics/pools/ArmaturePool.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace vantrel::graphics::layers {

ClimbOutLayer::ClimbOutLayer() : _condition(std::make_unique<game::selector::CLIMB_OUT_VISISIBLE>()) {}
ClimbOutLayer::~ClimbOutLayer() = default;

void ClimbOutLayer::updateCellGraphics(game::GameCell* cell) {
  if (!cell || !_items) return;
  const bool show = _condition->check(cell, cell->getStone().get());
  const int x = cell->posX(), y = cell->posY();
  DisplayObjectPtr view = _items->getItem(x, y);
  if (!show && view) {
    view->removeFromParent(true);
    _items->putItem(x, y, nullptr);
    eraseCell(cell);
    return;
  }
  // What remains is a cell that should show a clip and has none yet; a clip already there is left
  // as it is, so updates do not disturb one that is playing.
  if (view || !show) return;
  // Without the clip's art (a headless board) there is nothing to show.
  if (!pools::ArmaturePool::exists(CLIP_ID)) return;
  std::shared_ptr<pools::EffectAnimation> clip = pools::EffectsPool::getFromPool(CLIP_ID, true);
  if (!clip) return;
  clip->x(static_cast<float>(64 * x + 32));
  clip->y(static_cast<float>(64 * y + 32));
  // EMPTY is an object, not null, so both tests are needed before the clip is turned.
  if (const game::Direction* fall = cell->getDirection(); fall && fall != game::Direction::EMPTY)
    clip->rotation(static_cast<float>(fall->rotation()));
  // The clip rests from the moment it is added, until play starts it.
  clip->stop();
  addChild(clip);
  _items->putItem(x, y, clip);
  mapCell(cell, clip);
  // hasAnyClipAlphaItem answers with this flag, which tells that a clip has been added, not that
  // one is still there.
  _hasContent = true;
}

lumen::display::DisplayObject* ClimbOutLayer::getView(int posX, int posY) {
  return _items ? _items->getItem(posX, posY).get() : nullptr;
}

void ClimbOutLayer::play(int x, int y) {
  if (auto* clip = dynamic_cast<pools::EffectAnimation*>(getView(x, y))) clip->play();
}

void ClimbOutLayer::updateAlphaClipping(int posX, int posY, bool visible, float alpha) {
  clipViewAt(posX, posY, visible, alpha);
}

void ClimbOutLayer::dispose() {
  disposeViews();
  PlatformMovedCellLayer::dispose();
}

INJECT_CLASS(ClimbOutLayer, "com.tramlo.vantrel.graphics.layers.ClimbOutLayer",
             "com.tramlo.vantrel.graphics.layers.PlatformMovedCellLayer", nullptr)
    .ctor<>();

}  // namespace vantrel::graphics::layers
