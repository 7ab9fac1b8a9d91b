#pragma once
#include <memory>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Redraws the cell background once the cells have stopped changing for
// half a second, asking again on the tween clock until then.
class RedrawCellsBackLayer : public BaseActionView {
 public:
  RedrawCellsBackLayer();
  ~RedrawCellsBackLayer() override;

  void execute() override;

  // Seconds between asks: a little over the board view's half second.
  static constexpr float RETRY_DELAY = 0.505f;

 private:
  // Kept alive by the pending call, not by the timeline.
  static void tryRedraw(const std::weak_ptr<foundation::Object>& board);
};

}  // namespace vantrel::game::timeline::actions::view
