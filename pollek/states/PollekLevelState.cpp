/*
 * Changes the engine's level state in two places: the wiring names the title's board screen class,
 * and a lost level opens the life-loss dialog. The dialog is opened from the event that reports
 * the loss, and takes its details from there when the event carries them.
 */
#include "pollek/states/PollekLevelState.h"

#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/game/PollekLevelWiring.h"
#include "pollek/ui/field/PollekGameFieldUI.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace pollek::states {

PollekLevelState::~PollekLevelState() = default;

vantrel::LevelWiring PollekLevelState::levelWiring() const {
  game::PollekLevelWiring wiring;
  // A played level shows the title's board screen; headless runs of the
  // same wiring have none.
  wiring.gameFieldUI = inject::reflection::classOf<ui::field::PollekGameFieldUI>();
  // Returned by value as a plain LevelWiring, so what the caller receives is what that type itself
  // holds.
  return wiring;
}

void PollekLevelState::showLooseDialog(foundation::events::Event& event) {
  if (!_dialogManager) return;
  using vantrel::windows::dialogManager::dialogWindowParams::LevelLoseWindowParams;
  using vantrel::windows::dialogManager::dialogWindowParams::LooseLifeWindowParams;
  // Stays null when the event is not an M3GameEvent or carries other data; the dialog is then
  // created without the details.
  std::shared_ptr<LevelLoseWindowParams> lose;
  if (auto* game = dynamic_cast<vantrel::graphics::M3GameEvent*>(&event))
    lose = std::dynamic_pointer_cast<LevelLoseWindowParams>(game->data().asObject());
  _dialogManager->createWindow(LOOSE_LIFE_DIALOG, std::make_shared<LooseLifeWindowParams>(getLifeLoseDialogName(), lose));
}

INJECT_CLASS(PollekLevelState, "com.tramlo.pollek.states.PollekLevelState", "com.tramlo.vantrel.state.ExtendedLevelState",
             nullptr)
    .ctor<>();

}  // namespace pollek::states
