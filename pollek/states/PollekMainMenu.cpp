/*
 * Fills the menu's landscape and portrait templates from the UI library and decides where the play
 * button leads. setTemplates has to run before the template getters have anything to return. Play
 * reads the user's progress and asks the state manager for either the granny room or a map.
 */
#include "pollek/states/PollekMainMenu.h"

#include <string>

#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/loader/CoreLoaderBase.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/UITemplateManager.h"
#include "vantrel/ui/constructor/TemplateData.h"

namespace pollek::states {

void PollekMainMenu::dispose() { MainMenuLumen::dispose(); }

std::shared_ptr<vantrel::ui::constructor::TemplateData> PollekMainMenu::getTemplateSocialLandscape() {
  return _templateLandscape;
}

std::shared_ptr<vantrel::ui::constructor::TemplateData> PollekMainMenu::getTemplateSocialPortrait() {
  return _templatePortrait;
}

void PollekMainMenu::setTemplates() {
  auto* templates = vantrel::ui::UITemplateManager::getInstance();
  const std::string lib = vantrel::loader::CoreLoaderBase::UI;
  // The library and each template are optional. One that is missing leaves its member unchanged,
  // which is null if it was never set.
  if (!templates || !templates->hasLib(lib)) return;
  if (templates->hasTemplateJson(lib, TEMPLATE_LANDSCAPE))
    _templateLandscape = templates->getTemplateData(lib, TEMPLATE_LANDSCAPE);
  if (templates->hasTemplateJson(lib, TEMPLATE_PORTRAIT))
    _templatePortrait = templates->getTemplateData(lib, TEMPLATE_PORTRAIT);
}

void PollekMainMenu::onPlayClick() {
  auto* app = vantrel::app::Repository::getInstance();
  vantrel::state::StateManager* states = app ? app->stateManager() : nullptr;
  auto* repository = vantrel::domain::M3Repository::getInstance();
  vantrel::domain::M3User* user = repository ? repository->user() : nullptr;
  if (!states || !user) return;
  // app needs no check of its own, since states is non-null only when app is. The room is
  // requested without state data, which PollekGrannyState takes as the opening comic.
  if (user->findLastLevel() == 1 && app->isMobile()) {
    states->manualStateRequest(vantrel::state::M3StatesList::GRANNY_STATE);
    return;
  }
  int location = user->findLastOpenedLocation();
  // Brings the number up to at least 1, then walks down to an existing location: 4 with 4 missing
  // and 3 present gives 3.
  if (location < 1) location = 1;
  while (location > 1 && !vantrel::location::LocationManager::isLocationExist(location)) --location;
  auto data = std::make_shared<vantrel::state::GameStateData>();
  data->location = vantrel::location::LocationManager::getLocationById(location);
  states->manualStateRequest(vantrel::state::M3StatesList::MAP_STATE, data);
}

INJECT_CLASS(PollekMainMenu, "com.tramlo.pollek.states.PollekMainMenu", "com.tramlo.vantrel.ui.mainMenu.MainMenuLumen",
             nullptr)
    .ctor<>();

}  // namespace pollek::states
