#pragma once
#include "vantrel/graphics/layers/CellsLayer.h"

namespace pollek::graphics::layers {

// Cell views in this game never show the rune-escape mark; the board's own
// rune escape layer is untouched.
class PollekCellsLayer : public vantrel::graphics::layers::CellsLayer {
 public:
  PollekCellsLayer();
  ~PollekCellsLayer() override;

  void setRuneEscapeVisible(vantrel::graphics::gfx::Cell*, bool, const vantrel::game::Direction*) override {}
};

}  // namespace pollek::graphics::layers
