/*
 * Defines events for user data and for screens, each pairing a type string with a Value payload.
 * Both classes override clone so that a copy keeps its concrete class and its payload, which a
 * listener needs after casting the event back.
 */
#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/Event.h"

namespace vantrel::domain {

// The player's data changed. Neither bubbles nor can be cancelled.
class UserEvent : public foundation::events::Event {
 public:
  static constexpr const char* UPDATED = "userUpdated";
  static constexpr const char* LIFE_TIME_CHANGED = "userLifeTimeChanged";
  static constexpr const char* COINS_DATA_CHANGED = "coinsDataChanged";
  static constexpr const char* PROFILE_TYPE_CHANGED = "profileTypeChanged";
  static constexpr const char* UNLIMITED_LIVES_EXPIRED = "unlimitedLivesExpired";
  static constexpr const char* SHOP_PROFILE_TYPE_CHANGED = "shopProfileTypeChanged";

  explicit UserEvent(std::string type, foundation::Value params = foundation::Value())
      : foundation::events::Event(std::move(type)), _params(std::move(params)) {}

  const foundation::Value& params() const { return _params; }
  // Reads the first payload element, so it only makes sense for an event sent with the seconds in
  // that place: a payload of [90] gives 90.
  int timeToRestoreSec() const { return _params[0].toInt(); }
  std::shared_ptr<foundation::events::Event> clone() const override {
    return std::make_shared<UserEvent>(type(), _params);
  }

 private:
  foundation::Value _params;
};

// A plain event for the screens, with a payload.
class UIEvent : public foundation::events::Event {
 public:
  static constexpr const char* FREEZE_PANELS = "freezePanels";
  static constexpr const char* UNFREEZE_PANELS = "unFreezePanels";
  static constexpr const char* FREEZE_SCROLL_CONTROLLERS = "freezeScrollControllers";
  static constexpr const char* UNFREEZE_SCROLL_CONTROLLERS = "unfreezeScrollControllers";
  static constexpr const char* BOOSTER_DIALOG_SUCCES_BUY = "boosterDialogSuccesBuy";

  explicit UIEvent(std::string type, foundation::Value data = foundation::Value())
      : foundation::events::Event(std::move(type)), data(std::move(data)) {}
  // Copies the payload as it is at this moment, including changes made since construction.
  std::shared_ptr<foundation::events::Event> clone() const override {
    return std::make_shared<UIEvent>(type(), data);
  }

  // Public and writable, unlike the payload of UserEvent, so one handler can alter what a later
  // one reads from the same object.
  foundation::Value data;
};

}  // namespace vantrel::domain
