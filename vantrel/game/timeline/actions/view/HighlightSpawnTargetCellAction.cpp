/*
 * Hands each stone to the effects layer, which marks its target cell; null entries are skipped,
 * and without an effects layer nothing happens. The action's own list keeps the stones alive until
 * it is destroyed.
 */
#include "vantrel/game/timeline/actions/view/HighlightSpawnTargetCellAction.h"

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/EffectsLayer.h"

namespace vantrel::game::timeline::actions::view {

HighlightSpawnTargetCellAction::HighlightSpawnTargetCellAction(StoneList stones) : _stones(std::move(stones)) {}
HighlightSpawnTargetCellAction::~HighlightSpawnTargetCellAction() = default;

void HighlightSpawnTargetCellAction::execute() {
  if (!factory || !factory->effects) return;
  for (const auto& stone : _stones)
    if (stone) factory->effects->highlightSpawnTargetCell(*stone);
}

}  // namespace vantrel::game::timeline::actions::view
