#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::data {
class ClimbStoneMoveData;
}

namespace vantrel::game::timeline::actions::view {

// The climbers' steps on screen: each climber and the stone it changed
// places with slide to their new cells.
class ClimbMoveViewAction : public BaseActionView {
 public:
  using MoveList = std::vector<std::shared_ptr<data::ClimbStoneMoveData>>;
  static constexpr float DURATION = 0.3f;

  explicit ClimbMoveViewAction(MoveList moves);
  ~ClimbMoveViewAction() override;

  float getDuration() const override { return DURATION; }
  const MoveList& moves() const { return _moves; }

 private:
  MoveList _moves;
};

}  // namespace vantrel::game::timeline::actions::view
