#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// Starts gliding the board to the current camera over the move time. The
// board view plays it.
class CameraMoveStartAction : public BaseActionView {
 public:
  explicit CameraMoveStartAction(float moveTime);
  ~CameraMoveStartAction() override;

  float moveTime() const { return _moveTime; }

 private:
  float _moveTime;
};

}  // namespace vantrel::game::timeline::actions::view
