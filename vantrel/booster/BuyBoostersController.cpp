/*
 * Runs a booster purchase from request to booked result. Starting one stores the item, a weak
 * reference to the game state and the success callback, then hands the billing service callbacks
 * tied to a fresh purchase number. An answer is handled only while that number is still current,
 * and handling it raises the number, so a repeated or late answer is dropped. A granted purchase
 * is booked, the caller's callback runs and the level resumes; a failed one drops the callback
 * uncalled. Steps that need the level are skipped when the state is gone or is another kind of
 * state.
 */
#include "vantrel/booster/BuyBoostersController.h"

#include <cmath>
#include <utility>

#include "foundation/Cc.h"
#include "inject/Injector.h"
#include "vantrel/analytics/AmplitudeLevelStatistic.h"
#include "vantrel/analytics/CategoryBooster.h"
#include "vantrel/analytics/CategoryLevels.h"
#include "vantrel/analytics/CategoryPayments.h"
#include "vantrel/analytics/M3Analytics.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/UserEvent.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/game/fuuu/FuuuChecker.h"
#include "vantrel/services/BillingApi.h"
#include "vantrel/state/LevelState.h"
#include "vantrel/state/MapState.h"
#include "vantrel/windows/dialogManager/DialogList.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::booster {

std::shared_ptr<BuyBoostersController> BuyBoostersController::_instance;

namespace {
void dispatchOnRepository(const char* type) {
  domain::UIEvent event(type);
  domain::M3Repository::getInstance()->dispatchEvent(event);
}

// Gives null when the level has no injector or the injector has no mapping for T, so callers must
// test the result. The mapping is checked first so that an instance is requested only for a mapped
// type.
template <class T>
std::shared_ptr<T> fromLevel(state::LevelState& level) {
  inject::Injector* injector = level.injector();
  if (!injector || !injector->hasMapping<T>()) return nullptr;
  return injector->getInstance<T>();
}
}  // namespace

// Created on first use and held by a shared_ptr, which buyBooster relies on to take a weak
// reference to the controller. After destroy, the next call builds and registers a new instance.
BuyBoostersController* BuyBoostersController::getInstance() {
  if (!_instance) {
    _instance = std::make_shared<BuyBoostersController>();
    domain::SingletonManager::getInstance()->addSingleton(_instance);
  }
  return _instance.get();
}

BuyBoostersController::BuyBoostersController() = default;
BuyBoostersController::~BuyBoostersController() = default;

void BuyBoostersController::destroy() {
  // The identity check keeps an instance that is no longer the current one from dropping its
  // successor. Releasing the last reference deletes this object, so nothing may touch members
  // after it.
  if (_instance.get() == this) _instance.reset();
}

void BuyBoostersController::buyBooster(ItemPtr item, std::shared_ptr<state::GameState> gameState,
                                       std::function<void()> successBuy, std::shared_ptr<services::BillingApi> billingApi,
                                       bool isVideo) {
  if (!item) {
    Cc::errorch(LOG, "buy booster: no item");
    return;
  }
  Cc::logch(LOG, "buy booster:", item->nameItem());
  _gameState = gameState;
  _successBuy = std::move(successBuy);
  _booster = item;
  // With the counter at 0 this purchase becomes 1 and its callbacks capture 1. If another purchase
  // starts before the answer, the counter is 2 and the answer to 1 no longer matches.
  const int purchase = ++_purchase;
  // Reads _gameState, so it has to come after the assignment above.
  prepareAnalytics(item->nameItem());
  analytics::CategoryPayments::ITEM_TYPE = "Boost";
  domain::M3User* user = domain::M3Repository::getInstance()->user();
  // A missing user or currency counts as 0 coins. For a price of 50, a balance of 30 sends the
  // billing event below and a balance of exactly 50 does not.
  const int coins = user && user->currency() ? user->currency()->coins() : 0;
  if (!item->isRealPayment() && item->price() > coins)
    analytics::CategoryPayments::sendBuyBoosterEvent(EVENT_BILLING, true);

  if (!billingApi) billingApi = services::BillingApi::getInstance();
  // Answers are bound to this purchase and to the controller's life.
  std::weak_ptr<BuyBoostersController> self = sharedFromThis<BuyBoostersController>();
  // Gives null once the controller is destroyed or the number has moved on; each answer callback
  // tests this before it touches the controller.
  auto current = [self, purchase]() -> BuyBoostersController* {
    auto alive = self.lock();
    return alive && alive->_purchase == purchase ? alive.get() : nullptr;
  };
  auto success = [current] {
    if (auto* me = current()) me->billingSuccessEventHandler();
  };
  if (isVideo) {
    // Video failures go through onFailVideo, which may open a dialog before it joins the common
    // failure path.
    billingApi->buyVideoItem(item, success, [current](const std::string& reason) {
      if (auto* me = current()) me->onFailVideo(reason);
    });
  } else {
    billingApi->buy(item, success, [current](const std::string& reason) {
      if (auto* me = current()) me->billingEventFailHandler(reason);
    });
  }
}

// The booster name is recorded for any live state, but the area changes only for a level or for a
// map that has a location; otherwise the previous area stays.
void BuyBoostersController::prepareAnalytics(const std::string& boosterName) {
  auto state = _gameState.lock();
  if (!state) return;
  analytics::CategoryBooster::setBoosterNameForBuy(boosterName);
  if (auto* level = dynamic_cast<state::LevelState*>(state.get())) {
    analytics::CategoryBooster::area = analytics::M3Analytics::areaLevel(level->getLevel());
  } else if (auto* map = dynamic_cast<state::MapState*>(state.get())) {
    if (auto location = map->location()) analytics::CategoryBooster::area = analytics::M3Analytics::areaLocation(location->location);
  }
}

void BuyBoostersController::billingSuccessEventHandler() {
  // Raised before anything else runs, so a second answer to the same purchase, success or failure,
  // finds a different number and does nothing.
  ++_purchase;  // answered
  const int attempt = domain::M3Repository::getInstance()->sesionAttempt;
  if (_booster)
    for (const auto& reward : _booster->rewards())
      if (reward) buyedBoosters[reward->name()] = attempt;
  auto state = _gameState.lock();
  if (auto* level = dynamic_cast<state::LevelState*>(state.get())) {
    auto fuuu = fromLevel<game::fuuu::FuuuChecker>(*level);
    // Without a mapped checker the flag is sent as false.
    analytics::CategoryLevels::addBuyedBooster(_booster ? _booster->nameItem() : std::string(), fuuu && fuuu->isFuuu());
  }
  sendBuyingToAmplitude();
  analytics::CategoryLevels::paymentUsed = true;
  if (_successBuy) {
    // Moved to a local and cleared before the call because the callback may itself start a
    // purchase, which stores a new _successBuy; clearing afterwards would erase that one.
    auto successBuy = std::move(_successBuy);
    _successBuy = nullptr;
    successBuy();
  }
  resumeLevelState();
}

void BuyBoostersController::sendBuyingToAmplitude() {
  auto state = _gameState.lock();
  auto* level = dynamic_cast<state::LevelState*>(state.get());
  if (!level || !_booster) return;
  if (auto statistic = fromLevel<analytics::AmplitudeLevelStatistic>(*level))
    statistic->boosterBuy(_booster->nameItem(), static_cast<int>(std::trunc(_booster->price())),
                          analytics::CategoryLevels::progress);
}

// The two coin shop reasons send their own analytics and leave the level paused; any other reason
// resumes it. In every case the purchase number goes up, the success callback is dropped and the
// panels are unfrozen.
void BuyBoostersController::billingEventFailHandler(const std::string& reason) {
  if (reason == services::BillingApi::COINS_CANCEL) {
    failDialogCallback();
  } else if (reason == services::BillingApi::COINS_SUCCES) {
    successDialogCallback();
  } else {
    ++_purchase;  // answered
    _successBuy = nullptr;
    resumeLevelState();
    dispatchOnRepository(domain::UIEvent::UNFREEZE_PANELS);
    return;
  }
  // The coin shop closed: the booster was not bought and its dialog stays
  // with the player, the level still paused for it. The panels show the
  // coins as they are now; the dialog's next purchase freezes them again.
  ++_purchase;
  _successBuy = nullptr;
  dispatchOnRepository(domain::UIEvent::UNFREEZE_PANELS);
}

void BuyBoostersController::onFailVideo(const std::string& reason) {
  if (reason == services::BillingApi::ERROR) {
    // Only this reason opens the dialog, and only when a dialog manager exists; every reason then
    // continues to the common handler.
    if (auto* dialogs = domain::M3Repository::getInstance()->dialogManager())
      dialogs->createWindow(windows::dialogManager::DialogList::AD_NOT_AVALIABLE, nullptr, true);
  }
  billingEventFailHandler(reason);
}

void BuyBoostersController::failDialogCallback() {
  analytics::CategoryPayments::sendBuyBoosterEvent(EVENT_FAIL, true);
}

void BuyBoostersController::successDialogCallback() {
  sendBuyingToAmplitude();
  analytics::CategoryLevels::paymentUsed = true;
  analytics::CategoryPayments::sendBuyBoosterEvent(EVENT_SUCCESS, true);
}

void BuyBoostersController::resumeLevelState() {
  auto state = _gameState.lock();
  // The cast of an expired state's null pointer is also null, so one test covers both a vanished
  // state and one that is not a level.
  if (auto* level = dynamic_cast<state::LevelState*>(state.get())) level->resume();
}

}  // namespace vantrel::booster
