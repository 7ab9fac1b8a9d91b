/*
 * Switches the booster buttons on or off through the boosters panel of the factory's board screen,
 * which is looked up afresh for each call.
 */
#include "vantrel/game/timeline/actions/view/BoosterButtons.h"

#include "vantrel/game/timeline/ActionsFactory.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"

namespace vantrel::game::timeline::actions::view {

namespace {
// Null if the factory, screen or panel is missing, which turns both functions below into no-ops,
// so view actions can call them without checks.
ui::field::interfaces::IBoostersPanel* panelOf(const ActionsFactory* factory) {
  return factory && factory->gameFieldUI ? factory->gameFieldUI->boostersPanel() : nullptr;
}
}  // namespace

void enableBoosterButtons(const ActionsFactory* factory) {
  if (auto* panel = panelOf(factory)) panel->enableButtons();
}

void disableBoosterButtons(const ActionsFactory* factory) {
  if (auto* panel = panelOf(factory)) panel->disableButtons();
}

}  // namespace vantrel::game::timeline::actions::view
