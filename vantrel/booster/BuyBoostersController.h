#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "foundation/events/EventDispatcher.h"
#include "vantrel/domain/ISingleton.h"

namespace vantrel::domain {
class BillingItem;
}
namespace vantrel::services {
class BillingApi;
}
namespace vantrel::state {
class GameState;
}

namespace vantrel::booster {

// Buys a booster item for the player (coins, a store payment or a video)
// through the billing service and books the purchase for analytics. One
// for the run; one purchase at a time.
class BuyBoostersController : public foundation::events::EventDispatcher, public domain::ISingleton {
 public:
  static constexpr const char* LOG = "BuyBoostersController";
  static constexpr const char* EVENT_BILLING = "Purchases:Boost:Billing";
  static constexpr const char* EVENT_SUCCESS = "Purchases:Boost:Success";
  static constexpr const char* EVENT_FAIL = "Purchases:Boost:Fail";

  using ItemPtr = std::shared_ptr<domain::BillingItem>;

  static BuyBoostersController* getInstance();

  BuyBoostersController();
  ~BuyBoostersController() override;

  // --- in slot order ---
  void destroy() override;
  // Starts a purchase of the item from the state; `successBuy` once it was
  // granted. Without a billing service the run's one is used.
  virtual void buyBooster(ItemPtr item, std::shared_ptr<state::GameState> gameState, std::function<void()> successBuy,
                          std::shared_ptr<services::BillingApi> billingApi, bool isVideo = false);
  virtual void onFailVideo(const std::string& reason);
  virtual void prepareAnalytics(const std::string& boosterName);
  virtual void billingSuccessEventHandler();
  virtual void sendBuyingToAmplitude();
  virtual void billingEventFailHandler(const std::string& reason);
  virtual void failDialogCallback();
  virtual void successDialogCallback();
  virtual void resumeLevelState();

  // For each reward of each bought item, the level start count at its purchase.
  std::map<std::string, int> buyedBoosters;

 private:
  static std::shared_ptr<BuyBoostersController> _instance;

  std::weak_ptr<state::GameState> _gameState;
  std::function<void()> _successBuy;
  ItemPtr _booster;
  // The purchase the billing service's answers belong to: an answer to an
  // earlier one reaches nothing.
  int _purchase = 0;
};

}  // namespace vantrel::booster
