/*
 * Builds the account record from a server map and patches it later. A full parse fills in defaults
 * for several missing keys, while an update leaves fields alone when the patch has no key for
 * them. Changes of profile type are announced separately through M3Repository, and a map patch
 * ends with one general user update. A patch found under "updates" is held back until
 * updateUserIfNeed applies it. The checks at the end combine this state with the application and
 * remote configuration.
 */
#include "vantrel/domain/User.h"

#include "vantrel/ApplicationConfig.h"
#include "vantrel/domain/ConfigValues.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/domain/user/UserCurrency.h"
#include "vantrel/services/RemoteConfigController.h"

namespace vantrel::domain {

using V = ConfigValues;

// A virtual call made during construction would not reach a derived override, and the qualified
// name makes that plain. The deferred patch is applied straight away, so M3Repository can be
// called before the constructor returns.
User::User(const foundation::Value& data) {
  User::parse(data);
  updateUserIfNeed();
}

User::~User() = default;

void User::parse(const foundation::Value& data) {
  if (!data.isMap()) return;
  _currency = std::make_shared<user::UserCurrency>(V::map(data, "currency"));
  _billingAction = std::make_shared<BillingAction>(V::map(data, "billingAction"));
  _profileType = data["profileType"].isNumber() ? V::integer(data, "profileType") : 1;
  // Falls back to the profile type read one line earlier, so the order matters: profileType 3
  // alone gives 3 for both, and neither key gives 1 for both.
  _shopProfileType = data["shopProfileType"].isNumber() ? V::integer(data, "shopProfileType") : _profileType;
  const foundation::Value& country = data["country_code"];
  _countryCode = country.isString() ? std::optional<std::string>(country.asString()) : std::nullopt;
  _deferredUpdate = V::map(data, "updates");
  _profileGroup = V::integer(data, "profileGroup");
  _shopProfileGroup = data["shopProfileGroup"].isNumber() ? V::integer(data, "shopProfileGroup") : _profileGroup;
  // A missing flag counts as true here, unlike the false that a default-constructed record starts
  // with.
  _hasLinkedAccount = data["hasLinkedAccount"].isBool() ? data["hasLinkedAccount"].asBool() : true;
  _rateDialogEnabled = data["rateDialogEnabled"].isBool() ? data["rateDialogEnabled"].asBool() : true;
  _acceptedPolicyVersion = V::integer(data, "acceptedPolicyVersion");
  const foundation::Value flags = V::map(data, "analyticsFlags");
  _analyticsFlags = flags.isMap() ? flags : foundation::Value::map();
}

void User::updateData(const foundation::Value& data) {
  if (!data.isMap()) return;
  updateGeneral(data);
}

void User::updateGeneral(const foundation::Value& data) {
  if (data.has("currency")) {
    // An existing currency object is updated in place, so holders of the shared pointer see the
    // new values without fetching it again.
    if (!_currency) _currency = std::make_shared<user::UserCurrency>();
    const foundation::Value currency = V::map(data, "currency");
    _currency->parse(currency.isMap() ? currency : foundation::Value::map());
  }
  if (data.has("billingAction")) {
    if (!_billingAction) _billingAction = std::make_shared<BillingAction>();
    _billingAction->parse(V::map(data, "billingAction"));
  }
  // Handled after "billingAction", so removal wins when a patch holds both. The object stays and
  // is parsed from an empty value, which keeps pointers to it valid.
  if (data.has("removeBillingAction")) {
    if (!_billingAction) _billingAction = std::make_shared<BillingAction>();
    _billingAction->parse(foundation::Value());
  }
  // These two may dispatch while the groups, flags and "updates" further down still hold their old
  // values.
  if (data.has("shopProfileType")) updateShopProfileType(V::integer(data, "shopProfileType"));
  if (data.has("profileType")) updateProfileType(V::integer(data, "profileType"));
  if (data.has("shopProfileGroup")) updateShopProfileGroup(V::integer(data, "shopProfileGroup"));
  if (data.has("profileGroup")) updateProfileGroup(V::integer(data, "profileGroup"));
  if (data.has("updates")) _deferredUpdate = V::map(data, "updates");
  if (data["hasLinkedAccount"].isBool()) _hasLinkedAccount = data["hasLinkedAccount"].asBool();
  if (data["rateDialogEnabled"].isBool()) _rateDialogEnabled = data["rateDialogEnabled"].asBool();
  if (data.has("analyticsFlags")) {
    const foundation::Value flags = V::map(data, "analyticsFlags");
    _analyticsFlags = flags.isMap() ? flags : foundation::Value::map();
  }
  // Sent once per patch, even when no field changed.
  M3Repository::getInstance()->dispatchUserUpdate();
}

// The field is cleared before the patch is applied, so a nested call made during the dispatches
// does not apply the same patch twice.
void User::updateUserIfNeed() {
  if (_deferredUpdate.isNone()) return;
  const foundation::Value patch = _deferredUpdate;
  _deferredUpdate = foundation::Value();
  updateData(patch);
  // A patch that itself held "updates" goes with it.
  _deferredUpdate = foundation::Value();
}

// Zero means no type given, and an unchanged type stays silent: with type 2 stored, 0 and 2 do
// nothing, while 3 is stored and dispatched.
void User::updateProfileType(std::int32_t type) {
  if (type == 0 || type == _profileType) return;
  _profileType = type;
  M3Repository::getInstance()->dispatchProfileTypeUpdate();
}

void User::updateShopProfileType(std::int32_t type) {
  if (type == 0 || type == _shopProfileType) return;
  _shopProfileType = type;
  M3Repository::getInstance()->dispatchShopProfileTypeUpdate();
}

// Follows the same zero rule as the types but dispatches nothing itself; for a patch, the closing
// user update covers it.
void User::updateProfileGroup(std::int32_t group) {
  if (group != 0 && group != _profileGroup) _profileGroup = group;
}

void User::updateShopProfileGroup(std::int32_t group) {
  if (group != 0 && group != _shopProfileGroup) _shopProfileGroup = group;
}

bool User::isWhale(std::optional<bool> s) const { return user::UserProfileTypes::isWhale(typeFor(s)); }
bool User::isNotPayed(std::optional<bool> s) const { return user::UserProfileTypes::isNotPayed(typeFor(s)); }
bool User::isActiveNotPayed(std::optional<bool> s) const {
  return user::UserProfileTypes::isActiveNotPayed(typeFor(s));
}
bool User::isPayed(std::optional<bool> s) const { return user::UserProfileTypes::isPayed(typeFor(s)); }

namespace {
// The order of the tests decides. Without a real user id the answer is no. A "video_ads" value of
// 0, or one equal to testAB, allows the video regardless of the switch and of payments. Otherwise
// the switch must be on and the player unpaid by the general profile type, which the false
// argument selects over the shop's. With "video_ads" 2 and testAB 1, a payer is refused.
bool videoAllowed(const User& user, bool enabled) {
  const ApplicationConfig& config = *ApplicationConfig::getInstance();
  if (!config.isRealUserId()) return false;
  const int group = services::RemoteConfigController::getInstance()->getIntParam("video_ads");
  if (group == 0 || group == config.testAB()) return true;
  if (!enabled) return false;
  return !user.isPayed(false);
}
}  // namespace

bool User::canSeeVideoAdv() const { return videoAllowed(*this, ApplicationConfig::getInstance()->isAdVideoEnabled()); }

bool User::canSeePrefailVideoAdv() const {
  return videoAllowed(*this, ApplicationConfig::getInstance()->isAdPreFailVideoEnabled());
}

// Only an older accepted version asks again: accepted 2 against policy 3 does, 3 against 3 does
// not.
bool User::isNeedToAcceptPolicy() const {
  const ApplicationConfig& config = *ApplicationConfig::getInstance();
  return config.showPolicyDialog() && _acceptedPolicyVersion < config.policyVersion();
}

// The comparison is exact, so "us" does not match, and an absent country counts as no.
bool User::isAngloCountryUser() const {
  if (!_countryCode) return false;
  for (const char* code : {"US", "GB", "AU", "CA", "NZ"})
    if (*_countryCode == code) return true;
  return false;
}

}  // namespace vantrel::domain
