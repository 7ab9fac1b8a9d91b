#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline {

// Base of the replay player's actions: they never hold the cycle and do not
// count as pending work of the timeline, however far ahead they are filed.
class ReplayBaseAction : public actions::view::BaseActionView {
 public:
  ReplayBaseAction();
  ~ReplayBaseAction() override;

  bool lockCycle() const override { return false; }
};

}  // namespace vantrel::game::timeline
