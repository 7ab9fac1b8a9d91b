#include "vantrel/game/timeline/actions/view/OneDummySwapViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

void OneDummySwapViewAction::execute() {
  if (!hasViews() || !stone1() || !stone2()) return;
  const auto one = centreOf(*stone1()), two = centreOf(*stone2());
  moveStoneTwice(*stone1(), one, two, one, SLIDE_TIME);
}

}  // namespace vantrel::game::timeline::actions::view
