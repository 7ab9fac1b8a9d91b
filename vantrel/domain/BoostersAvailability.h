#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

// The level whose completion unlocks each booster, in the order sent.
class BoostersAvailability : public foundation::Object {
 public:
  explicit BoostersAvailability(const foundation::Value& data = foundation::Value()) { parse(data); }

  virtual void parse(const foundation::Value& data);
  // 0 when the booster has no unlock level.
  std::int32_t getReqLevel(const std::string& booster) const;
  // The first booster, in the order sent, that unlocks at the level.
  std::optional<std::string> getBonusFromLevel(std::int32_t level) const;
  bool isBoosterAvailabe(const std::string& booster, std::int32_t level) const {
    return getReqLevel(booster) < level;
  }

 private:
  std::vector<std::pair<std::string, std::int32_t>> _boosters;
};

// A reward for reaching a number of stars.
class StarBonusData : public foundation::Object {
 public:
  virtual void parse(const foundation::Value& data);
  std::int32_t count() const { return _count; }
  const std::string& item() const { return _item; }
  std::int32_t stars() const { return _stars; }

 private:
  std::int32_t _count = 0;
  std::string _item;
  std::int32_t _stars = 0;
};

// One slot of the lottery.
class LotteryData : public foundation::Object {
 public:
  static constexpr const char* ORDERS[3] = {"s_weekly_", "s_daily_", "s_fast_"};

  virtual void parse(const foundation::Value& data);
  static std::optional<std::string> getOrderItem(int index);
  std::int32_t slot() const { return _slot; }
  const std::string& item() const { return _item; }
  std::int32_t count() const { return _count; }

 private:
  std::int32_t _slot = 0;
  std::string _item;
  std::int32_t _count = 0;
};

class LotteryType {
 public:
  static constexpr const char* FAST = "Fast";
  static constexpr const char* DAILY = "Daily";
  static constexpr const char* WEEKLY = "Weekly";
  static std::optional<std::string> getTypeFromId(int id);
};

}  // namespace vantrel::domain
