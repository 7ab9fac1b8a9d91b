/*
 * Runs the map screen from loading to teardown and replays the outcome of the last level on it.
 * initilizeLoad picks the group of locations, needLoad and load fetch what it lacks, initialize
 * builds the view, and start arms the timer and listeners. show then begins a chain of callbacks:
 * progress, stars, reward, avatar walk, chest, fireworks and finally showDialogs, which frees the
 * clicks that initialize had blocked. Every step of that chain has to pass control on, or the map
 * stays blocked. stop undoes the listeners and display objects, while the location view itself
 * lives until unlockStateAssets.
 */
#include "vantrel/state/MapState.h"

#include <algorithm>

#include "display/display/BaseLayer.h"
#include "display/display/Sprite.h"
#include "display/events/TouchEvent.h"
#include "display/events/TouchPhase.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "display/tween/RepeatTween.h"
#include "display/tween/RepeatTweenVars.h"
#include "display/tween/TweenVars.h"
#include "display/game/Delayed.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/StorylineItem.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/ui/map/AvatarHolder.h"
#include "inject/Injector.h"
#include "inject/mapping/InjectionMapping.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"
#include "vantrel/app/ApplicationLayers.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/leaderboard/GameTopHelper.h"
#include "vantrel/loader/AssetManager.h"
#include "vantrel/loader/CoreLoader.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/location/LocationDownloader.h"
#include "vantrel/location/factory/LocationFactory.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationContainer.h"
#include "vantrel/lumen/location/LocationRoadPoint.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/services/SessionsCounter.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialEvent.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/MapStateDialogsHelper.h"
#include "vantrel/ui/map/mainCharacter/MainCharacterLayer.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/state/UltimateStateLoader.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/ui/components/scroll/UIScrollController.h"
#include "vantrel/loader/CoreResourceLoader.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/blocker/BlockerLayerInvisible.h"
#include "vantrel/windows/dialogManager/blocker/BlockerManager.h"
#include "vantrel/ui/map/RewardHighlighter.h"
#include "vantrel/ui/menu/MapMenuLumen.h"

namespace vantrel::state {


using foundation::geom::Point;

namespace {

// Through the application's injector, which gives the layer its gift helper.
std::shared_ptr<ui::map::AvatarsLayer> createAvatarsLayer() {
  auto* repository = app::Repository::getInstance();
  if (auto* injector = repository ? repository->injector() : nullptr)
    if (auto layer = injector->instantiateUnmapped<ui::map::AvatarsLayer>()) return layer;
  // Reached without a repository or injector, or when the injector makes no layer, so the caller
  // does not have to test for null.
  return std::make_shared<ui::map::AvatarsLayer>();
}

}  // namespace

MapState::MapState() {
  // A borrowed pointer: the layers object keeps the ownership. Without layers it stays null and
  // initialize attaches the container to nothing.
  if (auto* layers = app::M3ApplicationLayers::getInstance()) _lumenContainer = layers->mapLayer.get();
  // Made at construction, so that the methods which use the container unchecked find one from the
  // start.
  _locationContainer = createLocationContainer();
}

MapState::~MapState() {
  // A state dropped without stop (a load given up) must leave no listener.
  if (_tick)
    if (auto* ticker = Ticker::getInstance()) ticker->removeListenerSec1(_tick, true);
  // After a normal stop the container is already disposed; the test keeps it from being disposed
  // twice.
  if (_locationContainer && !_locationContainer->disposed()) _locationContainer->dispose();
}

std::string MapState::stateName() const { return M3StatesList::MAP_STATE; }

loader::CoreLoader* MapState::coreLoader() const { return loader::CoreLoader::getInstance(); }

// Answers false when there is no dialog manager or no tutorial manager, so callers treat a missing
// tutorial as one that is not running.
bool MapState::tutorialRuns() const {
  auto* tutorial = _dialogManager ? _dialogManager->tutorialManager() : nullptr;
  return tutorial && tutorial->tutorialStarted;
}

void MapState::initilizeLoad() {
  _repository = domain::M3Repository::getInstance();
  initLocationsData();
}

void MapState::initLocationsData() {
  // Without state data or a location in it, the group is asked for by id 0.
  const std::int32_t id = _stateData && _stateData->location ? _stateData->location->location : 0;
  if (_locationFactory) _locationsData = _locationFactory->getLocationGroupForLocationId(id);
  // A group cannot hold a missing record; the factory answers empty records.
  std::erase(_locationsData, nullptr);
}

void MapState::createLoadTasks(UltimateStateLoader& loader) { GameState::createLoadTasks(loader); }

// Answers true as soon as one piece is missing: the core map assets or sounds, the levels of a
// location in the group, or a zip the factory still reports for the locations or their back
// transitions. Without a core loader only the factory's zips count.
bool MapState::needLoad() {
  loader::CoreLoader* core = coreLoader();
  if (core && (!core->mapCoreReady() || !core->mapSoundReady())) return true;
  if (core)
    for (const auto& location : _locationsData)
      if (core->needLoadLocationLevels(location->location)) return true;
  if (!_locationFactory) return false;
  return _locationFactory->getLocationZipInfo(_locationsData) != nullptr ||
         _locationFactory->getBackTransitionsLocationsZipInfo(_locationsData) != nullptr;
}

std::shared_ptr<loader::CoreResourceLoader> MapState::load() {
  loader::CoreLoader* core = coreLoader();
  if (!core) return nullptr;
  // Records whether anything was really requested. If nothing was, the method answers null and
  // there is no loader to wait for.
  bool queued = false;
  if (!core->mapSoundReady()) {
    core->loadMapSound();
    queued = true;
  }
  // The load call stands to the left of the ||, so it runs for every location. With queued on the
  // left, short-circuiting would skip the remaining locations once one request had been made.
  for (const auto& location : _locationsData) queued = core->loadLocationLevels(location->location) || queued;
  if (_locationFactory) {
    if (auto zip = _locationFactory->getLocationZipInfo(_locationsData)) {
      core->loadMapDetails(zip);
      queued = true;
    }
    if (auto back = _locationFactory->getBackTransitionsLocationsZipInfo(_locationsData)) {
      core->loadMapDetails(back);
      queued = true;
    }
  }
  if (!queued || !core->loader()) return nullptr;
  // The core loader hands out a plain pointer; the caller gets shared ownership of the same
  // object.
  return core->loader()->sharedFromThis<loader::CoreResourceLoader>();
}

void MapState::lockStateAssets() {
  // The new group's locks are taken before the old group's are released at the end, so an asset
  // that both groups use is not left without a lock in between.
  if (_locationFactory) _locationFactory->lockLocationAssets(_locationsData);
  for (const auto& location : _locationsData)
    if (_levelsManager) loader::AssetManager::lockAsset(_levelsManager->getLibForLocation(location->location));
  loader::AssetManager::lockAsset(loader::CoreLoader::SOUNDS_MAP_CORE);
  if (_locationsDataToUnlock) unlockStateAssets();
}

void MapState::unlockStateAssets() {
  Cc::logch(debugChannelName(), "unlockStateAssets");
  // The list is filled by start, so a state that never started has nothing to release here.
  if (!_locationsDataToUnlock) return;
  // The group is taken out and the member reset before any work, so a second call returns early.
  // Moving alone would leave the optional engaged, with an emptied list inside.
  const LocationGroup group = std::move(*_locationsDataToUnlock);
  _locationsDataToUnlock.reset();
  for (const auto& location : group) {
    if (!_levelsManager) break;
    // The name is read before the manager drops the entry for this location, because the unlock
    // below still needs it.
    const std::string lib = _levelsManager->getLibForLocation(location->location);
    _levelsManager->removeLibForLocation(location->location);
    loader::AssetManager::unlockAsset(lib);
  }
  if (_locationFactory) _locationFactory->unlockLocationAssets(group);
  // The pulse tween works on a label of the view that is about to be destroyed, and its completion
  // calls back into this state, so it has to end first.
  if (auto pulsed = _pulsedLabel.lock()) tween::RepeatTween::killTweensOf(pulsed);
  _pulsedLabel.reset();
  if (_rewardHighlighter) _rewardHighlighter->stop();
  // stop leaves the view in place; it goes here, together with the assets it was built from. The
  // highlighter holds a plain pointer to it and is therefore stopped beforehand.
  if (_location) {
    _location->destroy();
    _location.reset();
  }
  if (_locationContainer) _locationContainer->clear();
  // Off mobile the map sounds stay locked and this method leaves them loaded. On mobile they are
  // unloaded when the unlock call answers true.
  if (ApplicationConfig::isMobile()) {
    if (loader::AssetManager::unlockAsset(loader::CoreLoader::SOUNDS_MAP_CORE))
      if (auto* core = coreLoader()) core->unloadMapSound();
  }
}

void MapState::initialize() {
  // Blocks taps while the map is built and the playback runs. The blocker is lifted by
  // showDialogs, by show when it opens with a star hint, or by stop if the state is left earlier.
  lockClicks();
  if (_soundManager) {
    _soundManager->stopMusic("music_autogame", true);
    _soundManager->stopMusic("music_gameplay", true);
  }
  services::SessionsCounter::appStarted();
  if (_lumenContainer) _lumenContainer->addChild(_locationContainer);
  // The listener is made from this object and the method; stop builds the same pair again in order
  // to remove it.
  _locationContainer->addEventListener(::lumen::events::TouchEvent::TOUCH,
                                       ::lumen::events::EventListener(this, &MapState::onMouseClickLumen));
  if (auto* api = social::SocialApi::getInstance()) _socialEvents = api->socialEvents();
  foundation::events::setListening(_socialEvents, social::SocialEvent::UPDATE_AVATARS, true, this,
                                   &MapState::onUpdateAvatarsAfterSync);
  // Zero means that the player's avatar does not stand on the map; updateAvatarsPositions relies
  // on it.
  _currentAvatarLevel = 0;
  _avatarsLayer = createAvatarsLayer();
  _avatarsLayer->setAvatarType(isBonus());
  _avatarsLayer->setLocationsLumenContainer(_locationContainer.get());
  // The order of adding is the drawing order: avatars lie under the bubbles, the bubbles under the
  // hints, and the main character, added further down, goes above them.
  _locationContainer->scrollContainer()->addChild(_avatarsLayer);
  _bubbleContainer = std::make_shared<::lumen::display::Sprite>();
  _locationContainer->scrollContainer()->addChild(_bubbleContainer);
  _hintLayer = std::make_shared<::lumen::display::Sprite>();
  _locationContainer->scrollContainer()->addChild(_hintLayer);
  initUI();
  // Has to follow initUI, which is where a subclass makes the menu; with no menu yet, nothing
  // would be mapped.
  mapMenuInInjector(true);
  if (!_repository) _repository = domain::M3Repository::getInstance();
  // Points into the repository rather than at a copy, so later methods read the current result and
  // the repository must outlive this state's use of it.
  _levelResult = _repository ? &_repository->levelResult() : nullptr;
  // The view must exist before the avatars are asked for, as their places come from
  // getHolderPoint, which finds nothing without a view.
  initLocation();
  updateAvatars();
  _mainCharacterLayer = createMainCharacterLayer();
  if (_mainCharacterLayer) {
    _locationContainer->scrollContainer()->addChild(_mainCharacterLayer);
    if (auto* character = dynamic_cast<ui::map::mainCharacter::MainCharacterLayer*>(_mainCharacterLayer.get()))
      character->initialize(this);
  }
  if (_locationDownloader) _locationDownloader->checkSilentDownload(_locationsData);
  // showEarnStars sets this flag when it opens another map. The map then starts at the hinted
  // location instead of at the player's level.
  if (_stateData && _stateData->showStarsHint)
    scrollAndShowStars(_stateData->location, false);
  else
    setMapPosition();
  GameState::initialize();
}

void MapState::mapMenuInInjector(bool on) {
  auto* repository = app::Repository::getInstance();
  auto* injector = repository ? repository->injector() : nullptr;
  // The cast gives null for a missing menu and for a menu of another type, and in both cases the
  // injector is left untouched.
  auto menu = std::dynamic_pointer_cast<ui::menu::MapMenuLumen>(_menu);
  if (!injector || !menu) return;
  const auto type = inject::reflection::classOf<ui::menu::MapMenuLumen>();
  // The map tutorials find the menu's buttons through the injector.
  if (injector->hasMapping(type)) injector->unmap(type);
  // By now an earlier mapping is gone, so switching on replaces the menu of a previous map and
  // switching off leaves none.
  if (on) injector->map(type).toValue(foundation::Value(std::static_pointer_cast<foundation::Object>(menu)));
}

void MapState::initUI() {
  // A title makes its menu first; the base has none.
}

void MapState::initLocation() {
  // Leaves _location null, as does a factory that makes no view. The other methods test for that,
  // and the playback then runs through without its animations.
  if (!_locationFactory || _locationsData.empty()) return;
  _location = _locationFactory->createLocation(_locationsData, _levelsManager.get());
  if (!_location) {
    Cc::errorch(debugChannelName(), "No location view for the group");
    return;
  }
  _location->setLocationMcTouchable(true, true);
  if (auto* ui = _location->locationMc())
    _locationContainer->setLocation(std::static_pointer_cast<lumen::location::LocationUI>(ui->sharedFromThis<::lumen::display::DisplayObject>()));
  _rewardHighlighter = std::make_shared<ui::map::RewardHighlighter>();
  // The highlighter receives plain pointers to the view and to this state, so it must be stopped
  // before either goes away.
  _rewardHighlighter->setRewards(_location.get(), this);
}

std::shared_ptr<lumen::location::LocationContainer> MapState::createLocationContainer() {
  return std::make_shared<lumen::location::LocationContainer>();
}

void MapState::start() {
  GameState::start();
  // A separate copy, because a later initLocationsData may replace _locationsData while the assets
  // of this group still wait to be unlocked.
  _locationsDataToUnlock = _locationsData;
  if (auto* controller = _locationContainer->scrollController()) controller->activate();
  services::BillingApi::checkForNotFinishedPurchaes();
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  if (user && user->chests() && user->chests()->available()) {
    // The callback captures this object, so it must be off the ticker before the object dies; stop
    // and the destructor both see to that.
    _tick = Ticker::callback([this](float seconds) { updateTime(seconds); });
    if (auto* ticker = Ticker::getInstance()) ticker->addListenerSec1(_tick);
  }
  // The flag keeps the handler from being added twice and tells stop whether there is one to
  // remove.
  if (_repository && !_listeningRepository) {
    foundation::events::setListening(_repository, domain::UserEvent::UNLIMITED_LIVES_EXPIRED, true, this,
                                     &MapState::showUnlimitedExpiredHandler);
    _listeningRepository = true;
  }
}

// Waits for the chest offer to run out, then takes itself off the ticker and clears the offer's
// labels from the map. An offer that is gone or no longer available ends the wait as well.
void MapState::updateTime(float) {
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  const auto chests = user ? user->chests() : nullptr;
  if (chests && chests->available()) {
    domain::TimeUtil* time = _repository->timeUtil();
    // Server time is preferred; the local clock serves when the repository has no time utility.
    const double now = time ? time->serverTimeMs() : domain::TimeUtil::localTime();
    // The cast drops the fraction, so the offer ends once less than a full second remains: 1500 ms
    // gives 1 and keeps waiting, 900 ms gives 0 and goes on.
    if (static_cast<long long>((chests->expires() - now) / 1000.0) > 0) return;
  }
  if (_tick) {
    // Kept until the end of this call: the ticker holds it while it runs.
    auto tick = _tick;
    _tick.reset();
    if (auto* ticker = Ticker::getInstance()) ticker->removeListenerSec1(tick, true);
  }
  if (chests && chests->data() && _location)
    for (const auto& reward : *chests->data())
      if (reward) _location->removeRewardEventLabel(reward->level);
}

void MapState::show() {
  if (_soundManager) _soundManager->playMusic("music");
  // In test mode nothing follows the music: no playback and no dialogs.
  if (_repository && _repository->testMode) return;
  // A map opened to point out missing stars skips the playback, so the clicks and the wait screen,
  // otherwise released by showDialogs, are released here.
  if (_stateData && _stateData->showStarsHint) {
    unlockCliks();
    if (_dialogManager) _dialogManager->setWaitScreenVisible(false);
    updateAvatar();
    return;
  }
  startShowLocation();
}

void MapState::startShowLocation() {
  // This wait screen setting holds until showDialogs turns it off at the end of the playback.
  if (_dialogManager) _dialogManager->setWaitScreenVisible(true, false, false);
  showAvatar();
}

void MapState::showAvatar() {
  Cc::logch(debugChannelName(), "showAvatar");
  // Goes before the playback, which may make the avatar walk: the avatar has to stand on the level
  // just won before it can leave it.
  updateAvatar();
  showProgress([this] { onCompleteProgress(); });
}

void MapState::showDialogs() {
  Cc::logch(debugChannelName(), "showDialogs");
  if (_dialogManager) _dialogManager->setWaitScreenVisible(false);
  // Comes before the helper is used and does not depend on it, so the map can be tapped even when
  // there is no helper to show dialogs.
  unlockCliks();
  if (_mapStateDialogsHelper) _mapStateDialogsHelper->showDialogs();
}

void MapState::resize() {
  _locationContainer->resize();
  // Once a star hint has been shown, a resize returns to the hinted location rather than to the
  // player's level.
  if (_starsHintLocation)
    scrollAndShowStars(_starsHintLocation, false);
  else
    setMapPosition();
  updateAvatarsPositions();
}

void MapState::scrollAndShowStars(const std::shared_ptr<domain::LocationData>& location, bool animate) {
  // Remembered before the early return, so that a later resize can repeat the hint even if there
  // is no view yet.
  _starsHintLocation = location;
  if (!_location || !location) return;
  if (_hintLayer) _location->showStarsHint(location, *_hintLayer);
  // Aim between the first level still short of three stars and two levels
  // beyond it, so that the levels the hint points at are in view.
  std::int32_t first = location->levelEnd;
  // An unplayed level counts as short of three stars. If the whole location has three stars, the
  // search finds nothing and the aim stays on the last level.
  for (std::int32_t level = location->levelBegin; level <= location->levelEnd; ++level) {
    const auto played = findLevel(level);
    if (!played || played->star() < 3) {
      first = level;
      break;
    }
  }
  std::int32_t last = location->levelEnd;
  if (first != location->levelEnd && first == getCurrentLevel() && first <= location->levelEnd - 2) last = first + 2;
  // Halfway, rounded down: with the current level 5 as the first one short of stars and 20 as the
  // end, last becomes 7 and the target is 5 + 1 = 6.
  const std::int32_t target = first + static_cast<std::int32_t>((last - first) * 0.5);
  if (auto point = getHolderPoint(target, false)) {
    scrollMap(point->x, point->y, animate);
    return;
  }
  // Used when the target level has no point on the view.
  const Point& centre = _location->center();
  scrollMap(centre.x, centre.y, animate);
}

void MapState::showUI() {
  if (_menu) _menu->visible(true);
}
void MapState::hideUI() {
  if (_menu) _menu->visible(false);
}

// Takes down what initialize and start set up. Whatever could still call back, such as tweens,
// delayed calls, the ticker and event sources, is detached here, because those callbacks hold this
// object or its labels.
void MapState::stop() {
  _initialized = false;
  if (_rewardHighlighter) {
    _rewardHighlighter->stop();
    _rewardHighlighter.reset();
  }
  removeStartDialogDelay();
  // A request for the friends' list may still be open, and its answer must not reach a stopped
  // state.
  if (_listeningTop) {
    if (auto* top = leaderboard::GameTopHelper::getInstance())
      foundation::events::setListening(top, foundation::events::Event::COMPLETE, false, this, &MapState::onGameTopComplete);
    _listeningTop = false;
  }
  if (_tick) {
    if (auto* ticker = Ticker::getInstance()) ticker->removeListenerSec1(_tick, true);
    _tick.reset();
  }
  if (auto* controller = _locationContainer->scrollController()) controller->deactivate();
  _locationContainer->removeEventListener(::lumen::events::TouchEvent::TOUCH,
                                          ::lumen::events::EventListener(this, &MapState::onMouseClickLumen));
  // zoomLocation may have a tween running on the container, which must not go on after the dispose
  // below.
  tween::RepeatTween::killTweensOf(_locationContainer);
  _locationContainer->removeFromParent();
  _locationContainer->dispose();
  // Needs _menu, so it must run before the menu is reset; otherwise the injector would keep the
  // mapping to a disposed menu.
  mapMenuInInjector(false);
  if (_menu) {
    _menu->removeFromParent();
    _menu->dispose();
    _menu.reset();
  }
  // Covers a state left before its playback reached showDialogs; its blocker would otherwise stay
  // over the next state.
  unlockCliks();
  if (_listeningRepository) {
    foundation::events::setListening(_repository, domain::UserEvent::UNLIMITED_LIVES_EXPIRED, false, this,
                                     &MapState::showUnlimitedExpiredHandler);
    _listeningRepository = false;
  }
  // The playback ends with this state: its last tween calls nothing more.
  if (auto pulsed = _pulsedLabel.lock()) tween::RepeatTween::killTweensOf(pulsed);
  _pulsedLabel.reset();
  if (_openedPoint) {
    // The pending unlock animation is found by its object and method, so this callback has to name
    // the same pair that showLevelOpen scheduled.
    game::Delayed::killCallsTo(game::Delayed::Callback0(
        static_cast<lumen::location::LocationRoadPoint*>(_openedPoint),
        &lumen::location::LocationRoadPoint::setStateUnlockedAnimation));
    _openedPoint = nullptr;
  }
  foundation::events::setListening(_socialEvents, social::SocialEvent::UPDATE_AVATARS, false, this,
                                   &MapState::onUpdateAvatarsAfterSync);
  _socialEvents = nullptr;
  // Sent last, when this state's own listeners are off and its menu is gone, so those who hear it
  // find the map already taken down.
  if (auto* ed = _repository ? _repository->eventDispatcher() : nullptr) {
    foundation::events::Event event(MAP_STATE_STOP);
    ed->dispatchEvent(event);
  }
}

bool MapState::onEscapeButtonClicked() {
  // Answers true on every path, so the key counts as handled even when it is ignored: off mobile,
  // during a tutorial, or while clicks are locked.
  if (!ApplicationConfig::isMobile() || tutorialRuns() || clicksLocked()) return true;
  if (auto* repository = app::Repository::getInstance())
    if (auto* manager = repository->stateManager()) manager->manualStateRequest(M3StatesList::MAIN_MENU);
  return true;
}

void MapState::onUpdateAvatarsAfterSync(foundation::events::Event&) {
  // The social data can change while the map is not active; the friends are not asked for again in
  // that case.
  if (active()) updateAvatars();
}

void MapState::showUnlimitedExpiredHandler(foundation::events::Event&) {
  net::ApiConnector* connector = net::ApiConnector::getInstance();
  // The dialog is left out while offline and during a tutorial; the event is not kept for later.
  if (!connector || !connector->online() || tutorialRuns()) return;
  if (_dialogManager) _dialogManager->createWindow(UNLIMITED_EXPIRED_DIALOG);
}

std::int32_t MapState::storyLineLocation() const {
  const auto loc = location();
  return loc ? loc->location : 0;
}

std::shared_ptr<domain::LocationData> MapState::location() const {
  if (_locationsData.empty()) return nullptr;
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  const std::int32_t last = user ? user->findLastLevel() : 0;
  // Walks from the back to find the last location the player has reached, which needs the group in
  // ascending order. With locations beginning at 1, 21 and 41 and a last level of 30, the one from
  // 21 is chosen. A player who has reached none of them gets the first.
  for (auto it = _locationsData.rbegin(); it != _locationsData.rend(); ++it)
    if ((*it)->levelBegin <= last) return *it;
  return _locationsData.front();
}

std::shared_ptr<domain::UserLocation> MapState::userLocation() const {
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  const auto loc = location();
  return user && loc ? user->findLocation(loc->location) : nullptr;
}

std::shared_ptr<domain::LocationData> MapState::focusedLocation() const {
  if (!_location) return nullptr;
  // The centre of the visible area decides, so a view at x 100 that is 800 wide asks for x = 500.
  const auto& view = _locationContainer->scrollController()->currentPosition();
  return _location->getCenteredLocation(view.x + view.width * 0.5f, view.y + view.height * 0.5f);
}

// The first location speaks for the whole group, so bonus and ordinary locations should not be
// mixed in one.
bool MapState::isBonus() const { return !_locationsData.empty() && _locationsData.front()->isBonus(); }

// Serves as the key of the player's avatar in the layer. It is empty without a social user, and
// lookup, creation and removal all use the same value.
std::string MapState::userId() const {
  auto* repository = app::Repository::getInstance();
  auto* user = repository ? repository->socialUser() : nullptr;
  return user ? user->id : std::string();
}

std::shared_ptr<domain::UserLevel> MapState::findLevel(std::int32_t level) const {
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  return user ? user->findLevel(level) : nullptr;
}

std::int32_t MapState::getCurrentLevel() const {
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  if (!user || _locationsData.empty()) return 0;
  const auto& first = _locationsData.front();
  const auto& last = _locationsData.back();
  // On a bonus map the player's overall last level is not used; the last level on that location is
  // asked for instead.
  const std::int32_t level = isBonus() ? user->findLastLevelOnLocation(first->location) : user->findLastLevel();
  // In a group covering 1 to 40 a last level of 30 is returned as it is; one of 55 lies outside,
  // so the last level reached on the group's final location is used instead.
  if (level >= first->levelBegin && level <= last->levelEnd) return level;
  return user->findLastLevelOnLocation(last->location);
}

std::optional<Point> MapState::getHolderPoint(std::int32_t level, bool forAvatarHolder) const {
  // Callers get no point when there is no view, when the level has no holder, or when the holder
  // is not on display and has no parent to measure against. They have to provide their own
  // fallback.
  if (!_location) return std::nullopt;
  ::lumen::display::Sprite* holder = _location->findHolder(level);
  if (!holder || !holder->parent()) return std::nullopt;
  Point point;
  if (forAvatarHolder) {
    // Avatars stand on the holder's own origin, while scrolling aims at the middle of its visible
    // bounds, so the two requests can differ for one level.
    point = Point(holder->x(), holder->y());
  } else {
    const auto bounds = holder->getBounds(holder->parent());
    point = Point(bounds.x + bounds.width * 0.5f, bounds.y + bounds.height * 0.5f);
  }
  // The point is in the parent's coordinates and goes through global space into those of the
  // avatar layer. That layer sits in the scroll container, which lets one result serve for avatars
  // and for scrolling.
  const Point global = holder->parent()->localToGlobal(point);
  return _avatarsLayer ? _avatarsLayer->globalToLocal(global) : global;
}

void MapState::scrollMap(float x, float y, bool animate, std::optional<float> duration) {
  _locationContainer->setScrollTo(x, y, animate, duration.value_or(0.8f));
}

void MapState::scrollMapToLevel(std::int32_t level) {
  if (!_location) return;
  if (auto point = getHolderPoint(level, false)) {
    scrollMap(point->x, point->y, false);
    return;
  }
  const Point& centre = _location->center();
  scrollMap(centre.x, centre.y, false);
}

void MapState::centeredMap(bool animate) {
  if (!_location) return;
  if (auto point = getHolderPoint(getCurrentLevel(), false)) {
    scrollMap(point->x, point->y, animate);
    return;
  }
  const Point& centre = _location->center();
  scrollMap(centre.x, centre.y, animate);
}

void MapState::setMapPosition() {
  const auto ended = _levelResult ? _levelResult->endedLevel() : nullptr;
  const auto first = _location ? _location->location() : nullptr;
  // After a level the map opens on the level just played, where the playback begins, and not on
  // the one it unlocked. A result from before this group is ignored: if the group begins at 21, a
  // finished level 20 leads to the player's current level instead.
  if (ended && ended->level() > 0 && first && ended->level() >= first->levelBegin)
    scrollMapToLevel(ended->level());
  else
    centeredMap(false);
}

void MapState::zoomLocation(float zoom, bool animate) {
  if (!animate) {
    _locationContainer->zoom(zoom);
    return;
  }
  auto vars = std::make_shared<tween::TweenVars>();
  // The tween reaches the property by name, so the name has to match the one the container offers.
  vars->prop("zoom", zoom);
  tween::RepeatTween::to(_locationContainer, 1.0f, vars);
}

void MapState::lockClicks() {
  // One blocker at most: repeated calls add nothing, and a single unlockCliks lifts the lock
  // however often it was requested.
  if (_blocker) return;
  Cc::logch("lock", "map_state");
  if (auto* layers = app::ApplicationLayers::getInstance())
    if (layers->clickBlocker) _blocker = layers->clickBlocker->createTransparentBlocker();
}

void MapState::unlockCliks() {
  if (!_blocker) return;
  Cc::logch("unlock", "map_state");
  _blocker->destroy();
  _blocker.reset();
}

// --- Taps on the map.

namespace {

// The number at the start of the name after the prefix; none without one.
std::optional<std::int32_t> numberAfter(const std::string& name, std::size_t prefix) {
  if (name.size() <= prefix) return std::nullopt;
  std::int64_t value = 0;
  std::size_t i = prefix;
  // Nine digits at most, so the largest value, 999999999, fits in 32 bits. With prefix 3,
  // "lvl12_a" gives 12, as reading stops at the first character that is no digit.
  for (; i < name.size() && i < prefix + 9 && name[i] >= '0' && name[i] <= '9'; ++i) value = value * 10 + (name[i] - '0');
  if (i == prefix) return std::nullopt;
  return static_cast<std::int32_t>(value);
}

}  // namespace

void MapState::onMouseClickLumen(::lumen::events::Event* event) {
  auto* touchEvent = dynamic_cast<::lumen::events::TouchEvent*>(event);
  if (!touchEvent) return;
  auto* target = dynamic_cast<::lumen::display::DisplayObject*>(touchEvent->target());
  if (!target) return;
  auto* controller = _locationContainer->scrollController();
  // A press counts when the touch has ended and the map was not scrolled by it, so dragging the
  // map across a level does not open that level.
  if (touchEvent->getTouch(target, ::lumen::events::TouchPhase::ENDED) && !(controller && controller->moved())) {
    // An unnamed target is no click area and no press worth noting.
    if (target->name().empty()) return;
    Cc::logch(debugChannelName(), "mouse click " + target->name());
    processLocationClick(target);
  }
  // Reached by other touch phases and by drags too, so handling the map in any of these ways
  // restarts the delay of the start dialog.
  if (_mapStateDialogsHelper) _mapStateDialogsHelper->restartStartDialogDelay(touchEvent->getTouch(target));
}

void MapState::processLocationClick(::lumen::display::DisplayObject* target) {
  if (!target) return;
  // The prefix tests below use rfind from position 0, which can match only at the very start of
  // the name.
  const std::string& name = target->name();
  // A name without a number names no level: no level 0 is looked up.
  if (name.rfind("event", 0) == 0) {
    // "event" has five letters and the number is read from index 9, so four more characters stand
    // between them. A shorter name opens nothing.
    if (const auto level = numberAfter(name, 9)) openRewardEventDialog(target, *level);
  } else if (name.rfind("lvl", 0) == 0) {
    if (const auto level = numberAfter(name, 3)) openLevel(target, *level);
  }
  if (name == "bonusChest" || name == "chestConteiner" || name.rfind("bonusCharacterClick", 0) == 0)
    if (_mapStateDialogsHelper) _mapStateDialogsHelper->openChestPresentDialog(name);
}

void MapState::openLevel(::lumen::display::DisplayObject* target, std::int32_t level) {
  auto* point = dynamic_cast<lumen::location::LocationRoadPoint*>(target);
  // A locked level is just reported to analytics. A target that is no road point has no lock to
  // ask about and opens like an unlocked level.
  if (point && point->isLocked()) {
    analytics::Analytics::trackDesign("Interface:MapIcons:LevelLocked", 1, analytics::M3Analytics::areaLevel(level));
    return;
  }
  // The level travels as an array of one element, since the dialog helper takes its parameters as
  // a single value.
  openGameStartDialog(foundation::Value::array({foundation::Value(level)}));
  playClickSound();
}

void MapState::openRewardEventDialog(::lumen::display::DisplayObject* target, std::int32_t level) {
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  const auto chests = user ? user->chests() : nullptr;
  if (const auto reward = chests ? chests->getRewardForLevel(level) : nullptr) {
    // Set on the shared reward record before the window is made, so the window already sees the
    // change.
    reward->chest = true;
    if (_dialogManager)
      _dialogManager->createWindow(
          chests->eventWindowName(),
          std::make_shared<windows::dialogManager::dialogWindowParams::EventWindowParams>(reward, false));
  }
  // A level without a reward in the current offer is treated like an ordinary tap on it.
  openLevel(target, level);
}

void MapState::openGameStartDialog(const foundation::Value& params) {
  if (_mapStateDialogsHelper) _mapStateDialogsHelper->openGameStartDialog(params);
}

void MapState::playClickSound() {
  if (_soundManager) _soundManager->playSound("click");
}

void MapState::showStroryOnClick(std::int32_t locationId) {
  auto* config = _repository ? _repository->gameConfig() : nullptr;
  // The conditional yields a temporary, and binding it to a const reference keeps it alive until
  // the method returns.
  const auto& story = config ? config->storyTexts() : nullptr;
  if (!story || !location::LocationManager::getLocationById(locationId)) return;
  const auto line = story->getStoryLine(locationId);
  // A location without story lines opens no dialog and is not reported as a click either.
  if (!line || line->empty()) return;
  analytics::CategoryInterface::buttonClickState("Cat:" + analytics::M3Analytics::areaLocation(locationId));
  std::vector<foundation::Value> items;
  for (const auto& item : *line) items.emplace_back(item);
  // No null test is needed for the repository: a story was found, and it can only have come
  // through it.
  domain::M3User* user = _repository->user();
  showScenarioDialog(user ? user->findLastLevelOnLocation(locationId) : 0, items, nullptr);
}

void MapState::showScenarioDialog(std::int32_t level, const std::vector<foundation::Value>& items,
                                  std::shared_ptr<foundation::Object> item) {
  if (_dialogManager)
    _dialogManager->createWindow("StorylineDialog",
                                 std::make_shared<windows::dialogManager::dialogWindowParams::StorylineWindowParams>(
                                     items, level, std::move(item)));
}

void MapState::startSelectedLevel() {
  // Locked before the request goes out, so a second tap cannot ask for another level while the
  // states change. stop lifts the lock.
  lockClicks();
  StateEvent event(StateEvent::REQUEST_STATE, M3StatesList::LEVEL_STATE);
  dispatchEvent(event);
}

::lumen::display::DisplayObject* MapState::getBonusStateView(std::int32_t locationId) const {
  auto* ui = _locationContainer->getLocation();
  if (!ui) return nullptr;
  // For location 7 the name is "bonusClick7". Only direct children of the location view are
  // searched, and the first match is returned.
  const std::string name = "bonusClick" + std::to_string(locationId);
  for (int i = 0; i < ui->numChildren(); ++i)
    if (auto* child = ui->getChildAt(i); child && child->name() == name) return child;
  return nullptr;
}

void MapState::removeStartDialogDelay() {
  if (_mapStateDialogsHelper) _mapStateDialogsHelper->removeStartDialogDelay();
}

void MapState::scheduleComingSoon() {
  _comingSoonScheduled = true;
  if (_mapStateDialogsHelper) _mapStateDialogsHelper->scheduleComingSoon();
}

// --- The playback after a level.

void MapState::showProgress(Callback callback) {
  const auto result = _levelResult ? _levelResult->result() : std::nullopt;
  // After a loss, or with no result at all, there is nothing to replay, but the callback still has
  // to run so that the dialogs are reached.
  if (result != domain::LevelResultDO::WIN_RESULT) {
    if (callback) callback();
    return;
  }
  const auto opened = _levelResult->openedLevel();
  const auto ended = _levelResult->endedLevel();
  // Incomplete results are reported, and the two calls below accept a null level.
  if (!opened || !ended) Cc::error(BAD_RESULT);
  showLevelOpen(opened);
  showLevelUpdate(ended, std::move(callback));
}

void MapState::showLevelOpen(const std::shared_ptr<domain::UserLevel>& level) {
  // A level that is already completed was not opened by this win, as happens when an old level is
  // replayed, so it gets no unlock animation.
  if (!level || level->completed()) return;
  ++analytics::CategoryLevels::LEVELS_OPENED;
  analytics::Analytics::trackDesign("Progress:OpenLevelsPerSession", analytics::CategoryLevels::LEVELS_OPENED,
                                    analytics::M3Analytics::areaLevel(level->level()));
  auto* point = _location ? _location->findLabelOrEvent(level->level()) : nullptr;
  if (!point) return;
  // Only one unlock animation is kept pending. The point is remembered so that stop can cancel the
  // delayed call before it fires.
  if (_openedPoint)
    game::Delayed::killCallsTo(game::Delayed::Callback0(_openedPoint, &lumen::location::LocationRoadPoint::setStateUnlockedAnimation));
  _openedPoint = point;
  game::Delayed::call0(0.5f, game::Delayed::Callback0(point, &lumen::location::LocationRoadPoint::setStateUnlockedAnimation));
  point->setText(level->name());
  playUnlockLevelSound();
}

void MapState::showLevelUpdate(const std::shared_ptr<domain::UserLevel>& level, Callback callback) {
  if (!level) {
    if (callback) callback();
    return;
  }
  showLevelUpdateLocation(level, std::move(callback));
}

void MapState::showLevelUpdateLocation(const std::shared_ptr<domain::UserLevel>& level, Callback callback) {
  // The level and the callback wait in members because the star animation reports its end without
  // arguments; onStarsAnimationCompleted picks them up from there.
  _userLevel = level;
  _callback = std::move(callback);
  const int stars = level->star();
  if (stars > 0 && _location) _location->removeRewardEventLabel(level->level(), true);
  auto* label = _location ? _location->findLabel(level->level()) : nullptr;
  if (label && stars > 0) {
    // The new reward is hidden while the stars play, so that showRewardClip can bring it in with
    // its animation afterwards.
    preHideRewardClipBeforeAnimatedShow();
    label->setStateStar(stars, true, [this] { onStarsAnimationCompleted(); });
    playShowStarsSound(stars, level->completedCnt());
    return;
  }
  if (label) label->setStateStar(0, false);
  // Without stars or a label there is no animation to wait for. The callback is moved out before
  // it runs, so a playback started from inside it can store its own; the reset is explicit because
  // a move does not promise an empty source.
  auto next = std::move(_callback);
  _callback = nullptr;
  if (next) next();
}

void MapState::preHideRewardClipBeforeAnimatedShow() {
  if (_location && _userLevel) _location->showReward(getNewRewardItemName(_userLevel), false, false);
}

void MapState::onStarsAnimationCompleted() {
  const auto level = _userLevel;
  // Puts the label into its final star state without animation, whatever the animation left
  // behind.
  if (level && level->level() > 0)
    if (auto* label = _location ? _location->findLabel(level->level()) : nullptr) label->setStateStar(level->star(), false);
  auto callback = std::move(_callback);
  _callback = nullptr;
  onCompleteLevelPointUpdate(level, std::move(callback));
}

void MapState::onCompleteLevelPointUpdate(const std::shared_ptr<domain::UserLevel>& level, Callback callback) {
  showRewardClip(level ? getNewRewardItemName(level) : std::string(), true, std::move(callback));
}

// Finds the name under which the view knows a level's reward. If the location's rewards hold
// "newItem": "bench" under the key "12", level 12 gives "bench"; without such an entry the level
// number itself, "12", is the name.
std::string MapState::getNewRewardItemName(const std::shared_ptr<domain::UserLevel>& level) const {
  const std::string key = level ? std::to_string(level->level()) : std::string();
  const auto loc = location();
  if (!loc) return key;
  const foundation::Value& rewards = loc->mapRewards();
  if (!rewards.isMap()) return key;
  const foundation::Value& entry = rewards[key];
  if (entry.isMap() && entry["newItem"].isString()) return entry["newItem"].asString();
  return key;
}

void MapState::playShowStarsSound(int stars, int completedCount) {
  // "star" is kept for three stars on the very first completion; three stars on a second
  // completion play "win".
  if (_soundManager) _soundManager->playJingle(stars >= 3 && completedCount == 1 ? "star" : "win");
}

void MapState::showRewardClip(const std::string& id, bool addAnimation, Callback callback) {
  if (_location && !id.empty()) _location->showReward(id, true, addAnimation);
  // The callback does not wait for the reward's animation, so the avatar may set off while the
  // reward is still appearing.
  if (callback) callback();
}

void MapState::onCompleteProgress() {
  Cc::logch(debugChannelName(), "onCompleteProgress");
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  const auto loc = location();
  const std::int32_t last = user && loc ? user->findLastLevelOnLocation(loc->location) : 0;
  const auto ended = _levelResult ? _levelResult->endedLevel() : nullptr;
  // The walk happens when the player's last level directly follows the one just ended: ended 14
  // and last 15 walk, while a replay of level 9 with last 15 does not.
  if (ended && last != 0 && last == ended->level() + 1) {
    auto* avatar = _avatarsLayer ? dynamic_cast<ui::map::AvatarHolder*>(_avatarsLayer->getChildByName(userId())) : nullptr;
    const auto point = getHolderPoint(last, true);
    if (avatar && point) {
      // Both level numbers are handed to the walk and come back in avatarMovementComplete, here as
      // 14 and 15.
      avatar->moveTo(point->x, point->y, 2.0f,
                     [this](const foundation::Value& levels) { avatarMovementComplete(levels); },
                     foundation::Value::array({foundation::Value(ended->level()), foundation::Value(last)}));
      return;
    }
  }
  // Also taken when the avatar or its target point is missing, so that the chain goes on without
  // the walk.
  onCompleteAvatar();
}

void MapState::avatarMovementComplete(const foundation::Value& levels) {
  // Missing numbers become 0; the playback then continues without the pulse if no label is found
  // for that level.
  const std::int32_t from = levels.isArray() && levels.size() > 0 ? levels[std::size_t{0}].asInt() : 0;
  const std::int32_t to = levels.isArray() && levels.size() > 1 ? levels[std::size_t{1}].asInt() : 0;
  if (auto* label = _location ? _location->findLabel(from) : nullptr)
    game::Delayed::killTweensOf(label->sharedFromThis<::lumen::display::DisplayObject>());
  auto* next = _location ? _location->findLabel(to) : nullptr;
  if (!next) {
    onCompleteAvatar();
    return;
  }
  auto vars = std::make_shared<tween::RepeatTweenVars>();
  vars->prop("scaleX", 1).prop("scaleY", 1);
  vars->yoyo(true);
  vars->onComplete(tween::core::TweenCallback::lambda([this] { onCompleteAvatar(); }));
  auto pulsed = next->sharedFromThis<::lumen::display::DisplayObject>();
  // Kept so that stop and unlockStateAssets can find the tween and end it, since its completion
  // callback captures this state.
  _pulsedLabel = pulsed;
  tween::RepeatTween::to(pulsed, 0.5f, vars);
}

void MapState::onCompleteAvatar() {
  Cc::logch(debugChannelName(), "onCompleteAvatar");
  checkNeedOpenChest();
}

void MapState::checkNeedOpenChest() {
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  const auto offers = user ? user->specialOffer() : nullptr;
  if (offers && _location)
    for (const auto& action : offers->data()) {
      if (!action) continue;
      const foundation::Value special = action->data["isSpecialOffer"];
      // The flag may arrive as a boolean or as a number, with any number but 0 meaning yes. A
      // missing flag, or one of another type, counts as no.
      if (special.isBool() ? special.asBool() : (special.isNumber() && special.asNumber() != 0)) continue;
      const foundation::Value type = action->data["actionType"];
      if (type.isString() && type.asString() == "Level1000Completed") {
        Cc::logch(debugChannelName(), "locationView.playChestOpenAnimation");
        // The first matching action plays the chest, and the fireworks check waits for that
        // animation to end. Without a match the check follows directly.
        _location->playChestOpenAnimation([this] { checkNeedPlayFireworks(); });
        return;
      }
    }
  checkNeedPlayFireworks();
}

void MapState::checkNeedPlayFireworks() {
  const auto loc = location();
  // Fireworks are for finishing the final level of the player's location; anything else goes
  // straight to the dialogs.
  if (!loc || !checkCompleteLocation(loc->levelEnd)) {
    showDialogs();
    return;
  }
  fireworkPlay([this] { showDialogs(); }, loc->isBonus());
  if (!loc->isBonus())
    analytics::Analytics::trackDesign("Progress:Location:Open", loc->location + 1,
                                      analytics::M3Analytics::areaLocation(loc->location + 1));
}

// All of it has to hold: the level ended is the one asked about, it was won, it was completed for
// the first time, and the completion has not been shown yet.
bool MapState::checkCompleteLocation(std::int32_t level) const {
  if (!_levelResult) return false;
  const auto ended = _levelResult->endedLevel();
  return ended && ended->completedFirstTime() && ended->level() == level &&
         _levelResult->result() == domain::LevelResultDO::WIN_RESULT && !_levelResult->locationCompleteShown();
}

void MapState::fireworkPlay(Callback callback, bool bonusLocation) {
  Cc::logch(debugChannelName(), "fireworkPlay");
  if (_location)
    _location->playFinishLocationAnimation(std::move(callback), bonusLocation);
  else if (callback)
    callback();
}

void MapState::locationCompleteDialogCallback() {
  if (const auto loc = location(); loc && loc->location == 2) completeFirstLocationCallback();
}

void MapState::goToParentLocation() {
  const auto loc = location();
  auto* repository = app::Repository::getInstance();
  auto* manager = repository ? repository->stateManager() : nullptr;
  if (!loc || !manager) return;
  auto data = std::make_shared<GameStateData>();
  data->location = location::LocationManager::getLocationById(loc->parentLocation());
  manager->manualStateRequest(M3StatesList::MAP_STATE, data);
}

void MapState::showEarnStars(const std::shared_ptr<domain::LocationData>& record) {
  if (!record) return;
  // The records are compared by pointer, so the caller must pass the same record object the group
  // holds; an equal copy would lead to a new map request.
  if (std::find(_locationsData.begin(), _locationsData.end(), record) != _locationsData.end()) {
    if (!record->isBonus()) scrollAndShowStars(record, true);
    return;
  }
  auto* repository = app::Repository::getInstance();
  auto* manager = repository ? repository->stateManager() : nullptr;
  if (!manager) return;
  auto data = std::make_shared<GameStateData>();
  data->location = record;
  // initialize and show of the requested map read this flag. Bonus locations are opened without
  // the star hint.
  data->showStarsHint = !record->isBonus();
  manager->manualStateRequest(M3StatesList::MAP_STATE, data);
}

// --- Friends and the player on the map.

void MapState::updateAvatars() {
  auto* top = leaderboard::GameTopHelper::getInstance();
  if (!top) return;
  // The flag allows one listener at a time. It is added before the request, so an answer that
  // arrives during the call is heard as well.
  if (!_listeningTop) {
    foundation::events::setListening(top, foundation::events::Event::COMPLETE, true, this, &MapState::onGameTopComplete);
    _listeningTop = true;
  }
  top->friendsTop();
}

void MapState::onGameTopComplete(foundation::events::Event& event) { updateFriendsTop(event); }

void MapState::updateFriendsTop(foundation::events::Event&) {
  auto* top = leaderboard::GameTopHelper::getInstance();
  if (_listeningTop) {
    // The listener serves for one answer; the next updateAvatars adds it again.
    foundation::events::setListening(top, foundation::events::Event::COMPLETE, false, this, &MapState::onGameTopComplete);
    _listeningTop = false;
  }
  // Cleared before the early returns, so that a resize cannot bring back friends from an older
  // list.
  _currentlyShownPlayersAvatars.clear();
  if (!_avatarsLayer) return;
  _avatarsLayer->clearFriends();
  const auto& friends = top ? top->friendsTopCache() : std::nullopt;
  if (!friends || _locationsData.empty()) return;
  std::int32_t begin = _locationsData.front()->levelBegin;
  std::int32_t end = _locationsData.front()->levelEnd;
  // Widens the range over the whole group: locations covering 1 to 20 and 21 to 40 accept friends
  // from level 1 to 40.
  for (const auto& location : _locationsData) {
    begin = std::min(begin, location->levelBegin);
    end = std::max(end, location->levelEnd);
  }
  std::vector<std::int32_t> taken;
  for (const auto& user : *friends) {
    if (!user || user->level < begin || user->level > end) continue;
    // One friend per level: the first in the list gets the place and later ones on the same level
    // are passed over.
    if (std::find(taken.begin(), taken.end(), user->level) != taken.end()) continue;
    auto* holder = _avatarsLayer->addAvatar(user->userId(), user->photo, true, true, ui::map::AvatarsLayer::TYPE_F);
    // Without a point on the view the level stays free for the next friend.
    const auto point = getHolderPoint(user->level, true);
    if (!point) continue;
    holder->moveTo(point->x, point->y, 0);
    taken.push_back(user->level);
    _currentlyShownPlayersAvatars.push_back(user);
  }
}

void MapState::updateAvatarsPositions() {
  if (_currentAvatarLevel != 0) updateAvatarPosition(_currentAvatarLevel);
  if (!_avatarsLayer) return;
  for (const auto& user : _currentlyShownPlayersAvatars) {
    auto* holder = _avatarsLayer->addAvatar(user->userId(), user->photo, true, true, ui::map::AvatarsLayer::TYPE_F);
    if (const auto point = getHolderPoint(user->level, true)) holder->moveTo(point->x, point->y, 0);
  }
}

void MapState::updateAvatar() {
  domain::M3User* user = _repository ? _repository->user() : nullptr;
  const auto loc = location();
  const std::int32_t last = user && loc ? user->findLastLevelOnLocation(loc->location) : 0;
  // Just opened by winning the level before it: the frame stands on the
  // won level and walks on in the playback.
  const auto ended = _levelResult ? _levelResult->endedLevel() : nullptr;
  // With level 14 just ended and 15 as the last, the avatar stands on 14; after a replay of level
  // 9 it stands on 15.
  const std::int32_t standOn = ended && last == ended->level() + 1 ? ended->level() : last;
  auto* holder = _location && last != 0 ? _location->findHolder(last) : nullptr;
  const auto lastLocation = location::LocationManager::getLastExistingLocation();
  const bool lastOfGame = lastLocation && standOn == lastLocation->levelEnd;
  // A location whose end level is completed shows no player avatar, except at the final level of
  // the game, where there is nowhere further to go. user and loc need no test of their own: last
  // is 0 unless both exist.
  if (last != 0 && standOn != 0 && holder && (lastOfGame || !user->isCompleteEndLevelOnLocation(loc->location))) {
    // Stores the level the player has reached, not the one stood on, so a resize places the avatar
    // at the end of its walk.
    _currentAvatarLevel = last;
    updateAvatarPosition(standOn);
    return;
  }
  _currentAvatarLevel = 0;
  if (_avatarsLayer) _avatarsLayer->removeAvatar(userId());
}

void MapState::updateAvatarPosition(std::int32_t level) {
  if (!_avatarsLayer) return;
  auto point = getHolderPoint(level, true);
  // If the level asked for has no point on this view, the player's reached level is tried instead.
  if (!point) point = getHolderPoint(_currentAvatarLevel, true);
  auto* holder = _avatarsLayer->getAvatar(userId());
  if (!holder) {
    auto* repository = app::Repository::getInstance();
    auto* me = repository ? repository->socialUser() : nullptr;
    holder = _avatarsLayer->addAvatar(userId(), me ? me->photo : std::string());
  }
  // The avatar is created even when no point is found; it then keeps the position it has.
  if (!point) return;
  holder->x(point->x);
  holder->y(point->y);
}

// Three of the four dependencies are marked optional, so they may be null and are tested before
// they are dereferenced. A new injected field needs an entry in the JSON as well as a field call
// under the same name.
INJECT_CLASS(MapState, "com.tramlo.vantrel.state.MapState", "com.tramlo.vantrel.state.GameState",
             R"({"vars":[{"name":"_locationFactory","metadata":[{"name":"I","value":[]}],"type":"com.tramlo.vantrel.location.factory.LocationFactory"},)"
             R"({"name":"_levelsManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.location.LevelsManager"},)"
             R"({"name":"_locationDownloader","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.location.LocationDownloader"},)"
             R"({"name":"_mapStateDialogsHelper","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],"type":"com.tramlo.vantrel.state.MapStateDialogsHelper"}]})")
    .ctor<>()
    .field("_locationFactory", &MapState::_locationFactory)
    .field("_levelsManager", &MapState::_levelsManager)
    .field("_locationDownloader", &MapState::_locationDownloader)
    .field("_mapStateDialogsHelper", &MapState::_mapStateDialogsHelper);

}  // namespace vantrel::state
