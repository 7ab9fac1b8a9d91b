/*
 * Carries one level from the request to the server through play to the departure for the map or
 * the next level. The "level.begin" answer or the local level pack fills _dataSources, which
 * initialize needs in order to build the level's own injector, event dispatcher, board and screen.
 * After start, events from that dispatcher drive the pause, win and lose windows, and a win is
 * sent to the server once. stop takes the parts down again, screen and board before the context
 * that made them.
 */
#include "vantrel/state/LevelState.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "display/display/DisplayObjectContainer.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/errors/Error.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "foundation/events/Listening.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "inject/reflection/ClassBuilder.h"
#include "inject/reflection/ClassOf.h"
#include "inject/reflection/ClassRegistry.h"
#include "mvc/framework/api/IContext.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/DataSources.h"
#include "vantrel/FieldBuilder.h"
#include "vantrel/FieldBuilderDO.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/booster/BoosterController.h"
#include "vantrel/LevelWiring.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/configurations/IGameConstants.h"
#include "vantrel/dataSourcesObjs/BalanceDataSource.h"
#include "vantrel/dataSourcesObjs/BalanceStonesDataSource.h"
#include "vantrel/sound/SoundManager.h"
#include "mvc/framework/impl/MvcInjector.h"
#include "vantrel/dataSourcesObjs/StarsDataSource.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/game/GameContextConfig.h"
#include "vantrel/game/GameField.h"
#include "vantrel/game/FieldTable.h"
#include "vantrel/dataSourcesObjs/FieldCellDataSource.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/game/LevelCounter.h"
#include "vantrel/game/LevelSource.h"
#include "vantrel/game/data/StarLevel.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/game/requirements/RequirementCheckers.h"
#include "vantrel/game/timeline/GameTimeline.h"
#include "vantrel/game/timeline/actions/view/DeactivateFieldAction.h"
#include "vantrel/graphics/FieldWrapper.h"
#include "vantrel/ui/field/interfaces/IBoostersPanel.h"
#include "vantrel/ui/field/interfaces/IGameFieldUI.h"
#include "vantrel/ui/field/interfaces/IRequirementsPanel.h"
#include "vantrel/ui/field/interfaces/IScorePanel.h"
#include "vantrel/graphics/M3GameEvent.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Methods.h"
#include "vantrel/net/methods/LevelMethods.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/state/loadTasks/LoadAdditionalData.h"
#include "vantrel/state/loadTasks/LoadEffectsAtlasCore.h"
#include "vantrel/state/loadTasks/LoadLanguage.h"
#include "vantrel/state/loadTasks/LoadLockStateAssets.h"
#include "vantrel/state/loadTasks/LoadScenario.h"
#include "vantrel/state/loadTasks/LoadServerData.h"
#include "vantrel/state/loadTasks/LoadShowComix.h"
#include "vantrel/state/loadTasks/LoadStaticData.h"
#include "vantrel/state/loadTasks/LoadStoneAssets.h"
#include "vantrel/state/loadTasks/PrepareFriendStoneAssets.h"
#include "vantrel/state/loadTasks/WarmUpArmaturePool.h"
#include "vantrel/state/loadTasks/WarmUpEffectPool.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/DialogWindowParams.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/game/requirements/BossSettings.h"
#include <set>

namespace vantrel::state {

using foundation::Value;
using foundation::events::Event;
using foundation::events::setListening;
using graphics::M3GameEvent;
using inject::reflection::classOf;

namespace {
// Shared by every level state: the last known bounds of a level background.
std::optional<foundation::geom::Rectangle> previousStateBounds;
// In seconds. While it runs the window is only a pending call, which disableGameLoose can still
// cancel.
constexpr float LOSE_WINDOW_DELAY = 0.5f;
}  // namespace

// After this, stateBounds answers with a 1 by 1 rectangle until a board has been built and
// measured again.
void LevelState::resetPreviousStateBounds() { previousStateBounds.reset(); }

// Gives each column a drop arrow on its usable cell with the smallest posY, for levels that bring
// no arrows of their own. If column 3 has an unused cell at posY 0 and usable ones at 1 and 2, the
// arrow goes to posY 1. A column without a usable cell gets none.
void LevelState::addDropArrows(DataSources& level) {
  const auto& cells = level.levelData();
  if (!cells) return;
  std::map<int, dataSourcesObjs::FieldCellDataSource*> top;
  for (const auto& cell : *cells) {
    if (!cell || !cell->cfg.isMap()) continue;
    // One arrow anywhere means that the level sets its own, and the whole pass is given up.
    // Nothing has been written by then, because the marks are set only after the full scan, so no
    // level ends up half marked.
    if (cell->cfg.has(game::FieldTable::DROP_ARROW)) return;
    if (cell->cfg["unused"].toBool() || cell->cfg["isNull"].toInt() == 1) continue;
    auto& best = top[cell->posX];
    if (!best || cell->posY < best->posY) best = cell.get();
  }
  for (auto& [column, cell] : top) cell->cfg.asMap().set(game::FieldTable::DROP_ARROW, Value(std::string("1")));
}

// Server time in milliseconds, or 0 when there is no repository or clock.
double LevelState::nowMs() {
  auto* repository = app::Repository::getInstance();
  auto* time = repository ? repository->timeUtil() : nullptr;
  return time ? time->serverTimeMs() : 0;
}

// Null before the level's injector exists or when it maps no checker; the windows are then handed
// a null checker.
std::shared_ptr<game::fuuu::FuuuChecker> LevelState::fuuuChecker() const {
  if (!_gameInjector || !_gameInjector->hasMapping(classOf<game::fuuu::FuuuChecker>())) return nullptr;
  return _gameInjector->getInstance<game::fuuu::FuuuChecker>();
}

// The goals in level order, typed as plain objects for the window parameters. Null entries are
// passed on, unlike in updateRequirements, which drops them.
std::vector<std::shared_ptr<foundation::Object>> LevelState::goalRefs() const {
  std::vector<std::shared_ptr<foundation::Object>> goals;
  if (_dataSources)
    for (const auto& goal : _dataSources->requirements()) goals.push_back(goal);
  return goals;
}

LevelState::LevelState() = default;

// For a level whose injector already exists. Running initField afterwards would replace that
// injector with the one of a new level context.
LevelState::LevelState(std::int32_t level, std::shared_ptr<inject::Injector> injector) : LevelState() {
  _level = level;
  _gameInjector = std::move(injector);
}

LevelState::~LevelState() {
  // A state dropped without stop (a load given up) still lets go of its
  // listeners and its level.
  disableGameLoose();
  if (_loaderListening)
    if (auto* loader = loader::CoreLoaderBase::getInstance() ? loader::CoreLoaderBase::getInstance()->loader() : nullptr)
      setListening(loader, Event::COMPLETE, false, this, &LevelState::onLoaderComplete);
  // stop resets _gameConfig, so after a regular stop this block is skipped and nothing is disposed
  // twice. Calls made here reach LevelState's versions even where a subclass overrides them,
  // because the derived part is already gone.
  if (_gameConfig) {
    // An exception that left the destructor would end the program, so a failing teardown is
    // swallowed and the context is released regardless.
    try {
      clearUI();
      clearGameField();
      _gameConfig->dispose();
    } catch (...) {
    }
    _gameConfig.reset();
  }
}

std::string LevelState::stateName() const { throw foundation::errors::Error("Abstract Method"); }

inject::Injector* LevelState::injector() const { return _gameInjector.get(); }

// While a board exists its background is measured and remembered for all level states. A level
// still loading has no board and answers with the last measured bounds; the very first one gets 1
// by 1, which at least has a width and height other than zero.
foundation::geom::Rectangle LevelState::stateBounds() const {
  if (_fieldWrapper) {
    previousStateBounds = _fieldWrapper->backBounds();
    return *previousStateBounds;
  }
  if (previousStateBounds) return *previousStateBounds;
  return foundation::geom::Rectangle(0, 0, 1, 1);
}

// Null while the layers are not set up; createFacade then leaves the board unattached.
lumen::display::DisplayObjectContainer* LevelState::container() const {
  auto* layers = app::M3ApplicationLayers::getInstance();
  return layers && layers->fieldLayer ? layers->fieldLayer.get() : nullptr;
}

void LevelState::active(bool value) { GameState::active(value); }

bool LevelState::onEscapeButtonClicked() { return false; }

// ------------------------------------------------------------------ loading

void LevelState::createLoadTasks(UltimateStateLoader& loader) {
  using namespace loadTasks;
  // The full list for a level; the one in GameState is not called. Locking assets comes after the
  // server data, because lockStateAssets takes its names from the level that the data brings. The
  // effects atlas and the stone assets are queued ahead of the pools to be warmed up.
  loader.createTask(classOf<LoadLanguage>());
  loader.createTask(classOf<LoadScenario>());
  loader.createTask(classOf<LoadAdditionalData>());
  loader.createTask(classOf<LoadServerData>());
  loader.createTask(classOf<LoadShowComix>());
  loader.createTask(classOf<LoadLockStateAssets>());
  loader.createTask(classOf<LoadStaticData>());
  loader.createTask(classOf<LoadEffectsAtlasCore>());
  loader.createTask(classOf<LoadStoneAssets>());
  loader.createTask(classOf<WarmUpArmaturePool>());
  loader.createTask(classOf<WarmUpEffectPool>());
  loader.createTask(classOf<PrepareFriendStoneAssets>());
}

// Without a repository the name is empty, which setLevel turns into level 0.
void LevelState::loadServerData() {
  auto* repository = domain::M3Repository::getInstance();
  setLevel(repository ? repository->selectedLevel() : std::string());
}

// Drops the first three characters and reads the number: "lvl12" gives 12. A name of three
// characters or fewer, one without digits after them, or a number too large for an int gives 0.
void LevelState::setLevel(const std::string& name) {
  Cc::logch(debugChannelName(), "set level:", name);
  _level = 0;
  if (name.size() > 3) {
    try {
      _level = static_cast<std::int32_t>(std::stoi(name.substr(3)));
    } catch (const std::exception&) {
      _level = 0;
    }
  }
  // Made before the request goes out, because levelBeginResponse parses into it without testing
  // the pointer.
  _dataSources = std::make_shared<DataSources>();
  // The location's levels are fetched first only if the manager lacks this level and both a loader
  // and a location are found. If any of these conditions fails, the request is sent at once.
  if (_levelsManager && !_levelsManager->hasLevel(_level) && coreLoader()) {
    if (auto location = location::LocationManager::getLocationFromLevel(_level, true)) {
      if (auto* loader = coreLoader()->loader()) {
        _loaderListening = true;
        // Attached before the loader starts, so that a load which completes immediately is still
        // heard.
        setListening(loader, Event::COMPLETE, true, this, &LevelState::onLoaderComplete);
        coreLoader()->loadLocationLevels(location->location);
        loader->start();
        return;
      }
    }
  }
  onLevelsLibComplete();
}

void LevelState::onLoaderComplete(Event&) { onLevelsLibComplete(); }

// Reached directly from setLevel or through the loader's completion. The listener is removed first
// because load queues the level's resources on the same loader, and their completion would
// otherwise send "level.begin" a second time.
void LevelState::onLevelsLibComplete() {
  if (_loaderListening) {
    _loaderListening = false;
    if (coreLoader() && coreLoader()->loader())
      setListening(coreLoader()->loader(), Event::COMPLETE, false, this, &LevelState::onLoaderComplete);
  }
  Cc::logch(debugChannelName(), "<< load level:", _level);
  const bool inPacks = _levelsManager && _levelsManager->hasLevel(_level);
  // The server is asked for the level text unless a mobile build already has the level in its
  // packs. A mobile build with level 12 packed sends false and later reads the text from the
  // manager; any other build sends true even then.
  const bool sendLevel = !inPacks || !ApplicationConfig::getInstance()->isMobile();
  const bool addLevel = _stateData && _stateData->addLevel;
  auto call = std::make_shared<net::methods::MethodLevelBegin>(_level, ApplicationConfig::getInstance()->testAB(),
                                                               addLevel, sendLevel);
  // The answer and both error handlers may arrive after the state is gone, so they hold a weak
  // pointer and are then ignored.
  std::weak_ptr<LevelState> self = sharedFromThis<LevelState>();
  call->setOnNetworkErrorHandlers(
      [self](const net::NodePtr& node) {
        if (auto state = self.lock()) state->onLevelBeginNetworkErrorRetry(node);
      },
      [self](const net::NodePtr& node) {
        if (auto state = self.lock()) state->onLevelBeginNetworkErrorCancel(node);
      });
  net::ApiConnector::getInstance()->call(call, [self](const net::ServerResponse& reply) {
    if (auto state = self.lock()) state->levelBeginResponse(reply);
  });
}

// Sends the same method again with its first callback, so a late answer still ends in
// levelBeginResponse.
void LevelState::onLevelBeginNetworkErrorRetry(const net::NodePtr& node) {
  if (node) net::ApiConnector::getInstance()->call(node->method(), node->callback());
}

// The click locks are released before the map is requested, or the player could arrive there
// unable to click. Clearing the handlers keeps the abandoned call from coming back to this state.
void LevelState::onLevelBeginNetworkErrorCancel(const net::NodePtr& node) {
  if (auto* layers = app::ApplicationLayers::getInstance())
    if (layers->clickBlocker) layers->clickBlocker->unlockAll();
  if (node && node->method()) node->method()->clearOnNetworkErrorHandlers();
  requestMap(true);
}

// Ends either in onLevelLoaded or in refuseLevel, so the loading screen gets an outcome in both
// cases. A reply with "error" is refused before any level text is looked at.
void LevelState::levelBeginResponse(const Value& reply) {
  Cc::logch(debugChannelName(), ">> load level: response");
  if (reply.isMap() && reply.has("error")) {
    Cc::logch(debugChannelName(), "call 'level.begin' fault:", reply["error"].toString(), "message:",
              reply["message"].toString());
    refuseLevel("call 'level.begin' fault: " + reply["error"].toString());
    return;
  }
  const Value response = reply["response"];
  std::string text;
  try {
    // Text sent by the server comes before the local pack; a "data" entry that holds no value
    // counts as not sent.
    if (response.isMap() && response.has("data") && !response["data"].isNone())
      text = response["data"].toString();
    else if (_levelsManager)
      text = _levelsManager->getLevelData(_level, true);
    // Thrown so that a level without text takes the same way out as a parse failure or an absent
    // balance block: the catch below, which refuses the level with the exception's message as the
    // reason.
    if (text.empty()) throw foundation::errors::Error("no level text for level " + std::to_string(_level));
    _dataSources->parseData(text);
    // Needs the parsed cells, and has to be done before prepareBuilderDO makes the level source
    // from them.
    addDropArrows(*_dataSources);
    if (!_dataSources->balanceData()) throw foundation::errors::Error("level " + std::to_string(_level) + " has no balance block");
  } catch (const std::exception& e) {
    // A refused file must not leave the loading screen waiting for ever.
    refuseLevel(e.what());
    return;
  }
  onLevelLoaded();
}

// levelBeginResponse gets here only after the text was parsed and a balance block was found, so
// listeners of the event may read the level.
void LevelState::onLevelLoaded() {
  Cc::logch(debugChannelName(), "level loaded");
  Event event(COMPLETE_LOAD_SERVER_DATA);
  dispatchEvent(event);
}

// The completion event is not sent for a refused level; the request for the map is what ends the
// loading. The map is requested even when there is no dialog manager to show the reason.
void LevelState::refuseLevel(const std::string& reason) {
  _refusal = reason;
  Cc::errorch(debugChannelName(), "level", _level, "refused:", reason);
  if (_dialogManager) {
    auto params = std::make_shared<windows::dialogManager::DialogWindowParams>();
    params->title = LEVEL_REFUSED_TITLE;
    params->message = reason;
    _dialogManager->createWindow("AlertDialog", params);
  }
  requestMap(true);
}

// Falls back to location 1 when the level belongs to no known one, so the result is not null.
std::shared_ptr<domain::LocationData> LevelState::levelLocation() const {
  auto location = location::LocationManager::getLocationFromLevel(_level, true);
  return location ? location : std::make_shared<domain::LocationData>(1);
}

// A level that could not be opened passes true and asks for a reload of the map; finishState
// passes false for the ordinary way back. The seed -1 is the mark for "no replay" that initField
// tests.
void LevelState::requestMap(bool reload) {
  auto data = std::make_shared<GameStateData>();
  data->showStarsHint = false;
  data->replaySeed = -1;
  data->location = levelLocation();
  StateEvent event(reload ? StateEvent::REQUEST_RELOAD_STATE : StateEvent::REQUEST_STATE, M3StatesList::MAP_STATE,
                   data);
  dispatchEvent(event);
}

// Follows whatever _dataSources points to at the moment, which unlockStateAssets relies on.
// Without a level the id is 0.
std::string LevelState::backgroundAsset() const {
  return std::string(loader::CoreLoader::PATH_BACK_LEVEL) + std::to_string(_dataSources ? _dataSources->backgroundId() : 0);
}

// The animation names of the first boss_fight goal; later ones are not looked at. Empty for other
// levels, in which case load queues no boss animations.
std::vector<std::string> LevelState::getListToLoad() {
  std::vector<std::string> names;
  if (!_dataSources) return names;
  for (const auto& goal : _dataSources->requirements())
    if (goal && goal->getType() == "boss_fight") {
      if (const auto& boss = goal->bossSettings())
        for (const auto& name : boss->animations) names.push_back(name);
      break;
    }
  return names;
}

// The new level's locks are taken before an earlier level's are released. An asset that both use,
// such as the field sounds, thus keeps at least one lock and is not unloaded between the two.
void LevelState::lockStateAssets() {
  loader::AssetManager::lockAsset(backgroundAsset());
  loader::AssetManager::lockAsset(loader::CoreLoader::SOUNDS_FIELD_CORE);
  for (const auto& name : getListToLoad()) loader::AssetManager::lockAsset(name);
  if (_dataSourcesToUnlock) unlockStateAssets();
}

// start marks a level for release and the end of this method clears the mark, so a second call
// does nothing, and neither does a call for a level that was not started.
void LevelState::unlockStateAssets() {
  if (!_dataSourcesToUnlock) return;
  Cc::logch(debugChannelName(), "LevelState :: unlockStateAssets");
  // backgroundAsset and getListToLoad read _dataSources, so the level to release takes its place
  // for the calls below and the current one is put back afterwards.
  const std::shared_ptr<DataSources> current = _dataSources;
  _dataSources = _dataSourcesToUnlock;
  loader::AssetManager::unlockAsset(backgroundAsset());
  for (const auto& name : getListToLoad()) loader::AssetManager::unlockAsset(name);
  _dataSources = current;
  // On mobile the field sounds are unloaded, but only when this was their last lock; a following
  // level that has locked them already keeps them.
  if (ApplicationConfig::getInstance()->isMobile()) {
    const bool last = loader::AssetManager::unlockAsset(loader::CoreLoader::SOUNDS_FIELD_CORE);
    if (last && coreLoader()) coreLoader()->unloadFieldSound();
  }
  _dataSourcesToUnlock.reset();
}

// Null when no loader was injected or when it is of another class, so callers test the result
// before use.
loader::CoreLoader* LevelState::coreLoader() const { return dynamic_cast<loader::CoreLoader*>(_coreLoader.get()); }

// Queues what the level needs and hands the loader over without starting it. The sounds are
// skipped when ready and the background when its texture is already held. Null means there is no
// loader to wait for.
std::shared_ptr<loader::CoreResourceLoader> LevelState::load() {
  loader::CoreLoader* core = coreLoader();
  if (!core || !core->loader()) return nullptr;
  if (!core->levelSoundReady()) core->loadFieldSound();
  if (!loader::AssetManager::getTexture(backgroundAsset()) && _dataSources)
    core->loadFieldBackground(_dataSources->backgroundId());
  const auto boss = getListToLoad();
  if (!boss.empty()) core->loadBossAnimations(boss);
  core->loadFriendsPhoto();
  return core->loader()->sharedFromThis<loader::CoreResourceLoader>();
}

// ----------------------------------------------------------------- building

void LevelState::initialize() {
  Cc::logch(debugChannelName(), "<< initialization");
  // The order below matters: initField uses the builder, initBack needs the board that initField
  // makes, and the level's UI needs its injector and counter. resize follows once all of them are
  // there.
  _fieldBuilder = std::make_unique<FieldBuilder>();
  GameState::initialize();
  initField();
  initBack();
  initLevelDependedUI();
  if (_soundManager) _soundManager->stopMusic("music", true);
  resize();
  if (_fieldWrapper) {
    _fieldWrapper->setState("playState");
    // With a preview the camera is placed at its last position and the move is announced as begun;
    // start announces it as complete.
    if (_fieldWrapper->needLevelPreview()) {
      _fieldWrapper->centerFieldOnLastCamera();
      M3GameEvent event("cameraMoveAnimationStart");
      if (_ed) _ed->dispatchEvent(event);
    }
  }
  Cc::logch(debugChannelName(), ">> initialization");
}

LevelWiring LevelState::levelWiring() const { return LevelWiring(); }

// Null without a repository, a user or a record for this level; prepareBuilderDO then uses its
// defaults.
std::shared_ptr<domain::UserLevel> LevelState::currentUserLevel() const {
  auto* repository = domain::M3Repository::getInstance();
  return repository && repository->user() ? repository->user()->findLevel(_level) : nullptr;
}

// Collects in one record what the field builder needs from the level, the player and the
// constants. It dereferences _dataSources, so a level must have been set. Without a player record
// the lose streak and completed count are 0 and the booster index is -1.
std::shared_ptr<FieldBuilderDO> LevelState::prepareBuilderDO(const domain::UserLevel* userLevel) {
  auto record = std::make_shared<FieldBuilderDO>();
  const DataSources& level = *_dataSources;
  record->levelSource = std::make_shared<game::LevelSource>(level);
  record->balanceData = level.balanceData();
  record->requirements = level.requirements();
  record->cameras = level.cameras();
  record->hornData = level.horn();
  record->ghostData = level.ghostData();
  record->inkwellData = level.inkwell();
  record->levelForAnalytics = getLevel();
  const bool reload = _stateData && _stateData->reload;
  // Needs the constants to allow it, the level to enable it and the visit not to be a reload;
  // replayState therefore always switches it off.
  record->hand = _constants && _constants->isEvilHandAllowed() && level.isEvilHandEnabled() && !reload;
  record->reload = reload;
  record->saveColor = level.saveColor();
  record->randomizeColor = level.randomizeColor();
  record->loseStreak = userLevel ? userLevel->loseStreak() : 0;
  record->indexByBoosters = userLevel ? userLevel->indexByBoosters() : -1;
  record->completedCnt = userLevel ? userLevel->completedCnt() : 0;
  // Without a manager the number decides: 100001 is a bonus level, 100000 is not.
  record->isBonus = _levelsManager ? _levelsManager->isBonusLevel(_level) : _level > 100000;
  if (const auto& balance = level.balanceData()) {
    record->allowSimplification = balance->allowSimplification;
    record->easeUnique = balance->easeUnique;
    if (const auto& stones = balance->stones) {
      record->fallingUniqueStones = stones->fallingUniqueStones;
      record->uniqueStonePercent = stones->uniqueStonePercent;
      record->fallingStart = stones->fallingStart;
    }
  }
  // The goals alone decide the boss modes, and a level with both kinds of goal sets both flags.
  // mode and the win presentation read them later.
  for (const auto& goal : level.requirements()) {
    if (!goal) continue;
    if (goal->getType() == "boss_fight") record->gameModeBossFight = true;
    if (goal->getType() == "boss_ai") record->gameModeBossAI = true;
  }
  record->gameModeHard = level.hardLevel();
  record->levelVersion = level.levelVersion();
  // The level's own boosters come first, then the start boosters of the constants; with neither
  // the list is null.
  record->boosters = level.boosters() ? level.boosters() : (_constants ? _constants->startBoosters() : nullptr);
  record->mechanicsMode(level.mechanicsMode());
  return record;
}

void LevelState::initField() {
  // Before the build: the parser, the first stones and the cameras count
  // into the statistics already.
  analytics::CategoryLevels::clear();
  // The player's record is a temporary that lives until the call returns, so prepareBuilderDO may
  // read it but must not keep the pointer.
  _builderDO = prepareBuilderDO(currentUserLevel().get());
  // The level's child context: the class the application maps, else ours.
  game::GameContextConfig::ClassRef configClass = classOf<game::GameContextConfig>();
  auto* appInjector = _context ? _context->injector().get() : nullptr;
  // The application can map another context class under this name. A mapped value that is not a
  // class description is ignored and the default stays.
  if (appInjector && appInjector->hasMapping(classOf<game::GameContextConfig>(), game::GameContextConfig::CONFIG_CLASS)) {
    Value mapped = appInjector->getInstance(classOf<game::GameContextConfig>(), game::GameContextConfig::CONFIG_CLASS);
    if (auto* type = dynamic_cast<const inject::reflection::ClassInfo*>(mapped.asObject().get())) configClass = type;
  }
  _gameConfig = std::dynamic_pointer_cast<game::GameContextConfig>(inject::reflection::ClassRegistry::createInstance(
      configClass, {Value(std::dynamic_pointer_cast<foundation::Object>(_context))}));
  if (!_gameConfig) throw foundation::errors::Error("Critical ! No level context class");
  _gameInjector = _gameConfig->injector();
  // Comes from the level's own injector; the handlers attached in listenFacade hear this
  // dispatcher.
  _ed = _gameInjector->getInstance<foundation::events::IEventDispatcher>();
  auto shared = std::dynamic_pointer_cast<foundation::events::EventDispatcher>(_ed);
  // The wiring goes first, since it may map the board screen. The test after it adds an empty
  // mapping only when there is none, and bindUI looks the screen up last.
  levelWiring().mapInto(*_gameInjector, shared);
  // A level without a board screen: its commands find no panel.
  if (!_gameInjector->hasMapping(classOf<ui::field::interfaces::IGameFieldUI>()))
    _gameInjector->map<ui::field::interfaces::IGameFieldUI>().toValue(Value());
  bindUI();
  // Mapped before the builder runs, so that what it creates through the injector can ask for the
  // level's data.
  _gameInjector->map<DataSources>().toValue(Value(std::static_pointer_cast<foundation::Object>(_dataSources)));
  if (auto* repository = domain::M3Repository::getInstance()) repository->currentLevel(_level);
  // A replay takes its seed, lose streak and booster index from the request instead of the
  // player's record. A request with seed 42 and streak 3 builds with those even if the record says
  // 0. This has to happen before create reads the record.
  if (_stateData && _stateData->replaySeed != -1) {
    _builderDO->replaySeed = _stateData->replaySeed;
    _builderDO->loseStreak = _stateData->replayLoseStreak;
    _builderDO->indexByBoosters = _stateData->replayIndexByBoosters;
  }
  _field = _fieldBuilder->create(_builderDO, _gameInjector);
  // A plain pointer to something the field owns; stop clears it before it releases the field.
  _counter = _field->getCounter().get();
  createFacade();
}

// Attaches or detaches the board's listeners as one set. Asking for the state it is already in
// does nothing, so no handler is added twice. It needs _ed, so stop must call it before letting
// the dispatcher go.
void LevelState::listenFacade(bool on) {
  if (!_ed || _facadeListening == on) return;
  _facadeListening = on;
  auto* ed = _ed.get();
  setListening(ed, M3GameEvent::LEVEL_PREVIEW_FINISH, on, this, &LevelState::onLevelPreviewFinish);
  setListening(ed, M3GameEvent::MOVE_END, on, this, &LevelState::onPlayerMoveEnd);
  setListening(ed, M3GameEvent::BONUS_CLEAN_CYCLE_END, on, this, &LevelState::onBonusCleanCycleEnd);
  setListening(ed, M3GameEvent::SHUFFLE_ANALITICS, on, this, &LevelState::onShuffle);
  setListening(ed, M3GameEvent::COMPLETE, on, this, &LevelState::onLevelComplete);
  setListening(ed, M3GameEvent::SCORES_CHANGE, on, this, &LevelState::onScoresChange);
  setListening(ed, M3GameEvent::LOSE_COMMAND_COMPLETE, on, this, &LevelState::showLooseDialog);
  // The failure listener has a flag of its own because disableGameLoose can remove it earlier than
  // the rest; without the flag it would be removed a second time here.
  if (on != _levelFailListening) {
    _levelFailListening = on;
    setListening(ed, M3GameEvent::FAIL, on, this, &LevelState::onLevelFail);
  }
}

void LevelState::createFacade() {
  _fieldWrapper = _gameInjector->getInstance<graphics::FieldWrapper>();
  _fieldWrapper->initialize();
  // Attached before the board starts, so that events sent while it starts are heard.
  listenFacade(true);
  _fieldWrapper->start();
  if (auto* parent = container()) parent->addChild(_fieldWrapper);
  // Not owned here: the pointer is good for the life of the level's injector, and stop sets it to
  // null.
  _timeline = _gameInjector->getInstance<game::timeline::GameTimeline>().get();
}

void LevelState::initBack() {
  if (_fieldWrapper) _fieldWrapper->initBack();
}

// _uiObject keeps the screen alive while _ui points to the same object's interface, so both are
// set here and cleared together in clearUI. A screen already bound is kept, which lets initField
// and initLevelDependedUI both call this.
void LevelState::bindUI() {
  if (_ui || !_gameInjector || !_gameInjector->hasMapping(classOf<ui::field::interfaces::IGameFieldUI>())) return;
  _uiObject = _gameInjector->getInstance(classOf<ui::field::interfaces::IGameFieldUI>()).asObject();
  _ui = dynamic_cast<ui::field::interfaces::IGameFieldUI*>(_uiObject.get());
}

void LevelState::initLevelDependedUI() {
  // A level built elsewhere brings its screen in its injector.
  bindUI();
  if (_ui) {
    _ui->updateGameInjection(_gameInjector.get());
    _ui->updateGameMode();
  }
  // Comes before the return for a level without a screen, since the board and the move counter
  // need the goals as well.
  if (_dataSources) updateRequirements(_dataSources->requirements(), _counter);
  if (!_ui) return;
  if (auto* goals = _ui->requirements()) goals->lvlNum(std::to_string(_level));
  // The boosters whose unlock level the player has not completed, and the next to unlock.
  if (auto* boosters = _ui->boostersPanel()) {
    auto* repository = domain::M3Repository::getInstance();
    if (repository && repository->user())
      boosters->setLockedBoosters(repository->getLockBoosters(), repository->getNextUnLockBooster().value_or(""));
    else
      boosters->setLockedBoosters({}, "");
  }
  // Inside this block a replay seed other than -1 puts the controller into its test booster; an
  // ordinary visit only hands it the panel.
  if (_gameInjector->hasMapping(classOf<booster::BoosterController>())) {
    auto controller = _gameInjector->getInstance<booster::BoosterController>();
    controller->boostersUI(_ui->boostersPanel());
    // A replay spends no booster and asks no server.
    if (_stateData && _stateData->replaySeed != -1)
      controller->testBooster(std::string(booster::BoosterController::TEST_BOOSTER));
  }
  if (auto* score = _ui->scoresPanel()) score->setMedalScores(_dataSources ? _dataSources->starsData() : nullptr);
  _ui->updateCounters();
  if (auto* goals = _ui->requirements()) goals->startAnimation();
}

void LevelState::updateRequirements(const std::vector<std::shared_ptr<game::requirements::LevelRequirement>>& goals,
                                    game::LevelCounter* counter) {
  // The goal types that the field itself tracks. Of the others, "moves" sets the move counter and
  // "scores" the score panel; the rest are skipped. With the goals stone, moves 25 and scores
  // 1000, only stone reaches the board, the counter starts at 25, and the closing log line says 1
  // of 3.
  static const std::set<std::string> boardGoals = {
      "blocker", "bonus", "bonus_bonus", "boss_ai", "boss_fight", "cell_color", "column", "fish", "flower_levels", "ice",
      "ink_element", "mark", "milk", "motion_stone", "poster", "puddle", "rune", "stone", "water"};
  Cc::logch(debugChannelName(), "<< update requirements; count:", goals.size());
  std::vector<std::shared_ptr<game::requirements::LevelRequirement>> onBoard;
  for (const auto& goal : goals) {
    if (!goal) continue;
    const std::string type = goal->getType();
    if (type.empty()) continue;
    if (boardGoals.count(type)) {
      onBoard.push_back(goal);
    } else if (type == "moves" && counter) {
      counter->setCounterValue(game::LevelCounter::HAS_MOVES, goal->getCount());
      counter->mode(game::LevelCounter::MODE_MOVES);
    } else if (type == "scores" && _ui) {
      if (auto* score = _ui->scoresPanel()) score->maxScores(goal->getCount());
    }
  }
  // Field and screen get the same filtered list, so they follow the same goals.
  if (_field) _field->setRequirements(onBoard);
  if (_ui) _ui->updateAllCounters(onBoard);
  Cc::logch(debugChannelName(), ">> update requirements; added:", onBoard.size(), "/", goals.size());
}

// ------------------------------------------------------------------ opening

void LevelState::start() {
  GameState::start();
  // Closes the camera move that initialize announced, under the same condition.
  if (_fieldWrapper && _fieldWrapper->needLevelPreview()) {
    M3GameEvent event("cameraMoveAnimationComplete");
    if (_ed) _ed->dispatchEvent(event);
  }
  // From here on the level's assets count as held and unlockStateAssets has something to release.
  _dataSourcesToUnlock = _dataSources;
  if (auto* repository = domain::M3Repository::getInstance()) {
    ++repository->sesionAttempt;
    // The repository outlives the state, so the listener is added once and stop has to remove it
    // again.
    if (!_closeClickListening) {
      _closeClickListening = true;
      setListening(repository, "closeLevelClick", true, this, &LevelState::onCloseClick);
    }
  }
  // Keeps the board from taking moves during the preview and the opening dialogs; a subclass
  // activates it again once those are closed.
  if (_timeline)
    _timeline->addAction(std::make_shared<game::timeline::actions::view::DeactivateFieldAction>("DEFAULT"), 0);
  if (_dialogManager) _dialogManager->closeWindow(getStartDialogName());
  M3GameEvent analytics("startLevel");
  if (_ed) _ed->dispatchEvent(analytics);
  previewLevel();
  // Set last, so the start event and the preview call are not counted as playing time.
  _startTime = nowMs();
}

// Without a preview the finish event is dispatched right here, still inside start, so
// onLevelPreviewFinish runs for such levels too and the opening continues the same way.
void LevelState::previewLevel() {
  if (_fieldWrapper && _fieldWrapper->needLevelPreview()) {
    _fieldWrapper->startLevelPreview();
    return;
  }
  M3GameEvent event(M3GameEvent::LEVEL_PREVIEW_FINISH);
  if (_ed) _ed->dispatchEvent(event);
  if (_fieldWrapper) _fieldWrapper->updateClipArea(false);
}

void LevelState::onLevelPreviewFinish(Event&) {
  if (_timeline)
    _timeline->addAction(std::make_shared<game::timeline::actions::view::DeactivateFieldAction>("DEFAULT"), 0);
}

void LevelState::onCloseGameGoal() { dialogsOnStartClosed(); }

// A subclass has to override this even when it wants no music; ExtendedLevelState does so with an
// empty body.
void LevelState::playMusicAtTheBeginningState() { throw foundation::errors::Error("Abstract Method"); }

// Whole seconds, rounded down: 1999 ms give 1. If the server clock is set back below the start
// time the result is negative, so 500 ms back gives -1.
int LevelState::secondsFromStart() {
  return static_cast<int>(std::floor((nowMs() - _startTime) / 1000.0));
}

// Adds to the caller's map and leaves any other kind of value untouched. The time is given only
// while the state is initialized, since before that there is no start to measure from.
void LevelState::addStateInformationForAnalytics(Value& params) {
  if (!params.isMap()) return;
  params.asMap().set("Level", Value(_level));
  params.asMap().set("LevelLoaded", Value(_initialized));
  if (_initialized) params.asMap().set("TimeFromStart", Value(secondsFromStart()));
}

// --------------------------------------------------------------------- play

void LevelState::onPlayerMoveEnd(Event&) {
  Cc::logch(debugChannelName(), "player move ended");
  // The screen also learns whether the move succeeded; without a field it counts as not
  // successful.
  if (_ui) _ui->onEndMove(_counter, _field && _field->actionSuccess());
}
void LevelState::onScoresChange(Event&) {}
void LevelState::onBonusCleanCycleEnd(Event&) { Cc::logch(debugChannelName(), "onBonusCleanCycleEnd"); }
void LevelState::onExplosion(Event&) { Cc::logch(debugChannelName(), "explosion"); }
void LevelState::onShuffle(Event&) {}

void LevelState::onCloseClick(Event&) {
  Cc::logch(debugChannelName(), "click BACK button");
  openPauseWindow();
}

void LevelState::openPauseWindow() {
  if (!_dialogManager) return;
  // The pause window does not open over itself, nor over the win or lose window, so a repeated
  // click does nothing and a finished level cannot be paused.
  if (_dialogManager->isWindowOpened("GamePauseTemplate") || _dialogManager->isWindowOpened(getWinDialogName()) ||
      _dialogManager->isWindowOpened("GameLoseTemplate"))
    return;
  pause();
  _dialogManager->setWaitScreenVisible(true);
  auto params = std::make_shared<windows::dialogManager::dialogWindowParams::GamePauseWindowParams>(
      sharedFromThis<LevelState>(), fuuuChecker());
  _dialogManager->createWindow("GamePauseTemplate", params);
}

void LevelState::pause() { Cc::logch(debugChannelName(), "pause state"); }
void LevelState::resume() { Cc::logch(debugChannelName(), "resume state"); }

// Picks the family of dialogs for the three name methods below. Boss goes before hard, so a hard
// boss level gets the boss dialogs. Before initField has made the record the answer is Normal.
LevelState::Mode LevelState::mode() const {
  if (_builderDO && (_builderDO->gameModeBossFight || _builderDO->gameModeBossAI)) return Mode::Boss;
  if (_builderDO && _builderDO->gameModeHard) return Mode::Hard;
  return Mode::Normal;
}

std::string LevelState::getStartDialogName() const {
  switch (mode()) {
    case Mode::Boss: return "GameStartBossTemplate";
    case Mode::Hard: return "GameStartHardTemplate";
    default: return "GameStartTemplate";
  }
}

std::string LevelState::getWinDialogName() const {
  switch (mode()) {
    case Mode::Boss: return "GameWinBossTemplate";
    case Mode::Hard: return "GameWinHardTemplate";
    default: return "GameWinTemplate";
  }
}

std::string LevelState::getLifeLoseDialogName() const {
  switch (mode()) {
    case Mode::Boss: return "RetryDialogBoss";
    case Mode::Hard: return "RetryDialogHard";
    default: return "RetryDialog";
  }
}

// 0 stands for no star data as well as for a threshold of zero.
int LevelState::goldThreshold() const {
  return _dataSources && _dataSources->starsData() ? _dataSources->starsData()->gold : 0;
}

int LevelState::scores() const { return _counter ? _counter->getValue(game::LevelCounter::SCORES) : 0; }

// The star for the current score, 0 when none is reached. Without star data all three thresholds
// are passed as 0.
int LevelState::winStar() const {
  const auto stars = _dataSources ? _dataSources->starsData() : nullptr;
  const auto* star = game::data::StarLevel::getStar(scores(), stars ? stars->gold : 0, stars ? stars->silver : 0,
                                                    stars ? stars->bronze : 0);
  return star ? star->value() : 0;
}

// Called both before a win presentation and from the base's completion handler; whichever comes
// first sends the result, with the score and star of that moment.
void LevelState::reportWin() {
  if (!_levelEndSent) sendLevelEnd(scores(), winStar());
}

void LevelState::sendLevelEnd(int score, int star) {
  if (_levelEndSent) return;
  _levelEndSent = true;
  auto* connector = net::ApiConnector::getInstance();
  // Without a connector an empty reply is delivered at once, so that callers of whenLevelEnded are
  // not left waiting.
  if (!connector) {
    onLevelEndReply(Value());
    return;
  }
  Cc::logch(debugChannelName(), "level end sent with the win:", score, "star", star);
  std::weak_ptr<LevelState> self = sharedFromThis<LevelState>();
  // A local answer comes back inside the call: the flag is set first.
  connector->call(net::Methods::makeLevelEnd(_level, score, star, true, ApplicationConfig::getInstance()->testAB()),
                  [self](const net::ServerResponse& reply) {
                    if (auto state = self.lock()) state->onLevelEndReply(reply);
                  });
}

// The reply is stored before the waiters run, so one that calls whenLevelEnded again is answered
// directly.
void LevelState::onLevelEndReply(const Value& reply) {
  _levelEndAnswered = true;
  _levelEndReply = reply;
  // Moved out first: a callback that registers another one would otherwise change the list while
  // it is being walked.
  auto waiters = std::move(_levelEndWaiters);
  _levelEndWaiters.clear();
  for (auto& waiter : waiters)
    if (waiter) waiter(_levelEndReply);
}

// Calls back immediately when the reply is in, else once it arrives, in the order of registration.
// Callbacks still waiting when the state is destroyed are dropped with it.
void LevelState::whenLevelEnded(std::function<void(const Value&)> callback) {
  if (!callback) return;
  if (_levelEndAnswered) {
    callback(_levelEndReply);
    return;
  }
  _levelEndWaiters.push_back(std::move(callback));
}

// The result goes out before the dialogs are considered, so it is reported even without a dialog
// manager. The pause window is closed before the win window opens, and a second completion event
// finds that window open and stops.
void LevelState::onLevelComplete(Event&) {
  Cc::logch(debugChannelName(), "level completed");
  pause();
  reportWin();
  const auto stars = _dataSources ? _dataSources->starsData() : nullptr;
  const int score = scores();
  if (!_dialogManager) return;
  _dialogManager->closeWindow("GamePauseTemplate");
  const std::string win = getWinDialogName();
  if (_dialogManager->isWindowOpened(win)) return;
  _lastStar = winStar();
  Value starsData = Value::map({{"bronze", stars ? stars->bronze : 0},
                                {"silver", stars ? stars->silver : 0},
                                {"gold", stars ? stars->gold : 0},
                                {"star", _lastStar}});
  auto params = std::make_shared<windows::dialogManager::dialogWindowParams::LevelWinWindowParams>(
      sharedFromThis<LevelState>(), nullptr, score, nullptr, goalRefs(), starsData);
  _dialogManager->createWindow(win, params, true);
}

// The status travels as the event's data; an event of another class leaves it at -1, which leads
// to the ordinary lose window.
void LevelState::onLevelFail(Event& event) {
  int status = -1;
  if (auto* game = dynamic_cast<M3GameEvent*>(&event)) status = game->data().toInt();
  pause();
  Cc::logch(debugChannelName(), "level failed with status " + std::to_string(status));
  createLoseWindowLater(status);
}

void LevelState::createLoseWindowLater(int status) {
  _loseStatus = status;
  game::Delayed::call1<int>(LOSE_WINDOW_DELAY, foundation::Callback<void(int)>(this, &LevelState::createLoseWindow),
                            status);
}

// Cancels a lose window still waiting for its delay and stops listening for failures, so the level
// can no longer be lost. May be called repeatedly; the destructor, stop and clearGameField all do.
void LevelState::disableGameLoose() {
  game::Delayed::killCallsTo1<int>(foundation::Callback<void(int)>(this, &LevelState::createLoseWindow));
  if (_levelFailListening && _ed) {
    _levelFailListening = false;
    setListening(_ed.get(), M3GameEvent::FAIL, false, this, &LevelState::onLevelFail);
  }
}

// Statuses -2 and -3 open no window here: they dispatch the LOSE event, and showLooseDialog opens
// its dialog when LOSE_COMMAND_COMPLETE comes. Any other status, such as -1, opens
// "GameLoseTemplate" unless it is already open.
void LevelState::createLoseWindow(int status) {
  if (_dialogManager) _dialogManager->closeWindow("GamePauseTemplate");
  if (status == -2 || status == -3) {
    M3GameEvent event(M3GameEvent::LOSE);
    if (_ed) _ed->dispatchEvent(event);
    return;
  }
  if (!_dialogManager || _dialogManager->isWindowOpened("GameLoseTemplate")) return;
  auto params = std::make_shared<windows::dialogManager::dialogWindowParams::LevelPrefailWindowParams>(
      sharedFromThis<LevelState>(), nullptr, goalRefs(),
      _dataSources ? std::static_pointer_cast<foundation::Object>(_dataSources->starsData()) : nullptr, fuuuChecker(),
      _builderDO ? _builderDO->boosters : nullptr);
  _dialogManager->createWindow("GameLoseTemplate", params);
}

// The dialog's parameters are taken from the event's data and stay null for an event of another
// class.
void LevelState::showLooseDialog(Event& event) {
  if (!_dialogManager) return;
  std::shared_ptr<foundation::Object> params;
  if (auto* game = dynamic_cast<M3GameEvent*>(&event)) params = game->data().asObject();
  _dialogManager->createWindow(getLifeLoseDialogName(), params);
}

// ------------------------------------------------------------------ leaving

void LevelState::finishState() {
  // Queued before either way out, so that the board takes no further moves while the switch is
  // under way.
  if (_timeline)
    _timeline->addAction(std::make_shared<game::timeline::actions::view::DeactivateFieldAction>("DEFAULT"), 0);
  if (needOpenNextLevel()) {
    checkScenario();
    return;
  }
  requestMap(false);
}

// Goes on only after a first win of the newest level with a life left. Level 5 completed once,
// with no lose streak, last level 6 and two lives gives true, provided 5 is below
// OPEN_NEXT_MAX_LEVEL. A completed count of 2, a streak of 1 or no lives each send the player to
// the map.
bool LevelState::needOpenNextLevel() {
  auto* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  if (!user) return false;
  const auto record = user->findLevel(_level);
  if (record && (record->completedCnt() > 1 || record->loseStreak() > 0)) return false;
  if (user->findLastLevel() != _level + 1) return false;
  if ((!user->lives() || user->lives()->lives() < 1)) return false;
  return _level < OPEN_NEXT_MAX_LEVEL;
}

void LevelState::checkScenario() { openNextLevel(); }

// The next name is selected before the request, because the new state reads it in loadServerData:
// from level 7 this stores "lvl8", which setLevel turns back into 8.
void LevelState::openNextLevel() {
  if (auto* repository = domain::M3Repository::getInstance())
    repository->selectedLevel("lvl" + std::to_string(_level + 1));
  StateEvent event(StateEvent::REQUEST_STATE, M3StatesList::LEVEL_STATE);
  dispatchEvent(event);
}

// Asks for a fresh state of the same name. The selected level is left alone, so the same one loads
// again; seed -1 makes it a new game, not a replay, and the reload flag reaches prepareBuilderDO.
void LevelState::replayState() {
  auto data = std::make_shared<GameStateData>();
  data->showStarsHint = false;
  data->replaySeed = -1;
  data->reload = true;
  StateEvent event(StateEvent::REQUEST_RELOAD_STATE, stateName(), data);
  dispatchEvent(event);
}

// The board is stopped and its listeners are removed before it leaves its parent and is disposed,
// so its teardown raises no handler here. Does nothing once the board is gone.
void LevelState::clearGameField() {
  if (_fieldWrapper) {
    _fieldWrapper->stop();
    listenFacade(false);
    disableGameLoose();
    if (auto* parent = _fieldWrapper->parent()) parent->removeChild(_fieldWrapper.get());
    _fieldWrapper->dispose();
    _fieldWrapper.reset();
  }
}

// Both pointers refer to the same screen and are cleared together, so a second call finds nothing
// to dispose.
void LevelState::clearUI() {
  if (_ui) {
    _ui->clearContainer();
    // The screen is a display object; its disposal takes its tree down.
    if (auto* view = dynamic_cast<lumen::display::DisplayObject*>(_uiObject.get())) view->dispose();
  }
  _ui = nullptr;
  _uiObject.reset();
}

// Pending calls and listeners go first, then the screen and the board, then the context, and last
// the injector. clearGameField still needs _ed to detach its handlers, so the dispatcher is
// released after it. _dataSources and _dataSourcesToUnlock are kept, which lets unlockStateAssets
// work after the stop.
void LevelState::stop() {
  GameState::stop();
  pause();
  disableGameLoose();
  if (_closeClickListening) {
    _closeClickListening = false;
    if (auto* repository = domain::M3Repository::getInstance())
      setListening(repository, "closeLevelClick", false, this, &LevelState::onCloseClick);
  }
  clearUI();
  clearGameField();
  if (_gameConfig) {
    _gameConfig->dispose();
    _gameConfig.reset();
  }
  _timeline = nullptr;
  _counter = nullptr;
  _field.reset();
  _ed.reset();
  _gameInjector.reset();
}

// All four fields are marked optional, so each may stay null after injection, and the code above
// tests them before use. As in GameState, a field needs both its metadata entry and its binding
// below.
INJECT_CLASS(LevelState, "com.tramlo.vantrel.state.LevelState", "com.tramlo.vantrel.state.GameState",
             R"({"vars":[{"name":"_context","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"mvc.framework.api.IContext"},)"
             R"({"name":"_constants","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.configurations.IGameConstants"},)"
             R"({"name":"_coreLoader","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.loader.CoreLoaderBase"},)"
             R"({"name":"_levelsManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.location.LevelsManager"}]})")
    .field("_context", &LevelState::_context)
    .field("_constants", &LevelState::_constants)
    .field("_coreLoader", &LevelState::_coreLoader)
    .field("_levelsManager", &LevelState::_levelsManager)
    .ctor<>();

}  // namespace vantrel::state
