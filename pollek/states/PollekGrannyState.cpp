/*
 * Plays a scene in a mode chosen by the state data: none at all gives the opening comic, data with
 * speech gives the dialogue room, and data without speech goes straight on to the next map. load
 * requests what the mode needs, initialize builds the stage and its UI, and stop takes both down.
 * A scene ends through finishPlay or onSkip; they share _finished, so the first one to run tracks
 * its event and leaves, and the other does nothing.
 */
#include "pollek/states/PollekGrannyState.h"

#include "display/display/BaseLayer.h"
#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/grannyRoom/CategoryComix.h"
#include "pollek/grannyRoom/GrannyStageContainer.h"
#include "pollek/grannyRoom/GrannyStageUI.h"
#include "pollek/loader/PollekCoreLoader.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateManager.h"

namespace pollek::states {

INJECT_CLASS(PollekGrannyState, "com.tramlo.pollek.states.PollekGrannyState", "com.tramlo.vantrel.state.GameState",
             // Optional: a configuration that binds only the loader's base leaves it to
             // the running instance.
             R"({"vars":[{"name":"_coreLoader","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.loader.CoreLoader"}]})")
    .ctor<>()
    .field("_coreLoader", &PollekGrannyState::_coreLoader);

using grannyRoom::CategoryComix;

PollekGrannyState::PollekGrannyState() = default;
PollekGrannyState::~PollekGrannyState() = default;

// Excludes the other two checks: both of them need state data to be true.
bool PollekGrannyState::isStartComix() const { return _stateData == nullptr; }

// Speech for location 0 selects the ten-level stage in initUI; another location gets the plain
// one.
bool PollekGrannyState::isTenLevel() const {
  return _stateData && _stateData->speakData && _stateData->speakData->location == 0;
}

bool PollekGrannyState::hasNoScene() const { return _stateData && !_stateData->speakData; }

std::string PollekGrannyState::getTrackerName() const {
  if (isStartComix()) return "firstComix";
  // Data without speech counts as location 0, so it is tracked under the same name,
  // "fromLocation0", as speech for location 0.
  const int location = _stateData->speakData ? _stateData->speakData->location : 0;
  return "fromLocation" + std::to_string(location);
}

lumen::display::DisplayObjectContainer* PollekGrannyState::container() const {
  auto* layers = vantrel::app::M3ApplicationLayers::getInstance();
  return layers ? layers->mapLayer.get() : nullptr;
}

void PollekGrannyState::initilizeLoad() {
  GameState::initilizeLoad();
  CategoryComix::trackComixInit(getTrackerName());
}

// An injected loader wins over the running instance. A core loader of another type still hands
// back its resource loader, with an error logged and no room resources requested; null comes back
// when there is no loader at all.
std::shared_ptr<vantrel::loader::CoreResourceLoader> PollekGrannyState::load() {
  vantrel::loader::CoreLoader* core = _coreLoader ? _coreLoader.get() : vantrel::loader::CoreLoader::getInstance();
  if (!core || !core->loader()) return nullptr;
  auto resourceLoader = core->loader()->sharedFromThis<vantrel::loader::CoreResourceLoader>();
  auto* title = dynamic_cast<loader::PollekCoreLoader*>(core);
  if (!title) {
    Cc::errorch("GrannyRoom", "The core loader is not the title's: the room is not loaded");
    return resourceLoader;
  }
  title->loadGrannyStateResources();
  // The dish list lives in the speech data, so both modes without speech have to return before the
  // loop reads it.
  if (isStartComix() || hasNoScene()) return resourceLoader;
  for (const auto& dish : _stateData->speakData->dishs) title->loadDishIcons(dish);
  return resourceLoader;
}

void PollekGrannyState::lockStateAssets() { vantrel::loader::AssetManager::lockAsset(BUNDLE); }

void PollekGrannyState::unlockStateAssets() { vantrel::loader::AssetManager::unlockAsset(BUNDLE); }

void PollekGrannyState::initialize() {
  GameState::initialize();
  CategoryComix::trackComixLoaded(getTrackerName());
  // Cleared on each start, or a state run a second time would ignore both finishPlay and onSkip.
  _finished = false;
  if (hasNoScene()) {
    // The room needs speech for its dialogue; without it there is nothing to show.
    Cc::warnch("GrannyRoom", "No speech data for the room: going on to the map");
    // Called directly and not through finishPlay, so no finish event is tracked for a scene that
    // never played.
    openNextMap();
    _finished = true;
    return;
  }
  initUI();
}

void PollekGrannyState::initUI() {
  using namespace grannyRoom;
  if (isStartComix()) {
    auto ui = std::make_shared<GrannyStageComixUI>();
    auto stage = std::make_shared<GrannyComixStageContainer>(this, ui);
    // Both members are set before init because the stage is given this state, and onSkip reads the
    // play progress from _grannyContainer.
    _grannyUI = ui;
    _grannyContainer = stage;
    stage->init();
  } else {
    auto speakData = _stateData->speakData;
    auto ui = std::make_shared<GrannyStageUI>(speakData);
    std::shared_ptr<GrannyStageContainer> stage =
        isTenLevel() ? std::make_shared<GrannyStageTenLevelContainer>(this, speakData, ui)
                     : std::make_shared<GrannyStageContainer>(this, speakData, ui);
    _grannyUI = ui;
    _grannyContainer = stage;
    stage->init();
  }
  if (auto* parent = container()) {
    // The UI is added after the stage, so it is drawn above it.
    parent->addChild(_grannyContainer);
    parent->addChild(_grannyUI);
  }
  // The callback holds a plain this pointer, so the UI must not call it once the state is
  // destroyed.
  if (_grannyUI) _grannyUI->initialise([this] { onSkip(); });
}

void PollekGrannyState::finishPlay() {
  if (_finished) return;
  CategoryComix::trackComixFinish(getTrackerName());
  // Set before leaving, so a skip that arrives while the next state is being requested is ignored.
  _finished = true;
  openNextMap();
}

void PollekGrannyState::onSkip() {
  if (_finished) return;
  // With no stage the scene is reported as fully played, 1.0.
  const float progress = _grannyContainer ? _grannyContainer->getPlayProgress() : 1.0f;
  CategoryComix::trackComixSkip(getTrackerName(), progress);
  _finished = true;
  openNextMap();
}

// A connected handler replaces everything below it. Otherwise a user whose last level is 1 goes to
// that level, and others go to the map of their last opened location. Without a user or a state
// manager nothing is requested.
void PollekGrannyState::openNextMap() {
  if (openNextMapHandler) {
    openNextMapHandler();
    return;
  }
  auto* repository = vantrel::domain::M3Repository::getInstance();
  vantrel::domain::M3User* user = repository ? repository->user() : nullptr;
  auto* app = vantrel::app::Repository::getInstance();
  vantrel::state::StateManager* states = app ? app->stateManager() : nullptr;
  if (!user || !states) return;
  if (user->findLastLevel() == 1) {
    repository->selectedLevel("lvl1");
    states->manualStateRequest(vantrel::state::M3StatesList::LEVEL_STATE,
                               std::make_shared<vantrel::state::GameStateData>());
    return;
  }
  int location = user->findLastOpenedLocation();
  // Values below 1 become 1, then the loop steps down to a location that exists: from 7, with 7
  // and 6 missing, it stops at 5. Location 1 ends the search even if it does not exist.
  if (location < 1) location = 1;
  while (!vantrel::location::LocationManager::isLocationExist(location) && location > 1) --location;
  auto data = std::make_shared<vantrel::state::GameStateData>();
  data->location = vantrel::location::LocationManager::getLocationById(location);
  states->manualStateRequest(vantrel::state::M3StatesList::MAP_STATE, data);
}

void PollekGrannyState::stop() {
  GameState::stop();
  if (_grannyContainer) {
    // Each object leaves its parent before it is disposed, and the cleared member lets a second
    // stop pass over it.
    if (auto* parent = _grannyContainer->parent()) parent->removeChild(_grannyContainer.get());
    _grannyContainer->dispose();
    _grannyContainer.reset();
  }
  if (_grannyUI) {
    if (auto* parent = _grannyUI->parent()) parent->removeChild(_grannyUI.get());
    _grannyUI->dispose();
    _grannyUI.reset();
  }
}

}  // namespace pollek::states
