#include "pollek/states/PollekLevelState.h"

#include "foundation/events/Event.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/game/PollekLevelWiring.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace pollek::states {

PollekLevelState::~PollekLevelState() = default;

vantrel::LevelWiring PollekLevelState::levelWiring() const { return game::PollekLevelWiring(); }

void PollekLevelState::showLooseDialog(foundation::events::Event& event) {
  if (!_dialogManager) return;
  using vantrel::windows::dialogManager::dialogWindowParams::LevelLoseWindowParams;
  using vantrel::windows::dialogManager::dialogWindowParams::LooseLifeWindowParams;
  std::shared_ptr<LevelLoseWindowParams> lose;
  if (auto* game = dynamic_cast<vantrel::graphics::M3GameEvent*>(&event))
    lose = std::dynamic_pointer_cast<LevelLoseWindowParams>(game->data().asObject());
  _dialogManager->createWindow(LOOSE_LIFE_DIALOG, std::make_shared<LooseLifeWindowParams>(getLifeLoseDialogName(), lose));
}

INJECT_CLASS(PollekLevelState, "com.tramlo.pollek.states.PollekLevelState", "com.tramlo.vantrel.state.ExtendedLevelState",
             nullptr)
    .ctor<>();

}  // namespace pollek::states
