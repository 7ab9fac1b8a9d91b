/*
 * Keeps the colours and mirror flag for subclasses to use; nothing here redraws, so a visual that
 * depends on them needs its own override.
 */
#include "vantrel/graphics/gfx/BaseStoneGfx.h"

namespace vantrel::graphics::gfx {

BaseStoneGfx::~BaseStoneGfx() = default;

void BaseStoneGfx::setColors(std::shared_ptr<game::stonesComponents::FlowerColorsData> colors,
                             RemovedColors removed) {
  _colors = std::move(colors);
  _removedColorIndexes = std::move(removed);
}

void BaseStoneGfx::updateMirrored(bool value, bool force) {
  if (value == _mirrored && !force) return;
  _mirrored = value;
}

}  // namespace vantrel::graphics::gfx
