/*
 * Runs purchases along three paths: in-game coins, the platform store and rewarded videos. buy
 * chooses between the first two, while buyVideoItem starts the third. Store and video purchases
 * wait for the server's confirmation, apply its reply to the user and only then report success.
 * Asynchronous steps hold the instance through weak pointers, so a pending callback does not keep
 * it alive, and the wait screen raised for a server check has to be lowered on each way out.
 */
#include "vantrel/services/BillingApi.h"

#include <utility>

#include "foundation/Cc.h"
#include "foundation/events/Event.h"
#include "host/system/SimulatedBilling.h"
#include "vantrel/domain/BillingItemManager.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/methods/MailMethods.h"
#include "vantrel/services/CoroutineScheduler.h"
#include "vantrel/services/IngameTransaction.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/SocialMobileApi.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::services {

namespace {
constexpr const char* LOG = "billing";

std::shared_ptr<BillingApi>& instanceSlot() {
  static std::shared_ptr<BillingApi> instance;
  return instance;
}

// Counts a missing user or currency record as 0 coins, so callers need no null checks of their
// own.
int coins() {
  domain::M3User* user = domain::M3Repository::getInstance()->user();
  return user && user->currency() ? user->currency()->coins() : 0;
}
}  // namespace

// The store's receipt check of one order; `done` learns whether the server
// granted it, with the server's reply (a granted payment carries the
// player's new maps).
class StoreReceiptCheck : public social::SocialMobileApi {
 public:
  using Done = std::function<void(bool granted, const foundation::Value& reply)>;
  explicit StoreReceiptCheck(Done done) : _done(std::move(done)) {
    addEventListener(ORDER_SUCCESS, foundation::events::EventListener(this, &StoreReceiptCheck::onEnded));
    addEventListener(ORDER_ERROR, foundation::events::EventListener(this, &StoreReceiptCheck::onEnded));
  }
  ~StoreReceiptCheck() override {
    removeEventListener(ORDER_SUCCESS, foundation::events::EventListener(this, &StoreReceiptCheck::onEnded));
    removeEventListener(ORDER_ERROR, foundation::events::EventListener(this, &StoreReceiptCheck::onEnded));
  }
  void productVerificated(const foundation::Value& reply, const std::string& item) override {
    // Stored before the base class runs, so that an order event sent from there finds the reply
    // ready in onEnded.
    _reply = reply;
    SocialMobileApi::productVerificated(reply, item);
  }

 private:
  void onEnded(foundation::events::Event& event) {
    // Moves the callback out and clears the member before calling it, so a second order event
    // finds nothing to call and the purchase is answered once.
    Done done = std::move(_done);
    _done = nullptr;
    if (done) done(event.type() == ORDER_SUCCESS, _reply);
  }
  Done _done;
  foundation::Value _reply;
};

std::shared_ptr<BillingApi> BillingApi::getInstance() {
  // The instance must be owned by a shared_ptr, because the purchase methods call sharedFromThis.
  if (!instanceSlot()) instanceSlot() = std::make_shared<BillingApi>();
  return instanceSlot();
}

void BillingApi::resetInstance() { instanceSlot().reset(); }

BillingApi::BillingApi() = default;
BillingApi::~BillingApi() = default;

void BillingApi::buy(ItemPtr item, Success onSuccess, Fail onFail) {
  if (!item) {
    if (onFail) onFail(ERROR);
    return;
  }
  Cc::logch(LOG, "buy " + item->nameItem());
  if (item->isRealPayment())
    buyInStore(item, std::move(onSuccess), std::move(onFail));
  else
    buyForCoins(item, std::move(onSuccess), std::move(onFail));
}

void BillingApi::buyForCoins(const ItemPtr& item, Success onSuccess, Fail onFail) {
  // An exact balance is enough: 100 coins buy an item priced 100, while 99 lead to the coin shop.
  // On that path onSuccess is dropped and the item is not bought, even if the player then gets
  // coins; the result arrives through onFail.
  if (coins() < item->price()) {
    openCoinShop(std::move(onFail));
    return;
  }
  auto transaction = std::make_shared<IngameTransaction>(
      item, [onSuccess = std::move(onSuccess), onFail = std::move(onFail)](bool granted) {
        if (granted) {
          if (onSuccess) onSuccess();
        } else if (onFail) {
          onFail(ERROR);
        }
      });
  transaction->start();
}

void BillingApi::openCoinShop(Fail onFail) {
  // Taken before the shop opens, as the closing callback judges by the difference: 40 coins before
  // and 140 after give COINS_SUCCES, still 40 gives COINS_CANCEL.
  const int before = coins();
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  // Offline, or with nothing to show the shop on, no shop opens and no
  // close would ever answer: the purchase ends now, without coins bought.
  if (showIfOffline() || !repository->dialogManager()) {
    if (onFail) onFail(COINS_CANCEL);
    return;
  }
  repository->showCoinsDialog([before, onFail = std::move(onFail)](const foundation::Value&) {
    if (onFail) onFail(coins() > before ? COINS_SUCCES : COINS_CANCEL);
  });
}

void BillingApi::buyInStore(const ItemPtr& item, Success onSuccess, Fail onFail) {
  // The receipt check needs the server: nothing is charged while offline.
  if (showIfOffline()) {
    if (onFail) onFail(NO_INTERNET);
    return;
  }
  if (!SocialApi::isBillingReady()) SocialApi::initBilling();
  const std::string product = item->nameItem();
  std::weak_ptr<BillingApi> self = sharedFromThis<BillingApi>();
  host::system::SimulatedBilling::instance().purchase(
      product, [self, product, onSuccess, onFail](const host::system::StorePurchase& purchase) {
        auto alive = self.lock();
        // Handles both cancelling and store errors, which onFail tells apart as CANCEL and ERROR.
        // No receipt check is started for either.
        if (purchase.outcome != host::system::StorePurchase::Outcome::Success) {
          Cc::logch(LOG, "store purchase of " + product + " ended: " +
                             (purchase.error.empty() ? std::string("cancelled") : purchase.error));
          if (onFail) onFail(purchase.outcome == host::system::StorePurchase::Outcome::Cancelled ? CANCEL : ERROR);
          return;
        }
        // Announces that the store has accepted the payment. The server has not yet checked the
        // receipt at this point, so listeners must not take it as a grant.
        if (auto* bus = domain::M3Repository::getInstance()->eventDispatcher()) {
          foundation::events::Event confirm(BILLING_CONFIRM);
          bus->dispatchEvent(confirm);
        }
        if (!alive) return;
        waitScreen(true);
        auto check = std::make_shared<StoreReceiptCheck>([onSuccess, onFail](bool granted, const foundation::Value& reply) {
          waitScreen(false);
          if (granted) {
            // Applied before onSuccess, so the callback already sees the updated user.
            applyReply(reply["response"]);
            if (onSuccess) onSuccess();
          } else if (onFail) {
            onFail(ERROR);
          }
        });
        // The member keeps the check alive after this callback returns; the next store purchase
        // replaces it.
        alive->_receiptCheck = check;
        check->verifyPurchase(product, purchase.receipt);
      });
}

void BillingApi::buyVideoItem(ItemPtr item, Success onSuccess, Fail onFail) {
  if (showIfOffline()) return;
  if (!item) {
    if (onFail) onFail(ERROR);
    return;
  }
  Cc::logch(LOG, "video for " + item->nameItem());
  waitScreen(true);
  std::weak_ptr<BillingApi> self = sharedFromThis<BillingApi>();
  // Used when the repository has no ad manager.
  VideoAdManager fallback;
  const VideoAdManager* ads = domain::M3Repository::getInstance()->adManager();
  (ads ? *ads : fallback).showVideo([self, item, onSuccess, onFail](bool completed, const std::string& provider, const std::string& id) {
    auto alive = self.lock();
    // An unfinished video ends here as CANCEL, without asking the server for a reward.
    if (!completed || !alive) {
      waitScreen(false);
      if (onFail) onFail(CANCEL);
      return;
    }
    // The wait screen stays up from here through all confirmation tries; confirmVideo lowers it.
    alive->confirmVideo(item, provider, id, 0, onSuccess, onFail);
  });
}

void BillingApi::confirmVideo(const ItemPtr& item, const std::string& provider, const std::string& transactionId,
                              int attempt, Success onSuccess, Fail onFail) {
  auto call = std::make_shared<net::methods::MethodCheckVideoReward>(provider, item->nameItem(), transactionId);
  // A lost connection is one more unconfirmed try, not a dialog.
  call->setOnNetworkErrorHandlers(nullptr, &net::Method::dummyNetworkErrorCallback);
  std::weak_ptr<BillingApi> self = sharedFromThis<BillingApi>();
  net::ApiConnector::getInstance()->call(call, [self, item, provider, transactionId, attempt, onSuccess,
                                                onFail](const foundation::Value& reply) {
    const foundation::Value& response = reply["response"];
    // Needs a reply without an error, a response map and a true "completed". Anything else counts
    // as an unconfirmed try.
    const bool confirmed = !reply.has("error") && response.isMap() && response["completed"].toBool();
    auto alive = self.lock();
    // Tested before alive, so a confirmed reward is applied even when the instance is gone.
    if (confirmed) {
      waitScreen(false);
      applyReply(response);
      if (onSuccess) onSuccess();
      return;
    }
    // The first try has attempt 0, so there are at most VIDEO_CONFIRM_RETRIES + 1 calls. With a
    // limit of 3, that would be four calls.
    if (!alive || attempt >= VIDEO_CONFIRM_RETRIES) {
      Cc::logch(LOG, "video reward of " + item->nameItem() + " not confirmed");
      waitScreen(false);
      if (onFail) onFail(ERROR);
      return;
    }
    std::weak_ptr<BillingApi> again = alive;
    // The pause grows by one second per try: 1 second after attempt 0, 2 after attempt 1.
    alive->runLater(attempt + 1.0, [again, item, provider, transactionId, attempt, onSuccess, onFail] {
      if (auto api = again.lock()) {
        api->confirmVideo(item, provider, transactionId, attempt + 1, onSuccess, onFail);
      } else {
        waitScreen(false);
        if (onFail) onFail(ERROR);
      }
    });
  });
}

// Returns true when offline and has then already shown the connect dialog, so callers only need to
// stop.
bool BillingApi::showIfOffline() {
  if (net::ApiConnector::getInstance()->online()) return false;
  ConnectDialog::show(nullptr, nullptr);
  return true;
}

void BillingApi::applyReply(const foundation::Value& response) {
  // A reply with none of these keys, such as one holding just "completed", leaves the user
  // untouched and sends no update.
  if (!response.isMap() || !(response.has("currency") || response.has("boosters") || response.has("lives"))) return;
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  repository->user()->updateData(response);
  repository->dispatchUserUpdate();
}

void BillingApi::waitScreen(bool visible) {
  if (auto* dialogs = domain::M3Repository::getInstance()->dialogManager()) dialogs->setWaitScreenVisible(visible);
}

void BillingApi::runLater(double seconds, std::function<void()> run) {
  // A scheduler set in _later takes over completely; the coroutine is used only without one.
  if (_later) {
    _later(seconds, std::move(run));
    return;
  }
  // Shared because the coroutine body is called twice and cannot change its own captures: the
  // first call yields the wait, the second runs the task and ends.
  auto start = std::make_shared<bool>(true);
  CoroutineScheduler::StartCoroutine([start, seconds, run = std::move(run)]() -> std::optional<Yield> {
    if (*start) {
      *start = false;
      return Yield::waitSeconds(seconds);
    }
    run();
    return std::nullopt;
  });
}

}  // namespace vantrel::services
