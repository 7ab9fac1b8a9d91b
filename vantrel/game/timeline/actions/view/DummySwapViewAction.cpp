#include "vantrel/game/timeline/actions/view/DummySwapViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

DummySwapViewAction::DummySwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2) : _stone1(std::move(stone1)), _stone2(std::move(stone2)) {}
DummySwapViewAction::~DummySwapViewAction() = default;

float DummySwapViewAction::getDuration() const { return 2 * SLIDE_TIME; }

// The stones are still on their own cells: each view goes to the other's
// cell and comes back.
void DummySwapViewAction::execute() {
  if (!hasViews() || !_stone1 || !_stone2) return;
  const auto one = centreOf(*_stone1), two = centreOf(*_stone2);
  moveStoneTwice(*_stone1, one, two, one, SLIDE_TIME);
  moveStoneTwice(*_stone2, two, one, two, SLIDE_TIME);
}

}  // namespace vantrel::game::timeline::actions::view
