/*
 * Redraws the two swapped stones and strips the booster mark from their views. Each stone is
 * handled alone, so a missing stone or view does not keep the other from being cleaned up.
 */
#include "vantrel/game/timeline/actions/view/BonusSwapViewAction.h"

#include <utility>

#include "vantrel/game/GameStone.h"
#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/game/timeline/actions/BonusSwapAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/graphics/StoneWrapper.h"
#include "vantrel/graphics/layers/StoneLayer.h"

namespace vantrel::game::timeline::actions::view {

BonusSwapViewAction::BonusSwapViewAction(std::shared_ptr<GameStone> stone1, std::shared_ptr<GameStone> stone2)
    : _stone1(std::move(stone1)), _stone2(std::move(stone2)) {}
BonusSwapViewAction::~BonusSwapViewAction() = default;

void BonusSwapViewAction::execute() {
  if (!factory) return;
  for (const auto& stone : {_stone1, _stone2}) {
    if (!stone) continue;
    if (factory->fieldWrapper) factory->fieldWrapper->updateStone(stone.get());
    graphics::layers::StoneLayer* layer = factory->stonesLayer;
    // Looked up after updateStone, so the mark is sought on whichever view the stone has once it
    // is redrawn.
    graphics::StoneWrapper* view = layer ? layer->getStoneWrapper(stone.get()) : nullptr;
    if (!view) continue;
    if (auto* mark = view->getChildByName(BonusSwapAction::BOOSTER_MARK_NAME)) {
      view->removeChild(mark, true);
      // Only a view that carried the mark is sent back; one without it stays in the sub-layer it
      // is in.
      layer->wrapperToDefault(view);
    }
  }
}

}  // namespace vantrel::game::timeline::actions::view
