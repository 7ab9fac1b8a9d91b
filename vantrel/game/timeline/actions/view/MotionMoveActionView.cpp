#include "vantrel/game/timeline/actions/view/MotionMoveActionView.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/core/controllers/motion/MotionMove.h"
#include "vantrel/game/stonesComponents/MotionSwap.h"

namespace vantrel::game::timeline::actions::view {

using core::controllers::motion::MotionMove;

MotionMoveActionView::MotionMoveActionView(std::shared_ptr<MotionMove> move,
                                           std::shared_ptr<stonesComponents::MotionSwap> swap,
                                           std::shared_ptr<GameStone> motionStone, std::shared_ptr<GameStone> nextStone)
    : _move(std::move(move)), _swap(std::move(swap)), _motionStone(std::move(motionStone)),
      _nextStone(std::move(nextStone)) {}
MotionMoveActionView::~MotionMoveActionView() = default;

float MotionMoveActionView::getDuration() const {
  const std::string& mark = _swap ? _swap->typeLine : std::string();
  if (mark == MotionMove::TYPE_START) return 0.5f;
  if (mark == MotionMove::TYPE_LINE) return 0.37f;
  if (mark == MotionMove::TYPE_END) return 0.47f;
  return 0.67f;
}

}  // namespace vantrel::game::timeline::actions::view
