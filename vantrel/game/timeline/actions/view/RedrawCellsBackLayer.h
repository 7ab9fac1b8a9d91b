#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Redraws the cell background when it changed; the redraw belongs to the
// board view, which has none to redraw yet.
class RedrawCellsBackLayer : public BaseActionView {
 public:
  RedrawCellsBackLayer();
  ~RedrawCellsBackLayer() override;
};

}  // namespace vantrel::game::timeline::actions::view
