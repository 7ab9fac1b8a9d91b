#pragma once
#include <memory>
#include <string>
#include <vector>

#include "vantrel/graphics/layers/BaseCellLayer.h"

namespace vantrel::graphics::layers {

// An effect sub-layer that remembers the cell of every view added through
// addView. Conveyors and platforms ask it for a cell's views to carry them
// with the cell or remove them.
class EffectMovedLayer : public BaseCellLayer {
 public:
  explicit EffectMovedLayer(const std::string& layerName);
  ~EffectMovedLayer() override;

  // Drops the view's record, then removes it as any container does.
  DisplayObjectPtr removeChild(lumen::display::DisplayObject* child, bool dispose = false) override;
  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  // The records of the cell in the order of adding, in a list that the
  // next call refills.
  const EffectList* getListView(game::GameCell* cell) override;
  bool getRevert() override;
  // The view at child index layer (-1: on top). movable is not used.
  virtual void addView(game::GameCell* cell, const DisplayObjectPtr& view, bool movable, int layer = -1,
                       bool removeView = false);

  // Every record (tests).
  const EffectList& effectsData() const { return _effectsData; }

 private:
  // Forgets views that left the layer some other way (removeChildren).
  void dropLeftViews();

  EffectList _effectsData;
  EffectList _tempList;
};

}  // namespace vantrel::graphics::layers
