/*
 * Runs the title's map screen from its start to the request for the next state. After the map
 * comes up, a won level's point is updated, then stars fly to the level, then to the bonus panel,
 * and then the avatar is shown; a step with nothing to show passes straight to the next. Taps are
 * routed by the name of the tapped object. Dialog listeners and the delayed firework call point
 * back at this object, so both stop and the destructor withdraw them.
 */
#include "pollek/states/PollekMapState.h"

#include <charconv>

#include "display/display/Sprite.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/IEventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "pollek/location/PollekLocationContainer.h"
#include "pollek/ui/menu/PollekMapMenu.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/analytics/CategoryInterface.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/MailBoxInfo.h"
#include "vantrel/domain/SpeakData.h"
#include "vantrel/domain/StorylineItem.h"
#include "vantrel/domain/Transition.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/lumen/location/ILocation.h"
#include "vantrel/lumen/location/LocationMailBox.h"
#include "vantrel/lumen/location/LocationUI.h"
#include "vantrel/state/GameStateData.h"
#include "vantrel/state/M3StatesList.h"
#include "vantrel/state/MapStateDialogsHelper.h"
#include "vantrel/state/StateEvent.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/ui/map/StarsFromLevelToBonusLayer.h"
#include "vantrel/ui/map/StarsToLevelLayer.h"
#include "vantrel/ui/map/UIBonusLocationPanels.h"
#include "vantrel/windows/dialogManager/DialogEvent.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/IDialogWindow.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace pollek::states {

using vantrel::location::LocationManager;
using vantrel::state::GameStateData;
using vantrel::state::M3StatesList;
using vantrel::windows::dialogManager::DialogEvent;
namespace params = vantrel::windows::dialogManager::dialogWindowParams;
using Callback0 = vantrel::game::Delayed::Callback0;

namespace {

// With a start of 0, rfind can match at the beginning alone, so the rest of the text is not
// searched.
bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// The whole number that the text from `from` on reads as; none when it does
// not read as one.
std::optional<std::int32_t> numberFrom(const std::string& text, std::size_t from) {
  if (from >= text.size()) return std::nullopt;
  std::int32_t value = 0;
  const char* begin = text.data() + from;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(begin, end, value);
  // The number must fill the whole rest of the text: "12" gives 12, while "12a" stops early and
  // gives none, as does a value too large for 32 bits.
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// The M3Repository instance must exist before this is called. The user itself may be null, and the
// callers here check for that.
vantrel::domain::M3User* currentUser() { return vantrel::domain::M3Repository::getInstance()->user(); }

vantrel::state::StateManager* stateManager() {
  auto* repository = vantrel::app::Repository::getInstance();
  return repository ? repository->stateManager() : nullptr;
}

}  // namespace

PollekMapState::PollekMapState() {
  // The base makes its container before this class exists; the title's
  // frame takes its place here.
  if (_locationContainer && !_locationContainer->disposed()) _locationContainer->dispose();
  // Inside a constructor this call resolves to this class's version, even for an object of a
  // subclass that overrides it.
  _locationContainer = createLocationContainer();
}

PollekMapState::~PollekMapState() {
  // Covers a state destroyed without stop; after a stop there is nothing left to withdraw and this
  // returns at once.
  listenDialogs(false);
  vantrel::game::Delayed::killCallsTo(Callback0(this, &PollekMapState::delayedFireworkPlay));
}

bool PollekMapState::getAnimation(vantrel::state::GameState*) { return false; }

std::shared_ptr<vantrel::lumen::location::LocationContainer> PollekMapState::createLocationContainer() {
  return std::make_shared<location::PollekLocationContainer>();
}

// Repeated calls with the same value do nothing, so listeners are not added twice. The dialog
// manager's dispatcher is preferred, with the application's as the fallback. When neither exists
// the flag stays as it was, and a later call tries again.
void PollekMapState::listenDialogs(bool on) {
  if (on == _listeningDialogs) return;
  auto* manager = dialogManager();
  auto* repository = vantrel::app::Repository::getInstance();
  foundation::events::IEventDispatcher* ed =
      manager && manager->ed ? manager->ed : (repository ? repository->eventDispatcher() : nullptr);
  if (!ed) return;
  const foundation::events::EventListener listener(this, &PollekMapState::onDialogEvent);
  for (const char* type : {DialogEvent::OPEN_DIALOG, DialogEvent::CLOSE_DIALOG}) {
    if (on)
      ed->addEventListener(type, listener);
    else
      ed->removeEventListener(type, listener);
  }
  _listeningDialogs = on;
}

void PollekMapState::start() {
  // Listening begins before the base starts, so a dialog opened during that start already updates
  // the menu's visibility.
  listenDialogs(true);
  MapState::start();
}

void PollekMapState::resize() {
  MapState::resize();
  // The mailbox tutorial is placed against the map, so it is realigned after the base has resized,
  // and just on a visit that follows an ended level.
  if (firstMailBox() && _levelResult && _levelResult->endedLevel()) tutorialMailboxUdpateView();
}

void PollekMapState::stop() {
  // Listeners and the delayed call go first, so neither can reach the state while its parts are
  // being taken down.
  listenDialogs(false);
  vantrel::game::Delayed::killCallsTo(Callback0(this, &PollekMapState::delayedFireworkPlay));
  // A firework that is still waiting is dropped, and its callback is not called.
  _fireworkCallback = nullptr;
  _fireworkPending = false;
  // The mailbox is reached through _location, so this comes before the base's stop.
  if (auto* mailbox = firstMailBox()) mailbox->cancelTutorial();
  // The casts give both layers one pointer type for the loop; a layer that was never created is
  // null and is skipped.
  for (auto* layer : {static_cast<::lumen::display::DisplayObject*>(_starsToLevel.get()),
                      static_cast<::lumen::display::DisplayObject*>(_starsToBonus.get())})
    if (layer) {
      layer->removeFromParent();
      layer->dispose();
    }
  _starsToLevel.reset();
  _starsToBonus.reset();
  for (auto& [id, panel] : _bonusPanels) {
    panel->removeFromParent();
    panel->dispose();
  }
  _bonusPanels.clear();
  MapState::stop();
}

void PollekMapState::initUI() {
  auto menu = std::make_shared<ui::menu::PollekMapMenu>();
  menu->init();
  // No UI layer (a map shown on its own): the menu stands over the map.
  if (!menu->parent() && _lumenContainer) _lumenContainer->addChild(menu);
  _menu = menu;
  MapState::initUI();
}

void PollekMapState::initLocation() {
  MapState::initLocation();
  // The panels are made before the star layers because prepareBonusLocationUI is given the filled
  // map.
  initBonusLocationPanels();
  // Created with plain pointers to the menu and the location, so those must be set by now and must
  // outlive the layer; stop drops the layer before the base stops.
  _starsToLevel = vantrel::ui::map::StarsToLevelLayer::create(_levelResult, _menu.get(), _location.get());
  _starsToBonus = vantrel::ui::map::StarsFromLevelToBonusLayer::create(_levelResult, _location.get());
  // The panel shows the count before the win until the star lands.
  if (_starsToBonus->isNeedShowStars()) _starsToBonus->prepareBonusLocationUI(_bonusPanels);
}

void PollekMapState::initBonusLocationPanels() {
  _bonusPanels.clear();
  for (const auto& record : _locationsData)
    if (record && record->numBonusLocation() > 0) createBonusPanelForLocation(record);
}

// Panels are stored by location id. A location whose map offers no place for one gets no panel and
// no entry.
void PollekMapState::createBonusPanelForLocation(const std::shared_ptr<vantrel::domain::LocationData>& record) {
  auto* ui = _location ? _location->locationMc() : nullptr;
  auto* place = ui ? ui->getContainerForBonusUI(record->location) : nullptr;
  if (!place) return;
  auto panel = std::make_shared<vantrel::ui::map::UIBonusLocationMapPanel>(record);
  place->addChild(panel);
  _bonusPanels[record->location] = panel;
}

void PollekMapState::startShowLocation() {
  if (_dialogManager) _dialogManager->setWaitScreenVisible(true, false, false);
  // A null result, or one without an ended level, skips the point update and goes on to the stars.
  // The update gets no callback, so the stars do not wait for it.
  const auto ended = _levelResult ? _levelResult->endedLevel() : nullptr;
  if (ended && _levelResult->result() == vantrel::domain::LevelResultDO::WIN_RESULT)
    showLevelUpdateLocation(ended, nullptr);
  playStarsAnimations();
}

void PollekMapState::showLevelUpdate(const std::shared_ptr<vantrel::domain::UserLevel>&, Callback callback) {
  // The won level's point was updated when the map came up.
  if (callback) callback();
}

// First link of the chain that ends in showAvatar. Each branch either plays and continues from the
// completion callback, or calls the next step directly; a new step must do one of the two, or the
// avatar is never shown.
void PollekMapState::playStarsAnimations() {
  if (_starsToLevel && _starsToLevel->isNeedShowStars())
    _starsToLevel->playStarsAnimation([this] { onStarsToLevelComplete(); });
  else
    onStarsToLevelComplete();
}

void PollekMapState::onStarsToLevelComplete() {
  if (_starsToBonus && _starsToBonus->isNeedShowStars())
    _starsToBonus->playStarsAnimation([this] { onStarsFromLevelComplete(); });
  else
    onStarsFromLevelComplete();
}

void PollekMapState::onStarsFromLevelComplete() {
  Cc::logch(debugChannelName(), std::string("onStarsFromLevelComplete ") + (bonusLocationOpened() ? "true" : "false"));
  showAvatar();
}

bool PollekMapState::bonusLocationOpened() const { return _starsToBonus && _starsToBonus->bonusLocationOpened(); }

vantrel::lumen::location::LocationMailBox* PollekMapState::firstMailBox() const {
  auto* ui = _location ? _location->locationMc() : nullptr;
  return ui ? ui->getFirstMailBox() : nullptr;
}

void PollekMapState::showDialogs() {
  // The outcome is read before the base shows its dialogs, so the decisions below do not depend on
  // what that call does to _levelResult.
  const bool won = _levelResult && _levelResult->endedLevel() &&
                   _levelResult->result() == vantrel::domain::LevelResultDO::WIN_RESULT;
  const bool hadEnded = _levelResult && _levelResult->endedLevel();
  const auto ended = hadEnded ? _levelResult->endedLevel() : nullptr;
  MapState::showDialogs();
  auto* mailbox = firstMailBox();
  const bool leaving = _mapStateDialogsHelper && _mapStateDialogsHelper->leaveMapState();
  if (won && leaving) {
    // The dialog leads away from the map: the next map visit checks.
    if (mailbox) mailbox->setPostponedEndedLevelForCheck(ended);
    return;
  }
  if (!mailbox) return;
  std::shared_ptr<vantrel::domain::UserLevel> level;
  if (hadEnded) {
    // A level that ended without a win returns before the pop below, so a level postponed on an
    // earlier visit is left in place.
    if (!won) return;
    level = ended;
  } else {
    // No level ended on this visit, so the one put aside when an earlier win led away from the map
    // is checked now.
    level = mailbox->popPostponedEndedLevelForCheck();
  }
  if (level && mailbox->checkShowTutorial(level)) tutorialMailboxUdpateView();
}

void PollekMapState::tutorialMailboxUdpateView() {
  auto* mailbox = firstMailBox();
  if (!mailbox) return;
  // The scroll comes before the tutorial is realigned, so that it is placed against the map's new
  // position. A level of 0 or less means there is nothing to scroll to.
  if (const auto level = mailbox->mapScrolledToLevel(); level > 0) scrollMapToLevel(level);
  mailbox->aftreScreenResized();
}

// Puts the base's firework off by FIREWORK_DELAY. One request can wait at a time: a second call
// within the delay cancels the first, whose callback is then never run, and starts the delay
// again.
void PollekMapState::fireworkPlay(Callback callback, bool bonusLocation) {
  vantrel::game::Delayed::killCallsTo(Callback0(this, &PollekMapState::delayedFireworkPlay));
  _fireworkCallback = std::move(callback);
  _fireworkBonus = bonusLocation;
  _fireworkPending = true;
  vantrel::game::Delayed::call0(FIREWORK_DELAY, Callback0(this, &PollekMapState::delayedFireworkPlay));
}

void PollekMapState::delayedFireworkPlay() {
  _fireworkPending = false;
  // The member is emptied before the base is called, so a callback that asks for another firework
  // can store a new one without it being wiped. The explicit null is needed because a moved-from
  // std::function has no specified content.
  auto callback = std::move(_fireworkCallback);
  _fireworkCallback = nullptr;
  MapState::fireworkPlay(std::move(callback), _fireworkBonus);
}

// The event itself is not examined: opening and closing both work out the visibility again from
// the current window. The menu shows when there is no window or when the window is the map menu's
// own dialog.
void PollekMapState::onDialogEvent(foundation::events::Event&) {
  if (!_menu || !_dialogManager) return;
  auto* window = _dialogManager->currentWindow();
  _menu->visible(!window || window->getName() == MAP_MENU_DIALOG);
}

// --- Taps.

void PollekMapState::processLocationClick(::lumen::display::DisplayObject* target) {
  // The first match decides: the bonus prefix, then the story prefix, then the mailbox text
  // anywhere in the name. A prefixed name with a bad number ends there and does not fall through
  // to the base.
  if (!target) return;
  const std::string& name = target->name();
  using UI = vantrel::lumen::location::LocationUI;
  // A name whose number does not read as one names nothing: it is ignored.
  if (startsWith(name, UI::BONUS_CLICK_AREA_PREFIX)) {
    if (const auto id = numberFrom(name, std::string(UI::BONUS_CLICK_AREA_PREFIX).size())) bonusLocationClick(*id);
  } else if (startsWith(name, UI::STORY_CLICK_AREA_PREFIX)) {
    if (const auto id = numberFrom(name, std::string(UI::STORY_CLICK_AREA_PREFIX).size())) showStroryOnClick(*id);
  } else if (name.find(UI::BONUS_UI_MAILBOX) != std::string::npos) {
    mailBoxClicked(target);
  } else {
    MapState::processLocationClick(target);
  }
}

void PollekMapState::bonusLocationClick(std::int32_t locationId) {
  const auto record = LocationManager::getLocationById(locationId);
  const std::int32_t bonus = record->numBonusLocation();
  // 0 stands for a location without a bonus location; the tap is answered with an alert.
  if (bonus == 0) {
    auto alert = std::make_shared<params::AlertDialogParams>();
    alert->message = "No bonus location for " + std::to_string(locationId);
    if (_dialogManager) _dialogManager->createWindow("AlertDialog", alert);
    return;
  }
  const std::int32_t have = LocationManager::getCurrentStarsByLocation(*record);
  const std::int32_t need = LocationManager::getLocationById(bonus)->needStars();
  auto* user = currentUser();
  // A bonus location the user already has opens whatever the star count. Otherwise 12 stars
  // against a need of 15 leads to the dialog below, and 15 against 15 opens it.
  if (have >= need || (user && user->findLocation(bonus))) {
    checkoutToLocation(bonus);
    return;
  }
  // The dialog is given the counts and a callback that can still take the player to the bonus
  // location. That callback holds a plain this pointer, so it must not run after the state is
  // destroyed.
  if (_dialogManager)
    _dialogManager->createWindow(
        "NoStarsTemplate",
        std::make_shared<params::NoStarsWindowParams>(have, need, bonus, [this](int id) { checkoutToLocation(id); }),
        true);
}

void PollekMapState::checkoutToLocation(std::int32_t locationId) {
  auto* manager = stateManager();
  if (!manager) return;
  auto data = std::make_shared<GameStateData>();
  data->location = LocationManager::getLocationById(locationId);
  manager->manualStateRequest(M3StatesList::MAP_STATE, data);
}

void PollekMapState::showStroryOnClick(std::int32_t locationId) {
  auto* config = _repository ? _repository->gameConfig() : nullptr;
  const auto& story = config ? config->storyTexts() : nullptr;
  if (!story) return;
  const auto line = story->getStoryLine(locationId);
  // An unknown or empty story line returns before the click is tracked, so analytics counts just
  // the taps that show something.
  if (!line || line->empty()) return;
  std::vector<foundation::Value> items;
  // Location 1 tells only the opening of its story.
  if (locationId == 1)
    items.emplace_back(line->front());
  else
    for (const auto& item : *line) items.emplace_back(item);
  vantrel::analytics::CategoryInterface::buttonClickState("Cat:" +
                                                          vantrel::analytics::M3Analytics::areaLocation(locationId));
  // _repository is known to be set here, because the story was reached through it. Without a user
  // the dialog gets level 0.
  auto* user = _repository->user();
  showScenarioDialog(user ? user->findLastLevelOnLocation(locationId) : 0, items, nullptr);
}

// A level won for the first time tells the story of the location it belongs to, which need not be
// the one on screen. A replay, a loss or no result falls back to the current location, or 0 when
// there is none.
std::int32_t PollekMapState::storyLineLocation() const {
  const auto ended = _levelResult ? _levelResult->endedLevel() : nullptr;
  if (ended && _levelResult->result() == vantrel::domain::LevelResultDO::WIN_RESULT && ended->completedFirstTime())
    return LocationManager::getLocationFromLevel(ended->level())->location;
  const auto current = location();
  return current ? current->location : 0;
}

void PollekMapState::mailBoxClicked(::lumen::display::DisplayObject* target) {
  if (!target) return;
  const std::string& name = target->name();
  // Stays 0 when the name has no "__" or no digits after it, and 0 finds no mailbox below.
  std::int32_t id = 0;
  if (const auto at = name.find("__"); at != std::string::npos) {
    // The digits right after the first "__".
    const char* begin = name.data() + at + 2;
    // Reading stops at the first character that is not a digit, so "box__3_a" gives 3; unlike
    // numberFrom, text after the number is allowed.
    std::from_chars(begin, name.data() + name.size(), id);
  }
  auto* ui = _location ? _location->locationMc() : nullptr;
  auto* mailbox = ui && id > 0 ? ui->getMailBox(id) : nullptr;
  if (!mailbox) return;
  const auto record = LocationManager::getLocationById(id);
  auto* user = currentUser();
  const auto owned = user ? user->findLocation(id) : nullptr;
  // For a location the user has, a mailbox already rewarded ignores the tap, and one with enough
  // stars opens. A location not yet owned, one without mailbox data or one short of stars all end
  // in the no-stars dialog.
  if (owned) {
    if (owned->mailboxRewarded()) return;
    const auto& info = record->mailBox();
    if (info && LocationManager::getCurrentStarsByLocation(*record) >= info->needStars()) {
      mailbox->openMailBoxDialog(target);
      // Marked empty as soon as its dialog has been asked for, without waiting for the dialog to
      // close.
      mailbox->setMailBoxEmptyness(true);
      return;
    }
  }
  mailbox->openMailBoxNoStarsDialog();
}

// --- Leaving the map.

std::int32_t PollekMapState::nextLocationId() {
  // Starts from the last opened location, or 1 without a user, and steps down past numbers that do
  // not exist: 9 with 9 missing and 8 present gives 8. The result is at least 1, and 1 itself is
  // returned unchecked.
  auto* user = currentUser();
  std::int32_t id = user ? user->findLastOpenedLocation() : 1;
  if (id <= 1) id = 1;
  while (!LocationManager::isLocationExist(id) && id > 1) --id;
  return id;
}

void PollekMapState::openNextMap() {
  auto* manager = stateManager();
  if (!manager) return;
  auto* user = currentUser();
  // A missing user counts as being on level 1 and is sent to that level, not to a map.
  const std::int32_t last = user ? user->findLastLevel() : 1;
  if (last != 1) {
    auto data = std::make_shared<GameStateData>();
    data->location = LocationManager::getLocationById(nextLocationId());
    manager->manualStateRequest(M3StatesList::MAP_STATE, data);
    return;
  }
  vantrel::domain::M3Repository::getInstance()->selectedLevel("lvl" + std::to_string(last));
  manager->manualStateRequest(M3StatesList::LEVEL_STATE, std::make_shared<GameStateData>());
}

void PollekMapState::locationCompleteDialogCloseCallback() {
  // The transition is taken from the location about to open, not from the one just completed.
  // Without a transition, or with one that does not ask for the granny room, the map opens
  // directly.
  const auto next = LocationManager::getLocationById(nextLocationId());
  const auto* transition = next->transition();
  Cc::logch(debugChannelName(), std::string("transition ") + (transition ? transition->name : std::string()));
  if (transition && transition->showGranny)
    openGrannyState();
  else
    openNextMap();
}

// The first location leads to the granny room without asking for a transition.
void PollekMapState::completeFirstLocationCallback() { openGrannyState(); }

void PollekMapState::openGrannyState() {
  // The data object must be passed even if no speech is found for it: PollekGrannyState reads null
  // data as the opening comic, but data without speech as a reason to go on to the next map.
  auto data = std::make_shared<GameStateData>();
  const auto current = location();
  const std::int32_t id = current ? current->location : 0;
  auto* user = currentUser();
  const std::int32_t level = user ? user->findLastLevelOnLocation(id) : 0;
  auto* config = vantrel::ApplicationConfig::getInstance();
  data->speakData = vantrel::domain::M3Repository::getInstance()->getSpeakData(level, id, config ? config->testAB() : 0);
  // Sent out as an event, where openNextMap calls the state manager itself, so the change depends
  // on a listener for REQUEST_STATE.
  vantrel::state::StateEvent event(vantrel::state::StateEvent::REQUEST_STATE, M3StatesList::GRANNY_STATE, data);
  dispatchEvent(event);
}

INJECT_CLASS(PollekMapState, "com.tramlo.pollek.states.PollekMapState", "com.tramlo.vantrel.state.MapState", nullptr)
    .ctor<>();

}  // namespace pollek::states
