#pragma once
#include <memory>
#include <vector>

#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::data {
class ClimbStoneMoveData;
}

namespace vantrel::game::timeline::actions::view {

// The climbers' steps on screen: each climber plays its move and slides from
// where it stood to the cell the model gave it; the stone it changed places
// with slides the other way in the same time.
class ClimbMoveViewAction : public BaseActionView {
 public:
  using MoveList = std::vector<std::shared_ptr<data::ClimbStoneMoveData>>;
  static constexpr float DURATION = 0.3f;
  static constexpr const char* MOVE_ANIMATION = "_move";

  explicit ClimbMoveViewAction(MoveList climsToMove);
  ~ClimbMoveViewAction() override;

  float getDuration() const override { return DURATION; }
  void execute() override;
  const MoveList& moves() const { return _climsToMove; }

 private:
  void moveTween(const data::ClimbStoneMoveData& move);

  MoveList _climsToMove;
};

}  // namespace vantrel::game::timeline::actions::view
