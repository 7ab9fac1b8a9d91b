#include "vantrel/game/timeline/actions/view/MergeSwapViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

MergeSwapViewAction::MergeSwapViewAction(std::shared_ptr<GameStone> one, std::shared_ptr<GameStone> two)
    : _one(std::move(one)), _two(std::move(two)) {}

MergeSwapViewAction::~MergeSwapViewAction() = default;

// The model has exchanged the stones: they come from each other's cell to
// their own, then meet half-way.
void MergeSwapViewAction::execute() {
  if (!hasViews() || !_one || !_two) return;
  if (auto* wrapper = factory->stonesLayer->getStoneWrapper(_one.get())) factory->stonesLayer->wrapperToTop(wrapper);
  const auto one = centreOf(*_one), two = centreOf(*_two);
  const foundation::geom::Point middle((one.x + two.x) / 2, (one.y + two.y) / 2);
  moveStoneTwice(*_one, two, one, middle, SLIDE_TIME);
  moveStoneTwice(*_two, one, two, middle, MERGE_TIME);
}

}  // namespace vantrel::game::timeline::actions::view
