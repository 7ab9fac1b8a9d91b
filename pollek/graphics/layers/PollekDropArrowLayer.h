#pragma once
#include "vantrel/graphics/layers/DropArrowLayer.h"

namespace pollek::graphics::layers {

// In this game the regular drop arrows are not drawn.
class PollekDropArrowLayer : public vantrel::graphics::layers::DropArrowLayer {
 public:
  PollekDropArrowLayer();
  ~PollekDropArrowLayer() override;

  void updateCellGraphics(vantrel::game::GameCell* cell) override;
  void updateVisibility(int posX, int posY, bool visible, float alpha) override;
  bool hasAnyClipVisibleItem() override { return false; }
};

}  // namespace pollek::graphics::layers
