/*
 * Slides the first stone to the second one's centre and back, leaving the second where it is.
 */
#include "vantrel/game/timeline/actions/view/OneDummySwapViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

void OneDummySwapViewAction::execute() {
  if (!hasViews() || !one() || !two()) return;
  const auto from = centreOf(*one()), to = centreOf(*two());
  moveStoneTwice(*one(), from, to, from, SLIDE_TIME);
}

}  // namespace vantrel::game::timeline::actions::view
