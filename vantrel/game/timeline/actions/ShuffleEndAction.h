#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions {

// The end of a shuffle's view: the idle stones blink again.
class ShuffleEndAction : public view::BaseActionView {
 public:
  ShuffleEndAction();
  ~ShuffleEndAction() override;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions
