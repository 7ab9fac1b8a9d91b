/*
 * Gives a state its default behaviour, which subclasses override where they need more. Showing and
 * hiding finish at once by dispatching their completion events, the common load tasks are queued
 * in a fixed order, and initialize sets the flag that stop clears. The name and the bounds have no
 * default and throw, so a concrete state must supply both. The dialog and sound managers come from
 * the injector and are not there yet in a constructor.
 */
#include "vantrel/state/GameState.h"

#include "display/game/Delayed.h"
#include "foundation/errors/IllegalOperationError.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "foundation/Cc.h"
#include "vantrel/Ticker.h"
#include "vantrel/app/Repository.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/StateDO.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/loadTasks/LoadAdditionalData.h"
#include "vantrel/state/loadTasks/LoadLanguage.h"
#include "vantrel/state/loadTasks/LoadLockStateAssets.h"
#include "vantrel/state/loadTasks/LoadScenario.h"
#include "vantrel/state/loadTasks/LoadServerData.h"
#include "vantrel/state/loadTasks/LoadStaticData.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::state {

namespace {
// Free, so that it runs even when the state that asked for it is gone.
void resetFrameCounter() {
  if (FPSCounter* counter = FPSCounter::getInstance()) counter->reset();
}
}  // namespace

GameState::GameState() = default;
GameState::~GameState() = default;

// Compares names, not objects: a level replayed as a new state of the same name gives false, a
// level left for the map gives true. Without an old state there is nothing to animate from.
bool GameState::getAnimation(GameState* oldState) {
  if (!oldState) return false;
  return oldState->stateName() != stateName();
}

// getAnimation and createStateDO both call this, so a subclass without its own name fails in
// either of them.
std::string GameState::stateName() const { throw foundation::errors::IllegalOperationError("Abstract Method"); }

foundation::geom::Rectangle GameState::stateBounds() const {
  throw foundation::errors::IllegalOperationError("Abstract Method");
}

void GameState::initialize() { _initialized = true; }

// LevelState replaces this list instead of extending it, so a task added here does not reach the
// levels.
void GameState::createLoadTasks(UltimateStateLoader& loader) {
  using namespace loadTasks;
  loader.createTask(inject::reflection::classOf<LoadLanguage>());
  loader.createTask(inject::reflection::classOf<LoadScenario>());
  loader.createTask(inject::reflection::classOf<LoadAdditionalData>());
  loader.createTask(inject::reflection::classOf<LoadServerData>());
  loader.createTask(inject::reflection::classOf<LoadLockStateAssets>());
  loader.createTask(inject::reflection::classOf<LoadStaticData>());
}

std::shared_ptr<loader::CoreResourceLoader> GameState::load() { return nullptr; }

// The reset waits two seconds. The callback is not bound to the state, so stop has nothing to
// cancel; an override must call this version to keep the reset.
void GameState::start() { game::Delayed::call0(2, game::Delayed::Callback0(&resetFrameCounter)); }

// The event goes out before show returns, so a listener has to be attached before the call. An
// override that animates has to dispatch the event itself when it is done; hide works the same
// way.
void GameState::show() {
  foundation::events::Event event(SHOW_COMPLETE);
  dispatchEvent(event);
}

void GameState::hide() {
  foundation::events::Event event(HIDE_COMPLETE);
  dispatchEvent(event);
}

std::shared_ptr<StateDO> GameState::createStateDO() { return std::make_shared<StateDO>(stateName(), _stateData); }

// True means that the request was dispatched, not that the switch took place. With no repository,
// no manager or no earlier state it logs a warning and dispatches nothing.
bool GameState::requestLastState() {
  app::Repository* repository = app::Repository::getInstance();
  StateManager* manager = repository ? repository->stateManager() : nullptr;
  if (!manager || !manager->hasLastState()) {
    Cc::warnch(debugChannelName(), "no last state to return to");
    return false;
  }
  StateEvent request(StateEvent::REQUEST_LAST_STATE);
  dispatchEvent(request);
  return true;
}

// Cuts the class name after its last dot: "a.b.LevelState" becomes "LevelState", and a name
// without a dot is used whole. An empty field marks the name as not worked out yet. The reference
// returned points into the state and ends with it.
const std::string& GameState::debugChannelName() const {
  if (_debugChannelName.empty()) {
    const std::string name = className();
    const auto dot = name.rfind('.');
    _debugChannelName = dot == std::string::npos ? name : name.substr(dot + 1);
  }
  return _debugChannelName;
}

// The metadata says what is injected and the calls below it bind the names to members, so a new
// injected field needs an entry in both. postConstruct is bound through a virtual method, so a
// subclass's override is the one that runs.
INJECT_CLASS(GameState, "com.tramlo.vantrel.state.GameState", "foundation.events.EventDispatcher",
             R"({"vars":[{"name":"_dialogManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"},)"
             R"({"name":"_soundManager","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.sound.SoundManager"}],)"
             R"("methods":[{"name":"postConstruct","metadata":[{"name":"PC","value":[]}]}]})")
    .field("_dialogManager", &GameState::_dialogManager)
    .field("_soundManager", &GameState::_soundManager)
    .method("postConstruct", &GameState::postConstruct);

}  // namespace vantrel::state
