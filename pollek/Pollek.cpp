/*
 * Supplies what the title adds to the engine's application start: the game code, a factory for the
 * preloader, the embed manager, the configuration class, the state table and the first screen.
 * startStateInternal gathers the login, platform, progress and autostart values, lets
 * chooseFirstState decide from them alone, and passes the result to the state manager. The names
 * chooseFirstState returns are the M3StatesList constants under which populateGameStates registers
 * its states, so the two must stay in step.
 */
#include "pollek/Pollek.h"

#include "inject/reflection/ClassOf.h"
#include "pollek/PollekEmbedManager.h"
#include "pollek/PollekPreloader.h"
#include "pollek/configurations/PollekConfiguration.h"
#include "pollek/states/PollekGrannyState.h"
#include "pollek/states/PollekLevelState.h"
#include "pollek/states/PollekMainMenuState.h"
#include "pollek/states/PollekMapState.h"
#include "pollek/states/PollekTutorialLevelState.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/admin/PerfomanceTestState.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/TutorialLevelState.h"

namespace pollek {

using inject::reflection::classOf;

void Pollek::setGameCode() { vantrel::PlatformInfo::setGame(GAME); }

void Pollek::registerMainClass() {
  // Hands over a factory and not an instance, so registering does not itself build the
  // application.
  vantrel::app::BasePreloader::registerMainClass(PollekPreloader::MAIN_CLASS, [] { return create<Pollek>(); });
}

vantrel::app::M3AppBase::FirstState Pollek::chooseFirstState(bool loggedIn, bool isMobile, int lastLevel,
                                                             bool autostart, int lastOpenedLocation,
                                                             const std::function<bool(int)>& locationExists) {
  // Tested first, so a mobile player without a login gets the main menu even when autostart is
  // set.
  if (!loggedIn && isMobile) return {vantrel::state::M3StatesList::MAIN_MENU, "", 0};
  if (lastLevel == 1 && autostart) return {vantrel::state::M3StatesList::LEVEL_STATE, "lvl1", 0};
  // Anything below 1 counts as 1, so the 0 passed when there is no user opens location 1. With 4
  // as the last opened location and only 1 and 2 existing, the walk goes from 4 to 3 and stops at
  // 2. Without a locationExists function it runs down to 1.
  int id = lastOpenedLocation < 1 ? 1 : lastOpenedLocation;
  // Location 1 ends the walk whether or not it exists.
  while (id > 1 && !(locationExists && locationExists(id))) --id;
  return {vantrel::state::M3StatesList::MAP_STATE, "", id};
}

// The result is dropped; the call is made so that the engine's slot is filled.
void Pollek::setupEmbedManager() { PollekEmbedManager::getInstance(); }

const inject::reflection::ClassInfo* Pollek::configuratorClass() const {
  return classOf<configurations::PollekConfiguration>();
}

void Pollek::startStateInternal() {
  vantrel::social::ISocialApi* social = vantrel::social::SocialApi::getInstance();
  const bool loggedIn = social && social->isLoginedIn();
  auto* repository = vantrel::domain::M3Repository::getInstance();
  auto* user = repository ? repository->user() : nullptr;
  // Without a user the last level counts as 1, so autostart can still lead straight to level 1.
  const int lastLevel = user ? user->findLastLevel() : 1;
  const int lastLocation = user ? user->findLastOpenedLocation() : 0;
  const bool mobile = _repository && _repository->isMobile();
  const bool autostart = _appConfig && _appConfig->autostartLevelFromPreloader();
  const FirstState first = chooseFirstState(loggedIn, mobile, lastLevel, autostart, lastLocation,
                                            [](int id) { return vantrel::location::LocationManager::isLocationExist(id); });
  auto data = std::make_shared<vantrel::state::GameStateData>();
  // Only the level branch fills in a level. It is selected before the state request below, so the
  // repository already holds it when the state is asked for.
  if (!first.level.empty() && repository) repository->selectedLevel(first.level);
  // The other branches return 0 as their location, which is no location to look up.
  if (first.state == vantrel::state::M3StatesList::MAP_STATE)
    data->location = vantrel::location::LocationManager::getLocationById(first.location);
  _stateManager->manualStateRequest(first.state, data);
}

void Pollek::populateGameStates() {
  // States are registered as class handles, each under the name later used to request it.
  _stateManager->addState(classOf<states::PollekMapState>(), vantrel::state::M3StatesList::MAP_STATE);
  _stateManager->addState(classOf<states::PollekLevelState>(), vantrel::state::M3StatesList::LEVEL_STATE);
  _stateManager->addState(classOf<states::PollekMainMenuState>(), vantrel::state::M3StatesList::MAIN_MENU);
  _stateManager->addState(classOf<states::PollekGrannyState>(), states::PollekGrannyState::NAME);
  // The room ends where the map would go after a completed location.
  states::PollekGrannyState::openNextMapHandler = &states::PollekMapState::openNextMap;
  _stateManager->addState(classOf<vantrel::admin::PerfomanceTestState>(), vantrel::state::M3StatesList::PERFOMANCE_TEST);
}

void Pollek::populateTutorialStates() {
  // Uses the engine's own tutorial state name, so a request by that name reaches the title's
  // class.
  _stateManager->addState(classOf<states::PollekTutorialLevelState>(),
                          vantrel::tutorial::TutorialLevelState::STATE_NAME);
}

}  // namespace pollek
