#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {
class BillingItem;
}

namespace vantrel::services {

class StoreReceiptCheck;

// Buys shop items: a coin item in game (the coin shop first when the coins
// are short), a real-payment item through the store with the server's
// receipt check, a video item for a watched rewarded video the server
// confirms. One purchase at a time: its answer comes through onSuccess (the
// item was granted) or onFail with a reason.
class BillingApi : public foundation::Object {
 public:
  // On the shared bus: a coin purchase's reply was applied to the player's
  // record, before its success callback.
  static constexpr const char* BILLING_SERVER = "billingServer";
  // On the application's bus: the store reported a payment as successful.
  static constexpr const char* BILLING_CONFIRM = "billingConfirm";
  // Reasons of onFail.
  static constexpr const char* COINS_SUCCES = "coins_succes";
  static constexpr const char* COINS_CANCEL = "coins_cancel";
  static constexpr const char* CANCEL = "cancel";
  static constexpr const char* ERROR = "error";
  static constexpr const char* NO_INTERNET = "no_internet";
  // Further confirmation requests of a watched video, 1 s, 2 s, ... apart.
  static constexpr int VIDEO_CONFIRM_RETRIES = 9;

  using ItemPtr = std::shared_ptr<domain::BillingItem>;
  using Success = std::function<void()>;
  using Fail = std::function<void(const std::string& reason)>;
  // Runs the function after the seconds; the routines' clock unless replaced.
  using Later = std::function<void(double seconds, std::function<void()> run)>;

  // This build's store leaves no purchase unfinished; the calls are counted.
  static void checkForNotFinishedPurchaes() { ++checks(); }
  static int& checks() {
    static int count = 0;
    return count;
  }

  // The run's billing service, made on first use.
  static std::shared_ptr<BillingApi> getInstance();
  static void resetInstance();

  BillingApi();
  ~BillingApi() override;

  virtual void buy(ItemPtr item, Success onSuccess, Fail onFail);
  virtual void buyVideoItem(ItemPtr item, Success onSuccess, Fail onFail);

  void later(Later value) { _later = std::move(value); }

 protected:
  virtual void buyForCoins(const ItemPtr& item, Success onSuccess, Fail onFail);
  virtual void openCoinShop(Fail onFail);
  virtual void buyInStore(const ItemPtr& item, Success onSuccess, Fail onFail);
  virtual void confirmVideo(const ItemPtr& item, const std::string& provider, const std::string& transactionId,
                            int attempt, Success onSuccess, Fail onFail);
  // The game is offline: the connection dialog is shown and true answered.
  virtual bool showIfOffline();
  // A granted purchase's reply: the player's maps it carries are taken.
  static void applyReply(const foundation::Value& response);
  static void waitScreen(bool visible);
  void runLater(double seconds, std::function<void()> run);

  Later _later;
  std::shared_ptr<StoreReceiptCheck> _receiptCheck;
};

}  // namespace vantrel::services
