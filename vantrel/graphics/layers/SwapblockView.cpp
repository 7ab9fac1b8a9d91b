/*
 * Builds a clip for each non-null side in the swap block's conformation when the view is
 * constructed, and cleans those clips on dispose or destruction.
 */
#include "vantrel/graphics/layers/SwapblockView.h"

#include "vantrel/game/Direction.h"
#include "vantrel/game/core/controllers/swapblock/Swapblock.h"
#include "vantrel/game/stonesComponents/SwapblockData.h"
#include "vantrel/graphics/layers/EffectClips.h"
#include "vantrel/graphics/pools/EffectAnimation.h"

namespace vantrel::graphics::layers {

SwapblockView::SwapblockView(std::shared_ptr<Swapblock> swapblock) : _swapblock(std::move(swapblock)) {
  const std::string id = getEffectName();
  if (_swapblock && _swapblock->getData())
    for (const auto& [side, closed] : _swapblock->getData()->conformation)
      if (side)
        if (ClipPtr wall = createCellGraphic(side, id)) _effects.push_back(std::move(wall));
}

SwapblockView::~SwapblockView() {
  for (const ClipPtr& wall : _effects) wall->clean();
}

std::string SwapblockView::getEffectName() const {
  return _swapblock && _swapblock->getData() && _swapblock->getData()->movable ? DYNAMIC : STATIC;
}

SwapblockView::ClipPtr SwapblockView::createCellGraphic(const game::Direction* side, const std::string& id) {
  ClipPtr wall = takeEffectClip(id, true);
  if (!wall) return nullptr;
  wall->rotation(static_cast<float>(side->rotation()));
  // Offsets count from the view's own origin: a side with x() 1 and y() 0 puts its wall at (32,
  // 0).
  wall->x(static_cast<float>(RADIUS * side->x()));
  wall->y(static_cast<float>(RADIUS * side->y()));
  addChild(wall);
  return wall;
}

void SwapblockView::dispose() {
  for (const ClipPtr& wall : _effects) wall->clean();
  // Emptied here so that the destructor does not clean the same clips a second time.
  _effects.clear();
  lumen::display::Sprite::dispose();
}

}  // namespace vantrel::graphics::layers
