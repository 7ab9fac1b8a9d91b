#pragma once
#include <memory>

#include "vantrel/graphics/layers/PlatformMovedCellLayer.h"
#include "vantrel/graphics/layers/clipping/IAlphaClipLayer.h"

namespace vantrel::game::selector {
class CLIMB_OUT_VISISIBLE;
}

namespace vantrel::graphics::layers {

// The exits where climbers leave the board: an idle clip, resting at its
// start, that plays when a climber goes out. Exits follow platform moves.
class ClimbOutLayer : public PlatformMovedCellLayer, public clipping::IAlphaClipLayer {
 public:
  static constexpr const char* CLIP_ID = "climb_out_idle";

  ClimbOutLayer();
  ~ClimbOutLayer() override;

  void updateCellGraphics(game::GameCell* cell) override;
  lumen::display::DisplayObject* getView(int posX, int posY) override;
  bool getRevert() override { return false; }
  void updateAlphaClipping(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipAlphaItem() override { return _hasContent; }
  // Plays the exit's clip from the start; nothing without an exit there.
  virtual void play(int x, int y);
  void dispose() override;

 private:
  INJECT_DECLARE();

  std::unique_ptr<game::selector::CLIMB_OUT_VISISIBLE> _condition;
  bool _hasContent = false;
};

}  // namespace vantrel::graphics::layers
