#include "vantrel/game/timeline/actions/view/MergeSwapViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/graphics/layers/StoneLayer.h"
#include "vantrel/game/timeline/ActionsFactory.h"

namespace vantrel::game::timeline::actions::view {

MergeSwapViewAction::MergeSwapViewAction(std::shared_ptr<GameStone> stone, std::shared_ptr<GameStone> mergeStone) : _stone(std::move(stone)), _mergeStone(std::move(mergeStone)) {}
MergeSwapViewAction::~MergeSwapViewAction() = default;

float MergeSwapViewAction::getDuration() const { return SLIDE_TIME + MERGE_TIME; }

// The stones exchange, then meet half-way; the first is drawn on top.
void MergeSwapViewAction::execute() {
  if (!hasViews() || !_stone || !_mergeStone) return;
  factory->stonesLayer->wrapperToTop(factory->stonesLayer->getStoneWrapper(_stone.get()));
  const auto one = centreOf(*_stone), two = centreOf(*_mergeStone);
  const foundation::geom::Point middle((one.x + two.x) / 2, (one.y + two.y) / 2);
  moveStoneTwice(*_stone, two, one, middle, SLIDE_TIME);
  moveStoneTwice(*_mergeStone, one, two, middle, SLIDE_TIME);
}

}  // namespace vantrel::game::timeline::actions::view
