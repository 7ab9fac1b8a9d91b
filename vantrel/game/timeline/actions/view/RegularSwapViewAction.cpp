#include "vantrel/game/timeline/actions/view/RegularSwapViewAction.h"

#include "vantrel/game/GameStone.h"

namespace vantrel::game::timeline::actions::view {

RegularSwapViewAction::RegularSwapViewAction(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two,
                                             float duration)
    : _one(std::move(one)), _two(std::move(two)), _duration(duration) {}

RegularSwapViewAction::~RegularSwapViewAction() = default;

// The model has exchanged the stones: each view comes from the other's cell.
void RegularSwapViewAction::execute() {
  if (!hasViews() || !_one || !_two) return;
  const auto one = centreOf(*_one), two = centreOf(*_two);
  moveStone(*_one, two, one, _duration);
  moveStone(*_two, one, two, _duration);
}

}  // namespace vantrel::game::timeline::actions::view
