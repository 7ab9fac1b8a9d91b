#pragma once
#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"
#include "vantrel/graphics/layers/clipping/IVisibleClipLayer.h"

namespace vantrel::graphics::layers {

// A plain arrow image on every cell whose drop arrow is REGULAR, turned to
// the cell's fall direction.
class DropArrowLayer : public PlatformMovedCellLayer, public clipping::IVisibleClipLayer {
 public:
  static constexpr const char* TEXTURE_NAME = "arrowCell";

  DropArrowLayer();
  ~DropArrowLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  void updateVisibility(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipVisibleItem() override;
  bool everyFrameUpdate() override { return false; }
  void dispose() override;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::graphics::layers
