#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

class BillingItem;

// A sale the server grants the player: one shop item with a type, an id and
// an expiry. The player's record holds the current one ("billingAction") and
// the special offers, both built from the same records.
class BillingAction : public foundation::Object {
 public:
  static constexpr int HALLOWEEN_AVAILABLE_FROM_LEVEL = 8;
  static constexpr int MANY_STATE_ACTION_AVAILABLE_FROM_LEVEL = 10;
  static constexpr const char* NEW_YEAR = "NewYear";
  static constexpr const char* HALLOWEEN = "Halloween";
  static constexpr const char* THANKSGIVING_DAY = "ThanksgivingDay";
  static constexpr const char* CHRISTMAS = "Christmas";
  static constexpr const char* ST_VALENTINES_DAY = "StValentinesDay";
  static constexpr const char* EASTER = "Easter";
  static constexpr const char* INDEPENDENCE_DAY = "IndependenceDay";
  static constexpr const char* FIRST_PAYMENT = "FirstPayment";
  static constexpr const char* NO_PAYMENT_LONG_TIME = "LongtimeNoPayment";
  static constexpr const char* UNIVERSAL_ACTION = "Universal";
  static constexpr const char* SPECIAL_OFFER = "ComebackOffer";
  static constexpr const char* UNDEFINED = "Undefined";
  static constexpr const char* LEVEL1000 = "Level1000Completed";
  // The dialogs a sale opens in.
  static constexpr const char* SPECIAL_OFFER_WINDOW = "SpecialOfferTemplate";
  static constexpr const char* WINTER_SALE_WINDOW = "WinterSaleTemplate";

  explicit BillingAction(const foundation::Value& data = foundation::Value());
  ~BillingAction() override;

  // No record ends the sale: id 0, type "Undefined", no item, no expiry.
  virtual void parse(const foundation::Value& data);

  bool isHalloween() const { return _actionType == HALLOWEEN; }
  bool isNewYear() const { return _actionType == NEW_YEAR; }
  bool isThanksgivingDay() const { return _actionType == THANKSGIVING_DAY; }
  bool isStValentinesDay() const { return _actionType == ST_VALENTINES_DAY; }
  bool isEaster() const { return _actionType == EASTER; }
  bool isIndependenceDay() const { return _actionType == INDEPENDENCE_DAY; }
  bool isChristmas() const { return _actionType == CHRISTMAS; }
  bool isFirstPayment() const { return _actionType == FIRST_PAYMENT; }
  bool isNoPaymentLongTime() const { return _actionType == NO_PAYMENT_LONG_TIME; }
  bool isUniversalAction() const { return _actionType == UNIVERSAL_ACTION; }
  bool isSpecialOffer() const { return _actionType == SPECIAL_OFFER; }
  // Holiday sales, and every type that is none of the others.
  bool isSeasonAction() const {
    return !isUniversalAction() && !isNoPaymentLongTime() && !isSpecialOffer() && !isFirstPayment();
  }
  bool isManyStateAction() const { return true; }
  bool isBoosterPackAction() const { return isStValentinesDay() || isEaster() || isIndependenceDay(); }
  bool isPaymentAction() const { return isFirstPayment() || isNoPaymentLongTime(); }

  // Empty when the record named no type.
  std::string actionType() const { return _actionType; }
  int actionId() const { return _actionId; }
  // Server milliseconds; 0 or less: no end.
  double expires() const { return _expires; }
  const std::string& item() const { return _item; }
  const std::shared_ptr<BillingItem>& itemInfo() const { return _itemInfo; }

  // The store offers the item, the sale has not ended and its id is above 0;
  // by the repository's server time.
  bool available() const;
  bool available(double serverTimeMs) const;
  // The dialog that shows the sale.
  std::string windowName() const;

  // The record as last parsed; none after a reset.
  foundation::Value data;

 protected:
  void reset();

  double _expires = 0;
  std::string _item;
  int _actionId = 0;
  std::string _actionType = UNDEFINED;
  std::shared_ptr<BillingItem> _itemInfo;
};

using BillingActionPtr = std::shared_ptr<BillingAction>;

// A come-back offer made on the device around an item; never available.
class FakeBillingAction : public BillingAction {
 public:
  explicit FakeBillingAction(const std::shared_ptr<BillingItem>& item);
  void parse(const foundation::Value&) override {}
};

// Carries the new-payer promotion item for the shop's tile; never available.
class NewPlayerPromoBillingAction : public BillingAction {
 public:
  NewPlayerPromoBillingAction();
  // Takes the catalogue's promotion item; the record is not read.
  void parse(const foundation::Value& data) override;
};

}  // namespace vantrel::domain
