#include "vantrel/graphics/layers/ColumnTile.h"

#include "display/game/Delayed.h"
#include "foundation/memory/InternedText.h"
#include "vantrel/graphics/StoneAssets.h"
#include "vantrel/graphics/pools/EffectAnimation.h"
#include "vantrel/graphics/pools/EffectsPool.h"

namespace vantrel::graphics::layers {

ColumnTile::ColumnTile(const std::string& animationId) : _animationId(&foundation::memory::internedText(animationId)) {
  name("ColumnTile");
  // Headless play has no stone assets and so no clips: the tile only keeps its cell.
  if (StoneAssets::getInstance())
    if (auto clip = pools::EffectsPool::getFromPool(animationId, true)) addChild(clip);
}

// A tile dropped with its layer, never disposed, still has its show pending.
ColumnTile::~ColumnTile() {
  game::Delayed::killCallsTo1<bool>(foundation::Callback<void(bool)>(this, &ColumnTile::setVisible));
}

void ColumnTile::remove() {
  game::Delayed::killCallsTo1<bool>(foundation::Callback<void(bool)>(this, &ColumnTile::setVisible));
  removeFromParent(false);
  dispose();
}

void ColumnTile::delayedShow(float delay) {
  visible(false);
  game::Delayed::call1<bool>(delay, foundation::Callback<void(bool)>(this, &ColumnTile::setVisible), true);
}

void ColumnTile::setVisible(bool value) { visible(value); }

void ColumnTile::dispose() {
  // A pending show must never reach a disposed tile.
  game::Delayed::killCallsTo1<bool>(foundation::Callback<void(bool)>(this, &ColumnTile::setVisible));
  lumen::display::Sprite::dispose();
}

}  // namespace vantrel::graphics::layers
