#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

RegularSwapViewAction::RegularSwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2, float duration) : _stone1(std::move(stone1)), _stone2(std::move(stone2)), _duration(duration) {}
RegularSwapViewAction::~RegularSwapViewAction() = default;

float RegularSwapViewAction::getDuration() const { return _duration; }

// The model has exchanged the stones: each view comes from the other's cell.
void RegularSwapViewAction::execute() {
  if (!hasViews() || !_stone1 || !_stone2) return;
  const auto one = centreOf(*_stone1), two = centreOf(*_stone2);
  moveStone(*_stone1, two, one, _duration);
  moveStone(*_stone2, one, two, _duration);
}

}  // namespace vantrel::game::timeline::actions::view
