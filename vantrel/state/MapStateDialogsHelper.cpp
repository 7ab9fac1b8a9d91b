/*
 * Decides which windows the map asks for when it is shown, and when the start dialog of the next
 * level follows. showDialogs() first takes the repository, level result, map, user and last level
 * into members that the separate checks read, then runs one of three sequences: first show, return
 * with a level result, or plain return. Most checks test their own conditions and end in
 * request(), which counts the window and passes it to the dialog manager. showStartDialog() has to
 * come after the sequence because it may clean the level result the checks depend on. It stores a
 * level number and starts a delay; when that runs out, openGameStartDialog() looks up the current
 * map again, checks tutorial and lives, and asks for the start window or the life shop.
 */
#include "vantrel/state/MapStateDialogsHelper.h"

#include <ctime>

#include "display/events/Touch.h"
#include "display/events/TouchPhase.h"
#include "display/game/Delayed.h"
#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/analytics/FirebaseEventSender.h"
#include "vantrel/domain/LevelResultDO.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3GameConfig.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/QuestRecords.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/domain/StorylineItem.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/UserRewardEvent.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/domain/mails/MailManager.h"
#include "vantrel/game/requirements/LevelRequirement.h"
#include "vantrel/location/LevelsManager.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/sound/SoundManager.h"
#include "vantrel/state/MapState.h"
#include "vantrel/state/MapStateDialogsServices.h"
#include "vantrel/state/StateManager.h"
#include "vantrel/tutorial/ITutorialManager.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::windows {

// The stored value counts as rated unless it is empty, "0" or "false", so "1" or any other text
// gives true. ratingSwitchedOff wins before storage is looked at, and without storage the answer
// is false.
bool AppRateDialog::isAlreadyRated() {
  if (ratingSwitchedOff) return true;
  auto* local = domain::LocalData::getInstance();
  if (!local) return false;
  const std::string rated = local->getString(RATED_KEY);
  return !rated.empty() && rated != "0" && rated != "false";
}

// This is a plain text comparison, so the stored date has to be in the form localDateToday()
// produces. Without storage it returns false, which lets the rate dialog through.
bool AppRateDialog::getIsShownToday() {
  auto* local = domain::LocalData::getInstance();
  return local && local->getString(SHOWN_DATE_KEY) == state::localDateToday();
}

}  // namespace vantrel::windows

namespace vantrel::state {

namespace params = windows::dialogManager::dialogWindowParams;
using domain::BillingAction;
using foundation::Value;

// Gives the date as YYYY-MM-DD in the device's time zone, so the once-a-day checks roll over at
// local midnight. The ten characters and the terminator fit in the 16-byte buffer, and localtime_r
// fills the caller's struct instead of a shared static one.
std::string localDateToday() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%F", &local);
  return text;
}

namespace {

constexpr const char* LEVEL_1000_COMPLETED = "Level1000Completed";

// Booleans are taken as they are and numbers count as true unless 0, so both true and 1 pass. Any
// other kind of value, the string "true" included, reads as false.
bool flag(const BillingAction& action, const char* key) {
  const Value value = action.data[key];
  if (value.isBool()) return value.asBool();
  if (value.isNumber()) return value.asNumber() != 0;
  return false;
}
// A value that is not a string becomes an empty string, so a comparison with an action name simply
// fails.
std::string text(const BillingAction& action, const char* key) {
  const Value value = action.data[key];
  return value.isString() ? value.asString() : std::string();
}

}  // namespace

MapStateDialogsHelper::MapStateDialogsHelper() : _debugChannelName(CHANNEL) {}

// The pending delayed call is bound to this object, so it has to be killed before the object goes
// or it would run on freed memory.
MapStateDialogsHelper::~MapStateDialogsHelper() { removeStartDialogDelay(); }

// Without a repository the build counts as not mobile, so the install and quest windows go on to
// their other conditions.
bool MapStateDialogsHelper::isMobileBuild() const {
  auto* repository = app::Repository::getInstance();
  return repository ? repository->isMobile() : false;
}
std::string MapStateDialogsHelper::appType() const { return PlatformInfo::getAppType(); }
// An empty name matches none of the networks that showInstallMobDialog() excludes.
std::string MapStateDialogsHelper::networkName() const {
  auto* api = social::SocialApi::getInstance();
  return api ? api->network() : std::string();
}
bool MapStateDialogsHelper::billingReady() const { return services::SocialApi::isBillingReady(); }
bool MapStateDialogsHelper::online() const {
  auto* connector = net::ApiConnector::getInstance();
  return connector && connector->online();
}
bool MapStateDialogsHelper::hasMobileVersion() const {
  auto* config = ApplicationConfig::getInstance();
  return config && config->hasMobileVersion();
}
std::string MapStateDialogsHelper::today() const { return localDateToday(); }
std::shared_ptr<foundation::Object> MapStateDialogsHelper::checkDailyBonus() const {
  return _user ? std::static_pointer_cast<foundation::Object>(_user->dailyBonus()) : nullptr;
}
bool MapStateDialogsHelper::mailDialogDue() const { return _mailManager && _mailManager->hasNewMail(); }

// Falls back to the dialog manager's tutorial when none is set here. With neither, no tutorial
// counts as running and the start dialog may open.
bool MapStateDialogsHelper::tutorialRuns() const {
  tutorial::ITutorialManager* tutorial = _tutorial;
  if (!tutorial && _dialogManager) tutorial = _dialogManager->tutorialManager();
  return tutorial && tutorial->tutorialStarted;
}

// An empty optional means no level was finished. It compares unequal to WIN_RESULT and
// LOSE_RESULT, so callers can compare directly, and a match also proves that _levelResult is not
// null.
std::optional<std::string> MapStateDialogsHelper::result() const {
  return _levelResult ? _levelResult->result() : std::nullopt;
}
bool MapStateDialogsHelper::hasResult() const { return result().has_value(); }

// The count goes up even when there is no dialog manager, so _windowCount is the number of windows
// asked for in this pass, not the number opened.
void MapStateDialogsHelper::request(const std::string& name, std::shared_ptr<foundation::Object> record, bool top) {
  ++_windowCount;
  if (_dialogManager) _dialogManager->createWindow(name, std::move(record), top);
}

void MapStateDialogsHelper::showDialogs() {
  // Both values belong to a single pass and are reset before any check can change them.
  _windowCount = 0;
  _leaveMapState = false;
  _repository = domain::M3Repository::getInstance();
  // Points at the repository's own result and does not own it, so marking or cleaning it here
  // changes what the repository holds.
  _levelResult = _repository ? &_repository->levelResult() : nullptr;
  _mapState = currentMapState();
  _user = _repository ? _repository->user() : nullptr;
  const auto location = _mapState ? _mapState->location() : nullptr;
  // On a bonus location the last level is searched within that location; elsewhere it is the
  // user's overall last level.
  if (_user)
    _lastLevel = location && location->isBonus() ? _user->findLastLevelOnLocation(location->location)
                                                 : _user->findLastLevel();
  // The first show wins over a level result: if both apply, only the start sequence runs, and the
  // after-level checks are skipped for this pass.
  if (_firstShow) {
    runFirstShow();
    _firstShow = false;
  } else if (hasResult()) {
    runAfterLevel();
  } else {
    showScenarioDialog();
  }
  // Has to stay behind the sequences above, which still need the level result that this call may
  // clean.
  showStartDialog();
  // The dispatcher is fetched once and kept. The event goes out after the requests of the pass
  // have been made, even if there were none.
  if (!_ed)
    if (auto* repository = app::Repository::getInstance()) _ed = repository->eventDispatcher();
  if (_ed) {
    foundation::events::Event event(MAP_WINDOWS_ADDED);
    _ed->dispatchEvent(event);
  }
}

// The order of calls is the order of the requests. checkLeaderboardReward() returns a number that
// is added to the count here, while the checks that use request() are counted there.
void MapStateDialogsHelper::runFirstShow() {
  showDailyBonus();
  showPolicyChange();
  showWelcomeBack();
  showAdminRewards();
  showActionDialog(true);
  showNewPayerPromo();
  showScenarioDialog();
  checkNewRecipeDialog();
  _windowCount += checkLeaderboardReward();
  checkChestPresentDialog();
  showUnlimitedExpired();
  showEventCallDialog();
  showMailDialog();
  showInstallMobDialog();
  showQuestDialog();
}

// Called only when hasResult() holds, so _levelResult is set. The order of calls decides the order
// in which windows are asked for.
void MapStateDialogsHelper::runAfterLevel() {
  showGiftDialog();
  const auto location = _mapState ? _mapState->location() : nullptr;
  // If the location on show has just been completed, its dialog is requested and the result is
  // marked, so the other branch cannot ask again for the same result. Otherwise the player may
  // already stand on the following location, and openLocationCompleteDialogIfNeed() looks one
  // location back.
  if (location && _mapState->checkCompleteLocation(location->levelEnd)) {
    openLocationCompleteDialog(location->location, [this] { locationCompleteDialogCloseCallback(); },
                               location->isBonus());
    _levelResult->locationCompleteShown(true);
  } else if (_levelResult && !_levelResult->locationCompleteShown()) {
    openLocationCompleteDialogIfNeed();
  }
  showBonusLocOpenDialog();
  showRewardFromEvent();
  showScenarioDialog();
  showCompleteQuestDialog();
  checkOpenBonuses();
  checkNewRecipeDialog();
  _windowCount += checkLeaderboardReward();
  checkChestPresentDialog();
  showUnlimitedExpired();
  checkComingSoon();
  checkRateDialog();
  showGameChange();
  showEventCallDialog();
  showMailDialog();
  showInstallMobDialog();
  showQuestDialog();
  showActionDialog(false);
}

void MapStateDialogsHelper::showDailyBonus() {
  if (auto data = checkDailyBonus()) request("DailyBonusTemplate", std::make_shared<params::DailyBonusWindowParams>(data));
}

void MapStateDialogsHelper::showPolicyChange() {
  if (appType() != "mobile" && _user && _user->isNeedToAcceptPolicy()) request("PolicyChangeDialog");
}

void MapStateDialogsHelper::showWelcomeBack() {
  const auto offers = _user ? _user->specialOffer() : nullptr;
  if (!offers || !offers->hasOffer()) return;
  const auto& data = offers->data();
  // Each special offer gets its own window, requested with the top flag. The second parameter
  // marks the final position in the whole list: with three entries, only index 2 gets true.
  for (std::size_t i = 0; i < data.size(); ++i)
    if (data[i] && flag(*data[i], "isSpecialOffer"))
      request("WelcomeBackTemplate", std::make_shared<params::WelcomeBackWindowParams>(data[i], i + 1 == data.size()),
              true);
}

void MapStateDialogsHelper::showAdminRewards() {
  if (_user && _user->adminRewards()) request("AdminRewardDialog");
}

// Null covers every reason for not offering: billing not ready, no user, no action, an action that
// is not available, or one of another kind. Callers therefore need a single test.
std::shared_ptr<BillingAction> MapStateDialogsHelper::availableManyStateAction() const {
  if (!billingReady() || !_user) return nullptr;
  const auto& action = _user->billingAction();
  if (!action || !action->available() || !action->isManyStateAction()) return nullptr;
  return action;
}

void MapStateDialogsHelper::showActionDialog(bool atStart) {
  // The limit applies only after a level; at the start the action is considered regardless of it.
  if (!atStart && limited()) return;
  const auto action = availableManyStateAction();
  if (!action) return;
  bool due = false;
  if (atStart) {
    // At the start, reaching level 10 is enough: last level 9 gives no window, 10 does.
    due = _user->findLastLevel() >= 10;
  } else {
    const auto* config = _repository ? _repository->gameConfig() : nullptr;
    // A missing currency record counts as 0 coins, which is below any positive minimum.
    const auto coins = _user->currency() ? _user->currency()->coins() : 0;
    // The coin comparison is strict: with a minimum of 100, a player who lost holding 99 coins
    // gets the offer and one holding 100 does not. Without a game config this case is off.
    const bool failedWithoutCoins = _user->findLastLevel() >= 10 && result() == domain::LevelResultDO::LOSE_RESULT &&
                                    config && coins < config->availableActionMinCoins();
    // Without a record of level 10 the player has not met the offer's level.
    const auto level10 = _user->findLevel(10);
    // The second case is a player who stands on level 10 with no attempt at it yet but has made at
    // least one attempt in this session. _lastLevel comes from showDialogs() and follows the
    // location on show, unlike the findLastLevel() value used above.
    const bool firstTryOfLevel10 = _lastLevel == 10 && level10 && level10->attempts() == 0 &&
                                   analytics::CategoryLevels::attemptsBySession >= 1;
    due = failedWithoutCoins || firstTryOfLevel10;
  }
  if (due) request(action->windowName());
}

void MapStateDialogsHelper::showNewPayerPromo() {
  if (!isEligiblePromo() || !_user) return;
  const auto& action = _user->billingAction();
  // showActionDialog() needs an available action and this promo needs there to be none, so one
  // state of the user's billing action cannot lead to both.
  if (!action || !action->available()) request("SaleFreeTemplate");
}

void MapStateDialogsHelper::showScenarioDialog() {
  if (!_user || !_user->showStoryline() || !_mapState) return;
  const auto location = _mapState->location();
  auto* config = _repository ? _repository->gameConfig() : nullptr;
  const auto& story = config ? config->storyTexts() : nullptr;
  if (!location || !story || !location::LocationManager::getLocationById(location->location)) return;
  const auto line = story->getStoryLine(location->location);
  if (!line || line->empty()) return;
  // Stories for entering a level are limited to the newest opened location; the story for
  // completing a level can also appear on an older one.
  const bool onLastOpened = _user->findLastOpenedLocation() == location->location;
  const auto ended = _levelResult ? _levelResult->endedLevel() : nullptr;
  std::int32_t level = 0;
  domain::StorylineItemPtr item;
  // First of two cases: a level won for the first time. Its completion story is preferred, and
  // only if there is none does the entry story of the newly opened level take its place, with
  // level changed to match.
  if (result() == domain::LevelResultDO::WIN_RESULT && ended && ended->completedFirstTime()) {
    // A first win that names no opened level is a result the map cannot
    // place in the story: no story for it.
    const auto opened = _levelResult->openedLevel();
    if (!opened) return;
    level = ended->level();
    item = story->getLevelCompleteScenario(level);
    if (!item && onLastOpened) {
      level = opened->level();
      item = story->getLevelSelectScenario(level);
    }
  } else {
    // Second case: the player came to the map without a result. A loss or a repeated win leaves a
    // result behind and so shows no story.
    if (!onLastOpened || hasResult()) return;
    level = _user->findLastLevel();
    const auto record = _user->findLevel(level);
    // Only the untouched first level of a location qualifies. For a location starting at 21, last
    // level 21 with 0 attempts shows its story; one attempt, or last level 22, does not.
    if (!record || record->attempts() != 0 || level != location->levelBegin) return;
    item = story->getLevelSelectScenario(level);
  }
  if (!item) return;
  // The window gets the whole storyline of the location along with the chosen item and its level.
  std::vector<Value> items;
  for (const auto& entry : *line) items.emplace_back(entry);
  request("StorylineDialog", std::make_shared<params::StorylineWindowParams>(std::move(items), level, item));
}

void MapStateDialogsHelper::showUnlimitedExpired() {
  if (limited() || !_user || !_user->lives()) return;
  const auto& lives = _user->lives();
  if (!lives->showUnlimitedExpired() || lives->hasUnlimitedLife() || !online()) return;
  // The flag is cleared before the request, so the next pass does not announce the same expiry
  // again. It stays set when a condition above fails, for example while offline, and the notice
  // can come later.
  lives->showUnlimitedExpired(false);
  request("UnlimitedLifeExpiredDialog");
}

void MapStateDialogsHelper::showEventCallDialog() {
  if (limited() || !_user) return;
  const auto& chests = _user->chests();
  if (!chests || !chests->available() || chests->eventCallWindowShowed()) return;
  // Reported only once the window is certain to be requested, so passes that stop at the checks
  // above send nothing.
  analytics::FirebaseEventSender::eventStart(chests->actionType());
  request(chests->eventCallWindowName());
}

void MapStateDialogsHelper::showMailDialog() {
  if (!limited() && mailDialogDue()) request("MailTemplate");
}

void MapStateDialogsHelper::showInstallMobDialog() {
  if (limited() || isMobileBuild() || !_user) return;
  const std::string network = networkName();
  if (network == "YM" || network == "FB_INSTANT" || _user->hasLinkedAccount() || !hasMobileVersion()) return;
  auto* local = domain::LocalData::getInstance();
  const std::string date = today();
  // The date is compared and stored only after the other conditions have passed, so a player who
  // is excluded does not use up the day. With storage the window is requested at most once per
  // local day; without it, on every pass that qualifies.
  if (local && local->getString(INSTALL_MOB_DATE_KEY) == date) return;
  if (local) local->setString(INSTALL_MOB_DATE_KEY, date);
  request("InstallMobDialog");
}

void MapStateDialogsHelper::showQuestDialog() {
  if (limited() || isMobileBuild() || !_questManager) return;
  if (_questManager->openDialogAtStart && !_questManager->showed) request("QuestTemplate");
}

// Handles the offers that showWelcomeBack() leaves out, those not flagged as special, using the
// same window template but without the top flag.
void MapStateDialogsHelper::showGiftDialog() {
  const auto offers = _user ? _user->specialOffer() : nullptr;
  if (!offers || offers->data().empty()) return;
  const auto& data = offers->data();
  for (std::size_t i = 0; i < data.size(); ++i) {
    if (!data[i] || flag(*data[i], "isSpecialOffer")) continue;
    auto record = std::make_shared<params::WelcomeBackWindowParams>(data[i], i + 1 == data.size());
    // This action goes to the repository's dialog manager if there is one, else to the injected
    // one, so it bypasses request() and has to raise the count itself. It also ends the loop: in a
    // list of gift, this action, gift, the third entry is not requested.
    if (text(*data[i], "actionType") == LEVEL_1000_COMPLETED) {
      auto* repository = app::Repository::getInstance();
      auto* manager = repository && repository->dialogManager() ? repository->dialogManager() : _dialogManager.get();
      ++_windowCount;
      if (manager) manager->createWindow("WelcomeBackTemplate", record, false);
      break;
    }
    request("WelcomeBackTemplate", record, false);
  }
}

void MapStateDialogsHelper::showRewardFromEvent() {
  const auto chests = _user ? _user->chests() : nullptr;
  if (!chests || !chests->hasOffer()) return;
  const auto rewards = chests->getRewardsCanClaim();
  if (!rewards) return;
  // The reward stays claimable here: its dialog claims it on the server,
  // so a dialog that never opens loses nothing.
  for (std::size_t i = 0; i < rewards->size(); ++i) {
    const auto& reward = (*rewards)[i];
    Cc::logch(_debugChannelName, "showRewardFromEvent: " + chests->actionType());
    request(chests->eventGetWindowName(), std::make_shared<params::EventWindowParams>(reward, i + 1 == rewards->size()));
  }
}

void MapStateDialogsHelper::showCompleteQuestDialog() {
  if (!_questManager || !_questManager->enabled || !hasResult()) return;
  // After a level the quest window is due either through the quest manager's own flag or because
  // the level result carries a first quest.
  if (_questManager->progressAndShowed || (_levelResult && _levelResult->firstQuest())) request("QuestTemplate");
}

void MapStateDialogsHelper::checkOpenBonuses() {
  const auto ended = _levelResult ? _levelResult->endedLevel() : nullptr;
  if (result() != domain::LevelResultDO::WIN_RESULT || !ended || !_repository) return;
  const auto booster = _repository->unlockBoosterOnCurrentLevel(ended->level());
  if (!booster) return;
  // The starting value stays, and is passed to the window as it is, when there is no config or no
  // reward bears the booster's name. Otherwise the first reward with that name supplies the count.
  int count = -999;
  if (auto* config = _repository->gameConfig())
    for (const auto& reward : config->rewardsForUser())
      if (reward && reward->name() == *booster) {
        count = reward->count();
        break;
      }
  request("BoostersUnlockTemplate", std::make_shared<params::BoosterUnlockWindowParams>(*booster, count));
}

void MapStateDialogsHelper::checkComingSoon() {
  // A one-time switch: it is turned off before the request, so one scheduling leads to one window.
  if (!_comingSoonScheduled) return;
  _comingSoonScheduled = false;
  request("LastLocationTemplate");
}

void MapStateDialogsHelper::checkRateDialog() {
  if (limited() || !isAllowedAppRate() || result() != domain::LevelResultDO::WIN_RESULT) return;
  // _levelResult needs no null check here because result() could not have equalled WIN_RESULT
  // without it. The level test lets a win on 11 through and stops one on 10.
  const auto ended = _levelResult->endedLevel();
  if (!ended || ended->level() < 11) return;
  Cc::logch(_debugChannelName, std::string("RateDialog :: isShownedThisSession = ") +
                                   (windows::AppRateDialog::isShownedThisSession ? "true" : "false"));
  if (windows::AppRateDialog::isShownedThisSession || windows::AppRateDialog::isAlreadyRated() ||
      windows::AppRateDialog::getIsShownToday())
    return;
  request("PopupGameRate");
}

void MapStateDialogsHelper::showGameChange() {
  // Applies to a result that has no ended level. hasResult() is tested first because it guarantees
  // _levelResult for the call after it.
  if (limited() || !hasResult() || _levelResult->endedLevel() || !_user) return;
  if (_user->canOpenChangeWindow()) request("GameChangeTemplate");
}

void MapStateDialogsHelper::openLocationCompleteDialogIfNeed() {
  if (!_mapState || !_user) return;
  const auto location = _mapState->location();
  if (!location) return;
  const std::int32_t last =
      location->isBonus() ? _user->findLastLevelOnLocation(location->location) : _user->findLastLevel();
  // Looks at the location before the one on show: the player's last level must lie in the current
  // location, and the level just before its start must complete the previous one. If location 3
  // spans 41 to 60 and the last level is 41, level 40 is checked and the dialog is for location 2.
  if (last >= location->levelBegin && last <= location->levelEnd &&
      _mapState->checkCompleteLocation(location->levelBegin - 1))
    openLocationCompleteDialog(location->location - 1, [this] { locationCompleteDialogCallback(); },
                               location->isBonus());
}

void MapStateDialogsHelper::openLocationCompleteDialog(std::int32_t locationId, Callback callback, bool isBonus) {
  if (isBonus)
    request("BonusLocCompleteTemplate", std::make_shared<params::BonusLocationCompleteParams>(locationId, callback));
  else
    request("LocationCompleteTemplate", std::make_shared<params::LocationCompleteParams>(locationId, callback));
  // Stays set for the rest of the pass; the next showDialogs() resets it.
  _leaveMapState = true;
}

// The dialog calls back after the pass, maybe after the map it was asked
// on has gone: the map on show now is told.
void MapStateDialogsHelper::locationCompleteDialogCloseCallback() {
  if (MapState* map = currentMapState()) map->locationCompleteDialogCloseCallback();
}
void MapStateDialogsHelper::locationCompleteDialogCallback() {
  if (MapState* map = currentMapState()) map->locationCompleteDialogCallback();
}

MapState* MapStateDialogsHelper::currentMapState() const {
  auto* repository = app::Repository::getInstance();
  auto* manager = repository ? repository->stateManager() : nullptr;
  // Null when the current state is not a map. The pointer does not own the state and is good only
  // while the state manager keeps it, which is why the dialog callbacks and openGameStartDialog()
  // ask again instead of relying on an older _mapState.
  return manager ? dynamic_cast<MapState*>(manager->currentState().get()) : nullptr;
}

void MapStateDialogsHelper::openChestPresentDialog(const std::string& targetName) {
  if (_soundManager) _soundManager->playSound("chest_close");
  request(targetName == "chestConteiner" ? "Present1000DialogTemplate" : "PresentDialogTemplate");
}

// --- The start dialog of the next level.

void MapStateDialogsHelper::showStartDialog() {
  const auto location = _mapState ? _mapState->location() : nullptr;
  if (!location || !_user) {
    if (_levelResult) _levelResult->clean();
    return;
  }
  const std::int32_t level =
      location->isBonus() ? _user->findLastLevelOnLocation(location->location) : _user->findLastLevel();
  Cc::logch(CHANNEL, "last level: " + std::to_string(level));
  // A last level outside the location on show, for instance when the player looks at an older
  // location, starts no delay.
  if (level >= location->levelBegin && level <= location->levelEnd) {
    const auto record = _user->findLevel(level);
    const bool completed = record && record->completed();
    if (location->isBonus() && level == location->levelEnd && completed) {
      // Every level of the bonus location is done: nothing to offer.
    } else if (completed && level == location->levelEnd) {
      // The player finished the final level of an ordinary location. If the last existing location
      // ends at that same level, there is no next level to offer; otherwise the delay starts with
      // the finished level's number.
      const auto lastExisting = location::LocationManager::getLastExistingLocation();
      if (lastExisting && lastExisting->levelEnd == level) return;
      addStartDialogDelay(Value::array({Value(level)}));
    } else {
      addStartDialogDelay(Value::array({Value(level)}));
    }
  }
  if (_levelResult) _levelResult->clean();
}

void MapStateDialogsHelper::addStartDialogDelay(const Value& args) {
  // Kept so that a touch can restart the delay with the same level.
  _delayOpenParams = args;
  scheduleStartDialog();
}

void MapStateDialogsHelper::scheduleStartDialog() {
  game::Delayed::call1<Value>(DELAY_SHOW_START_DIALOG,
                              foundation::Callback<void(Value)>(this, &MapStateDialogsHelper::onStartDialogDue),
                              _delayOpenParams);
}

// Any touch other than hovering starts the full wait again, so the dialog does not open while the
// player is busy on the map. Empty parameters mean nothing is waiting. The old call has to be
// killed before the new one is scheduled, or both would fire.
void MapStateDialogsHelper::restartStartDialogDelay(const ::lumen::events::Touch* touch) {
  if (!touch || touch->phase() == ::lumen::events::TouchPhase::HOVER || _delayOpenParams.isNone()) return;
  game::Delayed::killCallsTo1<Value>(foundation::Callback<void(Value)>(this, &MapStateDialogsHelper::onStartDialogDue));
  scheduleStartDialog();
}

void MapStateDialogsHelper::removeStartDialogDelay() {
  // Emptying the parameters also turns restartStartDialogDelay() off, so a later touch cannot
  // bring a cancelled dialog back.
  _delayOpenParams = Value();
  game::Delayed::killCallsTo1<Value>(foundation::Callback<void(Value)>(this, &MapStateDialogsHelper::onStartDialogDue));
}

// Taking the argument by value matters: openGameStartDialog() resets _delayOpenParams before it
// reads its arguments, so a reference to that member would be empty by then.
void MapStateDialogsHelper::onStartDialogDue(Value args) { openGameStartDialog(args); }

void MapStateDialogsHelper::openGameStartDialog(const Value& args) {
  removeStartDialogDelay();
  // The level number is the first element of the array. A value that is no array, an empty array
  // or a first element that is not a number ends the call, with the delay already cancelled.
  const Value first = args.isArray() && args.size() > 0 ? args[std::size_t{0}] : Value();
  if (!first.isNumber()) return;
  const auto level = static_cast<std::int32_t>(first.asNumber());
  if (tutorialRuns()) return;
  // Fills in what no earlier pass has set, so the method also works before showDialogs() has found
  // a repository or user.
  if (!_repository) _repository = domain::M3Repository::getInstance();
  if (!_user && _repository) _user = _repository->user();
  const auto lives = _user ? _user->lives() : nullptr;
  // One life is enough to go on. With none, or with no lives record, the life shop is requested
  // instead and the selected level stays unchanged.
  if (!lives || lives->lives() < 1) {
    request("ShopLifeTemplate");
    return;
  }
  // A tap may come from a map newer than the last pass.
  _mapState = currentMapState();
  if (_repository) {
    // The repository knows levels by name: level 7 is selected as "lvl7".
    _repository->selectedLevel("lvl" + std::to_string(level));
    if (_mapState) _repository->location(_mapState->location());
  }
  // Has to be set before setLevelRequirements(), which reads the level from this member.
  _level = level;
  // The levels manager is an optional injection; without it, as with an unknown level, no window
  // opens and the error below is logged.
  if (_levelsManager && _levelsManager->hasLevel(level)) {
    setLevelRequirements();
    return;
  }
  Cc::errorch(CHANNEL, "Level #" + std::to_string(level) + " was not found in assets. try to check locations_zip");
}

// Relies on the caller having checked that _levelsManager is set and has _level, so it tests
// neither again.
void MapStateDialogsHelper::setLevelRequirements() {
  const auto goals = _levelsManager->getLevelRequirements(_level);
  const auto boosters = _levelsManager->getLevelStartBoosters(_level);
  const bool hard = _levelsManager->getIsHardLevel(_level);
  std::string bossFight;
  params::Requirements requirements;
  for (const auto& goal : goals) {
    // Null goals are dropped, so the window receives only real ones. The first boss goal fixes the
    // type: "boss_ai" followed by "boss_fight" gives "boss_ai", and no boss goal leaves the text
    // empty.
    if (!goal) continue;
    requirements.push_back(goal);
    if (bossFight.empty() && (goal->getType() == "boss_fight" || goal->getType() == "boss_ai"))
      bossFight = goal->getType();
  }
  // Hands the window parameters a shared pointer to the map instead of the raw one held here; it
  // stays null when the current state is not a map.
  std::shared_ptr<GameState> state;
  if (_mapState) state = _mapState->sharedFromThis<GameState>();
  request(getStartDialogName(!bossFight.empty(), hard),
          std::make_shared<params::LevelStartWindowParams>(state, _level, boosters, requirements, bossFight));
}

std::string MapStateDialogsHelper::getStartDialogName(bool isBossFight, bool isHardLevel) const {
  // A boss fight outranks difficulty: a hard level with a boss goal gets the boss template.
  if (isBossFight) return "GameStartBossTemplate";
  return isHardLevel ? "GameStartHardTemplate" : "GameStartTemplate";
}

// Registers the class for injection. The names in the JSON text have to match the .field() names,
// so renaming a member means changing both. Only _dialogManager lacks the optional mark; the other
// three may stay null and are tested before use.
INJECT_CLASS(MapStateDialogsHelper, "com.tramlo.vantrel.state.MapStateDialogsHelper", nullptr,
             R"({"vars":[{"name":"_dialogManager","metadata":[{"name":"I","value":[]}],)"
             R"("type":"com.tramlo.vantrel.windows.dialogManager.DialogManager"},)"
             R"({"name":"_levelsManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.location.LevelsManager"},)"
             R"({"name":"_soundManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.sound.SoundManager"},)"
             R"({"name":"_mailManager","metadata":[{"name":"I","value":[{"key":"optional","value":"true"}]}],)"
             R"("type":"com.tramlo.vantrel.domain.mails.MailManager"}]})")
    .ctor<>()
    .field("_dialogManager", &MapStateDialogsHelper::_dialogManager)
    .field("_levelsManager", &MapStateDialogsHelper::_levelsManager)
    .field("_soundManager", &MapStateDialogsHelper::_soundManager)
    .field("_mailManager", &MapStateDialogsHelper::_mailManager);

}  // namespace vantrel::state
