#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

class BillingAction;
namespace user {
class UserCurrency;
}

// The player's account as the server describes it: currency, offer, payer
// profile, country and flags. Later replies patch it through updateData.
class User : public foundation::Object {
 public:
  explicit User(const foundation::Value& data);
  ~User() override;

  virtual void parse(const foundation::Value& data);
  virtual void updateData(const foundation::Value& data);
  virtual void activateWillChurnBonus() {}
  virtual void updateUserIfNeed();
  virtual foundation::Value getAnalyticsFlag(const std::string& name) const { return _analyticsFlags[name]; }
  const std::shared_ptr<user::UserCurrency>& currency() const { return _currency; }
  std::int32_t shopProfileType() const { return _shopProfileType; }
  std::int32_t profileType() const { return _profileType; }
  const std::optional<std::string>& countryCode() const { return _countryCode; }
  const foundation::Value& deferredUpdate() const { return _deferredUpdate; }
  std::int32_t shopProfileGroup() const { return _shopProfileGroup; }
  std::int32_t profileGroup() const { return _profileGroup; }
  const std::shared_ptr<BillingAction>& billingAction() const { return _billingAction; }
  virtual void updateProfileType(std::int32_t type);
  virtual void updateShopProfileType(std::int32_t type);
  virtual void updateProfileGroup(std::int32_t group);
  virtual void updateShopProfileGroup(std::int32_t group);
  // Without isShopType (or with true) the shop's profile type is tested.
  bool isWhale(std::optional<bool> isShopType = std::nullopt) const;
  bool isNotPayed(std::optional<bool> isShopType = std::nullopt) const;
  bool isActiveNotPayed(std::optional<bool> isShopType = std::nullopt) const;
  bool isPayed(std::optional<bool> isShopType = std::nullopt) const;
  bool isUSAUser() const { return false; }
  // The cross-promotion window may open.
  virtual bool canOpenChangeWindow() const { return true; }
  // A rewarded video may be offered; the out-of-moves one has a switch of its own.
  virtual bool canSeeVideoAdv() const;
  virtual bool canSeePrefailVideoAdv() const;
  virtual bool isNeedToAcceptPolicy() const;
  bool isAngloCountryUser() const;
  bool hasLinkedAccount() const { return _hasLinkedAccount; }
  void hasLinkedAccount(bool v) { _hasLinkedAccount = v; }
  bool rateDialogEnabled() const { return _rateDialogEnabled; }
  std::int32_t acceptedPolicyVersion() const { return _acceptedPolicyVersion; }
  void acceptedPolicyVersion(std::int32_t v) { _acceptedPolicyVersion = v; }
  const foundation::Value& analyticsFlags() const { return _analyticsFlags; }

 protected:
  // An empty record the match-3 record fills itself.
  User() = default;
  // The general part of updateData; the match-3 record runs its own keys first.
  void updateGeneral(const foundation::Value& data);

 private:
  std::int32_t typeFor(std::optional<bool> isShopType) const {
    return isShopType.value_or(true) ? _shopProfileType : _profileType;
  }

  std::shared_ptr<user::UserCurrency> _currency;
  std::shared_ptr<BillingAction> _billingAction;
  std::int32_t _shopProfileType = 0;
  std::int32_t _profileType = 0;
  std::optional<std::string> _countryCode;
  foundation::Value _deferredUpdate;
  bool _hasLinkedAccount = false;
  bool _rateDialogEnabled = false;
  std::int32_t _profileGroup = 0;
  std::int32_t _shopProfileGroup = 0;
  std::int32_t _acceptedPolicyVersion = 0;
  foundation::Value _analyticsFlags;

  friend class M3User;
};

}  // namespace vantrel::domain
