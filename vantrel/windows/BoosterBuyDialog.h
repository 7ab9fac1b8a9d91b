#pragma once
#include <memory>
#include <string>

#include "vantrel/windows/base/DialogWindowLumen.h"

namespace foundation::events {
class Event;
}
namespace lumen::events {
class Event;
}
namespace vantrel::domain {
class BillingItem;
}
namespace vantrel::services {
class BillingApi;
}

namespace vantrel::windows {

// The booster shop: offers the shop item of one booster (its parameters'
// booster name) and buys it on "ButtonBuy" with the panels frozen. After a
// purchase it tells the shared bus which booster was bought
// ("boosterDialogSuccesBuy") and closes; a purchase that ends without the
// booster leaves it open for another try. The close button and the back key
// close it.
class BoosterBuyDialog : public base::DialogWindowLumen {
 public:
  static constexpr const char* BUTTON_BUY = "ButtonBuy";

  BoosterBuyDialog();
  ~BoosterBuyDialog() override;

  void initialize() override;
  void dispose() override;
  bool onEscapeButtonClicked() override;

  // The shop item of a booster: the item of that id, else the first item
  // whose rewards give the booster; none when the shop sells none.
  static std::shared_ptr<domain::BillingItem> itemForBooster(const std::string& booster);

  virtual void setTexts();
  virtual void onClickBuy();
  virtual void successBuy();
  // The purchase ended without the booster: the dialog takes presses again.
  virtual void onPurchaseEnded(foundation::events::Event& event);

  const std::string& boosterName() const { return _boosterName; }
  const std::shared_ptr<domain::BillingItem>& item() const { return _item; }
  bool buying() const { return _buying; }
  // The billing service purchases go through; the run's one unless set.
  void billingApi(std::shared_ptr<services::BillingApi> value) { _billingApi = std::move(value); }

 protected:
  void onTriggered(lumen::events::Event* event);
  void setBuyEnabled(bool value);
  void listenForEnd(bool value);

  std::string _boosterName;
  std::shared_ptr<domain::BillingItem> _item;
  std::shared_ptr<services::BillingApi> _billingApi;
  bool _buying = false;
  bool _listening = false;
};

}  // namespace vantrel::windows
