/*
 * Picks the loading view for a switch by testing cases in order and returning at the first match:
 * no old state, then map to level or back away from bonus locations, then the granny room to a map
 * with a transport transition, and the plain clouds for the rest. The shared curtain is given its
 * sound manager before either clouds view is made, and only while no curtain exists yet.
 */
#include "pollek/states/PollekStateManager.h"

#include "display/display/DisplayObjectContainer.h"
#include "foundation/errors/Error.h"
#include "inject/Injector.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "pollek/states/loadViews/PollekCloudsAnimation.h"
#include "pollek/states/loadViews/PollekCloudsLoadView.h"
#include "pollek/states/loadViews/PollekCloudsTransitionLoadView.h"
#include "pollek/states/loadViews/PollekMap2LevelLoadView.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/MapState.h"
#include "vantrel/state/loadViews/FirstLoadView.h"

namespace pollek::states {

using vantrel::state::GameState;
using vantrel::state::LevelState;
using vantrel::state::MapState;

std::string PollekStateManager::getDefaultStateName() const { return vantrel::state::M3StatesList::MAIN_MENU; }

bool PollekStateManager::isGrannyState(const GameState* state) {
  return state && state->stateName() == vantrel::state::M3StatesList::GRANNY_STATE;
}

std::shared_ptr<vantrel::state::loadViews::ILoadView> PollekStateManager::createLoadingViewInternal(
    const std::shared_ptr<GameState>& oldState, const std::shared_ptr<GameState>& newState) {
  // Both containers go back to y 0 before any choice, so whichever view is returned starts from
  // the same height.
  if (newState && newState->container()) newState->container()->y(0);
  if (oldState && oldState->container()) oldState->container()->y(0);
  if (!oldState) return std::make_shared<vantrel::state::loadViews::FirstLoadView>();

  // From here the old state is known to exist. A null new state just fails its casts and ends at
  // the plain clouds.
  auto* oldMap = dynamic_cast<MapState*>(oldState.get());
  auto* newMap = dynamic_cast<MapState*>(newState.get());
  const bool oldLevel = dynamic_cast<LevelState*>(oldState.get()) != nullptr;
  const bool newLevel = dynamic_cast<LevelState*>(newState.get()) != nullptr;
  // The old map decides when both states are maps. Leaving a level for a bonus map also gives
  // true, so that switch gets the clouds and not the slide.
  const bool bonus = oldMap ? oldMap->isBonus() : newMap ? newMap->isBonus() : false;

  // The slide needs both states; the first switch never comes here.
  if (!bonus && ((oldLevel && newMap) || (oldMap && newLevel)))
    return std::make_shared<loadViews::PollekMap2LevelLoadView>();

  // The curtain plays its sound through the game's sound manager.
  if (!vantrel::state::loadViews::BaseStateLoadViewAnimation::instance() && _injector &&
      _injector->hasMapping(inject::reflection::classOf<vantrel::sound::SoundManager>()))
    loadViews::PollekCloudsAnimation::getInstance()->soundManager(
        _injector->getInstance<vantrel::sound::SoundManager>());

  if (isGrannyState(oldState.get()) && newMap) {
    const auto location = newMap->location();
    const vantrel::domain::Transition* transition = location ? location->transition() : nullptr;
    if (transition && transition->isTransport) {
      const auto& data = oldState->data();
      const auto& speak = data ? data->speakData : nullptr;
      // Speak data for the very location being entered rules out the transition view: with both at
      // 7 the new map gets scheduleComingSoon and the plain clouds follow, while 6 against 7, or
      // no speak data, returns the transition view.
      if (!speak || speak->location != location->location)
        return std::make_shared<loadViews::PollekCloudsTransitionLoadView>(transition);
      newMap->scheduleComingSoon();
    }
  }
  return std::make_shared<loadViews::PollekCloudsLoadView>();
}

INJECT_CLASS(PollekStateManager, "com.tramlo.pollek.states.PollekStateManager", "com.tramlo.vantrel.state.M3StateManager",
             nullptr)
    .ctor<>();

}  // namespace pollek::states
