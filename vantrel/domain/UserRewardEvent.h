#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"
#include "vantrel/domain/BillingAction.h"

namespace vantrel::domain {

// One stage of a chest event: a sale whose item the win of its level earns.
class RewardEvent : public BillingAction {
 public:
  explicit RewardEvent(const foundation::Value& data = foundation::Value());

  // The sale's keys, then "level", "stage" and "canClaimReward"; without a
  // record those three keep their values.
  void parse(const foundation::Value& data) override;
  void rewardClaimed() { canClaimReward = false; }
  bool isChest() const { return chest; }
  void isChest(bool value) { chest = value; }

  std::int32_t level = 0;
  std::int32_t stage = 0;
  bool canClaimReward = false;
  // Set by the map when it opens the stage's dialog for a chest.
  bool chest = false;

 private:
  void readStage(const foundation::Value& data);
};

using RewardEventPtr = std::shared_ptr<RewardEvent>;

// The player's chest event: stages bound to levels, an expiry and an id.
class UserRewardEvent : public foundation::Object {
 public:
  static constexpr const char* EVENT = "RegularChest";
  static constexpr const char* EVENT_HALLOWEEN = "HalloweenChest";
  static constexpr const char* EVENT_TGD = "ThanksgivingDayChest";
  static constexpr const char* EVENT_CHRISTMAS = "ChristmasChest";
  static constexpr const char* EVENT_ST_VALENTINE = "StValentinesDayChest";
  static constexpr const char* EVENT_EASTER = "EasterChest";
  static constexpr const char* UNDEFINED = "Undefined";

  explicit UserRewardEvent(const foundation::Value& data = foundation::Value());

  virtual void parse(const foundation::Value& data);
  virtual void checkRewardsExists();
  virtual bool hasOffer() const;
  virtual RewardEventPtr getRewardForLevel(std::int32_t level, bool withoutCanClaim = false) const;
  // None without an offer.
  virtual std::optional<std::vector<RewardEventPtr>> getRewardsCanClaim() const;
  virtual void setRewardClaimed(const RewardEventPtr& stage);
  virtual bool isAllRewardsCanClaim() const;
  // Server time in milliseconds decides the expiry.
  virtual bool available(double serverTimeMs) const;
  // By the repository's server time.
  bool available() const;

  const std::string& actionType() const { return _actionType; }
  std::int32_t actionId() const { return _actionId; }
  double expires() const { return _expires; }
  bool isRegular() const { return _actionType == EVENT; }
  bool isHalloween() const { return _actionType == EVENT_HALLOWEEN; }
  bool isThanksgiving() const { return _actionType == EVENT_TGD; }
  bool isChristmas() const { return _actionType == EVENT_CHRISTMAS; }
  bool isStValentinesDay() const { return _actionType == EVENT_ST_VALENTINE; }
  bool isEaster() const { return _actionType == EVENT_EASTER; }
  const char* eventCallWindowName() const { return "EventCallTemplate"; }
  const char* eventWindowName() const { return "EventTemplate"; }
  const char* eventGetWindowName() const { return "GetEventTemplate"; }
  const std::optional<std::vector<RewardEventPtr>>& data() const { return _data; }
  bool eventCallWindowShowed() const { return _eventCallWindowShowed; }
  void eventCallWindowShowed(bool value) { _eventCallWindowShowed = value; }

 private:
  void reset();

  std::optional<std::vector<RewardEventPtr>> _data;
  double _expires = 0;
  std::int32_t _actionId = 0;
  std::string _actionType = UNDEFINED;
  bool _eventCallWindowShowed = false;
};

}  // namespace vantrel::domain
