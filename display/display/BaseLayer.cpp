/*
 * Ties a sprite's subtree to one sorting layer: redraw() restarts the shared draw counter at 0
 * before numbering, and a change of parent tells the stage, if there is one, that its layers are
 * out of date.
 */
#include "display/display/BaseLayer.h"

#include "display/display/Stage.h"

namespace lumen::display {

BaseLayer::BaseLayer(const std::string& layerName) {
  if (!layerName.empty()) name(layerName);
}

// Every layer keeps the sorting layer the stage gave it.
void BaseLayer::sortingLayer(int) {}

void BaseLayer::forceUpdateSortingLayer(int layerId) {
  // Calls Sprite's setter by name, since this class's override ignores the value.
  if (layerId != mLayer) Sprite::sortingLayer(layerId);
}

void BaseLayer::parentChanged() {
  if (Stage* s = stage()) s->invalidateLayers();
}

void BaseLayer::redraw() {
  mRequiresRedraw = false;
  Stage::CURRENT_Z = 0;
  mDrawIndex = 0;
  UpdateDrawIndex();
}

void BaseLayer::invalidateZOrder() {
  if (mTreeSortingEnabled) invalidate();
}

}  // namespace lumen::display
