#pragma once
#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"

namespace vantrel::graphics::effects {
class EffectTeleportBase;
}

namespace vantrel::graphics::layers {

// One depth of the teleports' views (under or above the stones). Views are
// made once, when the board is built; redrawing a cell only re-tables a view
// whose cell a platform moved.
class TeleportBaseLayer : public PlatformMovedCellLayer, public clipping::IAlphaClipLayer {
 public:
  TeleportBaseLayer(int width, int height);
  ~TeleportBaseLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  bool getRevert() override { return false; }
  void initialize() override {}
  void updateAlphaClipping(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipAlphaItem() override { return _hasContent; }
  virtual void addView(game::GameCell* cell, const std::shared_ptr<effects::EffectTeleportBase>& view);
  // Takes the view off the layer without disposing it.
  virtual void removeView(game::GameCell* cell);
  void dispose() override;

 private:
  bool _hasContent = false;
};

}  // namespace vantrel::graphics::layers
