#pragma once
#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"

namespace vantrel::game::timeline::actions::view {

// The first stone slides towards an empty stone and back, silently; only
// the first moves, the timing is the two-stone slide's.
class OneDummySwapViewAction : public DummySwapViewAction {
 public:
  using DummySwapViewAction::DummySwapViewAction;

  void execute() override;
};

}  // namespace vantrel::game::timeline::actions::view
