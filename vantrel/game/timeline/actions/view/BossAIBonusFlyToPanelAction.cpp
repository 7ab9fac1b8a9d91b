/*
 * Sends a combo point from a board cell to one side's counter. execute finds the counter's point,
 * plays the sound and starts the flight; the flight's callback runs onComplete, which plays that
 * side's panel animation.
 */
#include "vantrel/game/timeline/actions/view/BossAIBonusFlyToPanelAction.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/graphics/layers/CellsLayer.h"
#include "vantrel/graphics/layers/EffectsLayer.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IOpponentPanels.h"

namespace vantrel::game::timeline::actions::view {

BossAIBonusFlyToPanelAction::BossAIBonusFlyToPanelAction(int posX, int posY, bool userMarch)
    : _posX(posX), _posY(posY), _userMarch(userMarch) {}
BossAIBonusFlyToPanelAction::~BossAIBonusFlyToPanelAction() = default;

void BossAIBonusFlyToPanelAction::execute() {
  if (!factory || !factory->gameFieldUI) return;
  ui::field::interfaces::IComboPointPanel* panel = factory->gameFieldUI->comboPoint();
  if (!panel) return;
  const auto target = _userMarch ? panel->getProtagonistPoint() : panel->getAntagonistPoint();
  if (!target) return;
  playSound("cake_throw");
  // Cells are 64 units wide and their centre lies 32 in: cell (2, 3) gives (160, 224).
  const foundation::geom::Point centre(static_cast<float>(_posX * 64 + 32), static_cast<float>(_posY * 64 + 32));
  const foundation::geom::Point start = factory->cellsLayer ? factory->cellsLayer->localToGlobal(centre) : centre;
  // The callback holds this pointer, so the action stays alive for the flight even if the timeline
  // has already let it go.
  auto self = sharedFromThis<BossAIBonusFlyToPanelAction>();
  // Without the effects layer the point lands at once. The effects layer
  // drops the callback of a flight still on its way when the level ends.
  if (!factory->effects) {
    onComplete();
    return;
  }
  factory->effects->createComboPointTween(start, *target, [self](const foundation::Value&) { self->onComplete(); });
}

void BossAIBonusFlyToPanelAction::onComplete() {
  // Looked up again instead of kept from execute, since the screen or panel may have changed while
  // the point was flying.
  if (!factory || !factory->gameFieldUI) return;
  ui::field::interfaces::IComboPointPanel* panel = factory->gameFieldUI->comboPoint();
  if (!panel) return;
  if (_userMarch)
    panel->playProtagonistComboAnimation();
  else
    panel->playAntagonistComboAnimation();
}

}  // namespace vantrel::game::timeline::actions::view
