/*
 * Keeps a record of cell and view beside the ordinary child list, so that a cell's views can be
 * found when it moves. The records are brought back in step with the children whenever a view is
 * added or a list is asked for.
 */
#include "vantrel/graphics/layers/EffectMovedLayer.h"

#include <algorithm>

#include "display/display/DisplayObject.h"

namespace vantrel::graphics::layers {

EffectMovedLayer::EffectMovedLayer(const std::string& layerName) : BaseCellLayer(layerName) { touchable = false; }
EffectMovedLayer::~EffectMovedLayer() = default;

void EffectMovedLayer::addView(game::GameCell* cell, const DisplayObjectPtr& view, bool /*movable*/, int layer,
                               bool removeView) {
  if (!view) return;
  dropLeftViews();
  // A view added again keeps one record, the latest.
  if (view->parent() == this) removeChild(view.get());
  // Must come after dropLeftViews: until the view is added below, its parent is not this layer and
  // its record would be erased.
  _effectsData.push_back({cell, view, removeView});
  // With 3 children, an index of 7 becomes 3, on top.
  if (layer != -1)
    addChildAt(view, std::clamp(layer, 0, numChildren()));
  else
    addChild(view);
}

BaseCellLayer::DisplayObjectPtr EffectMovedLayer::removeChild(lumen::display::DisplayObject* child, bool dispose) {
  auto it = std::find_if(_effectsData.begin(), _effectsData.end(),
                         [child](const EffectData& data) { return data.view.get() == child; });
  if (it != _effectsData.end()) _effectsData.erase(it);
  return BaseCellLayer::removeChild(child, dispose);
}

void EffectMovedLayer::dropLeftViews() {
  std::erase_if(_effectsData, [this](const EffectData& data) { return data.view->parent() != this; });
}

void EffectMovedLayer::updateCellGraphics(game::GameCell* /*cell*/) {}
lumen::display::DisplayObject* EffectMovedLayer::getView(int /*posX*/, int /*posY*/) { return nullptr; }
bool EffectMovedLayer::getRevert() { return false; }

// The list holds copies, so a caller may remove views while walking it.
const BaseCellLayer::EffectList* EffectMovedLayer::getListView(game::GameCell* cell) {
  dropLeftViews();
  _tempList.clear();
  for (const EffectData& data : _effectsData)
    if (data.cell == cell) _tempList.push_back(data);
  return &_tempList;
}

}  // namespace vantrel::graphics::layers
