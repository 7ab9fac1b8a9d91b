#pragma once
#include "vantrel/game/timeline/actions/view/BaseActionView.h"

namespace vantrel::game::timeline::actions::view {

// The combo praise for the current combo score.
class ShowComplementAction : public BaseActionView {
 public:
  ShowComplementAction();
  ~ShowComplementAction() override;

  void execute() override;

  bool lockCycle() const override { return false; }
};

}  // namespace vantrel::game::timeline::actions::view
