/*
 * Has the stone layer explode the view of one stone, and does nothing on a board without views or
 * without a stone. The action shares ownership of the stone, so it still exists when the action
 * runs.
 */
#include "vantrel/game/timeline/actions/view/ExplodeStoneViewAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/data/ChestExplostionData.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

ExplodeStoneViewAction::ExplodeStoneViewAction(std::shared_ptr<GameStone> stone) : _stone(std::move(stone)) {}
ExplodeStoneViewAction::~ExplodeStoneViewAction() = default;

// The stone's view plays its explosion at once, whatever its level.
void ExplodeStoneViewAction::execute() {
  if (!factory || !factory->stonesLayer || !factory->stonesLayer->hasViews() || !_stone) return;
  factory->stonesLayer->explodeStone(_stone, false);
}

}  // namespace vantrel::game::timeline::actions::view
