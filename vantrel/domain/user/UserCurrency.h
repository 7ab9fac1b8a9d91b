/*
 * Keeps the player's balances as plain 32-bit numbers and sorts payer profile numbers into groups.
 * Balances come from parse or the setters, which store what they are given without a range check.
 * The profile helpers are static and share no state with the balances.
 */
#pragma once
#include <cstdint>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain::user {

// The player's coins, stars and invites.
class UserCurrency : public foundation::Object {
 public:
  // The zero initialisers run before this body, so the default none value leaves the balances at
  // 0. A call made in a constructor does not reach a derived class's override of parse.
  explicit UserCurrency(const foundation::Value& data = foundation::Value()) { parse(data); }
  virtual void parse(const foundation::Value& data);
  std::int32_t coins() const { return _coins; }
  void coins(std::int32_t v) { _coins = v; }
  std::int32_t stars() const { return _stars; }
  void stars(std::int32_t v) { _stars = v; }
  // Has no setter: the count changes only through parse.
  std::int32_t invites() const { return _invites; }

 private:
  std::int32_t _coins = 0;
  std::int32_t _stars = 0;
  std::int32_t _invites = 0;
};

// The payer profile numbers.
class UserProfileTypes {
 public:
  static constexpr std::int32_t DEFAULT_PROFILE_GROUP = 0;
  static constexpr std::int32_t PROFILE_NEUTRAL = 1;
  static constexpr std::int32_t PROFILE_PAYED_NOT_WHALE_ACTIVE = 211;
  static constexpr std::int32_t PROFILE_PAYED_NOT_WHALE_JUST_PLAYING = 212;
  static constexpr std::int32_t PROFILE_PAYED_NOT_WHALE_NOT_ACTIVE = 213;
  static constexpr std::int32_t PROFILE_PAYED_WHALE_ACTIVE = 221;
  static constexpr std::int32_t PROFILE_NOT_PAYED_WHALE_ACTIVE = 222;
  static constexpr std::int32_t PROFILE_PAYED_WHALE_NOT_ACTIVE = 223;
  static constexpr std::int32_t PROFILE_CANCELED_PAYMENT_ACTIVE = 31;
  static constexpr std::int32_t PROFILE_CANCELED_PAYMENT_NOT_ACTIVE = 32;
  static constexpr std::int32_t PROFILE_NOT_PAYED_ACTIVE = 41;
  static constexpr std::int32_t PROFILE_NOT_PAYED_NOT_ACTIVE = 42;

  static bool isWhale(std::int32_t t) { return t == 221 || t == 222 || t == 223; }
  static bool isNotPayed(std::int32_t t) { return t == 1 || t == 31 || t == 32 || t == 41 || t == 42; }
  static bool isActiveNotPayed(std::int32_t t) { return t == 41 || t == 42; }
  // Not the opposite of isNotPayed: the default group 0 answers false to both.
  static bool isPayed(std::int32_t t) { return t == 211 || t == 212 || t == 213 || t == 221 || t == 223; }
};

}  // namespace vantrel::domain::user
