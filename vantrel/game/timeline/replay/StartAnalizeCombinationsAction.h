#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::replay {

// Starts the hints manager's move analysis (the tutorial adds it once its
// tutorial is complete).
class StartAnalizeCombinationsAction : public actions::view::BaseActionView {
 public:
  StartAnalizeCombinationsAction();
  ~StartAnalizeCombinationsAction() override;
  void execute() override;
};

}  // namespace vantrel::game::timeline::replay
