/*
 * The call classes derive from Method and shape a request by overriding its hooks:
 * addParamsIntoDictionary writes a call's own arguments into the outgoing map,
 * emulateServerResponse produces a ServerResponse on the client, and checkServerResponse looks at
 * a reply. Arguments live either in _params, inherited from Method, or in private members of the
 * class. The inline addParamsIntoDictionary bodies dereference _params unchecked, so a constructor
 * must have set it before the map is built.
 */
#pragma once
#include <optional>
#include <string>

#include "vantrel/net/Method.h"

namespace vantrel::net::methodsParams {

// Adds the login's own arguments to MethodParams. fbToken is optional, so a missing token stays
// distinct from an empty one, while deviceId and pushToken can only be empty.
class MobileLoginParams : public MethodParams {
 public:
  std::string deviceId;
  std::string pushToken;
  std::optional<std::string> fbToken;
  // Starts at 0, so a login whose install date was never filled in reads a defined value.
  double installDateUTC = 0;
};

}  // namespace vantrel::net::methodsParams

namespace vantrel::net::methods {

// The login calls, the user record, clock, configuration and settings calls.

class MethodMobileLogin : public Method {
 public:
  MethodMobileLogin();
  bool updateLocalData() const override { return false; }
  // The login adds nothing at this hook, so what it writes of its own comes from
  // addParamsIntoDictionary.
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;
  void checkServerResponse(const ServerResponse& reply) override;
  // Dereferences _login without a check, so it must be set before this is called. The reference is
  // valid only as long as the params object lives.
  const methodsParams::MobileLoginParams& loginParams() const { return *_login; }
  static std::string defaultLanguage();

 private:
  // Keeps the derived type, so the fields that MobileLoginParams adds can be read without a cast
  // from MethodParams.
  std::shared_ptr<methodsParams::MobileLoginParams> _login;
};

class MethodUserGet : public Method {
 public:
  MethodUserGet();
  bool updateLocalData() const override { return false; }
  ServerResponse emulateServerResponse() override;
  void checkServerResponse(const ServerResponse& reply) override;
};

class MethodUserSync : public Method {
 public:
  // Leaving out forceSync asks for an unforced sync. The constructor is explicit, so a stray bool
  // cannot silently turn into a sync call.
  explicit MethodUserSync(bool forceSync = false);
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;
  void checkServerResponse(const ServerResponse& reply) override;

 private:
  foundation::Value pick();
  foundation::Value _dataToSync;
  bool _forceSync;
};

class MethodSyncTime : public Method {
 public:
  explicit MethodSyncTime(double time);
  bool updateLocalData() const override { return false; }
  void addVersionParamsIntoDictionary(foundation::Value&) override {}
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("time", _params->time); }
  ServerResponse emulateServerResponse() override;
};

class MethodConfigGame : public Method {
 public:
  MethodConfigGame();
  bool updateLocalData() const override { return false; }
  ServerResponse emulateServerResponse() override;
  void checkServerResponse(const ServerResponse& reply) override;
};

class MethodUserSocialParams : public Method {
 public:
  MethodUserSocialParams();
  bool updateLocalData() const override { return false; }
  ServerResponse emulateServerResponse() override;
  void checkServerResponse(const ServerResponse& reply) override;
};

class MethodUserSetLanguage : public Method {
 public:
  explicit MethodUserSetLanguage(const std::string& lang);
  // An unset lang goes out as empty text, so the key is present in either case.
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("lang", _params->lang.value_or("")); }
  ServerResponse emulateServerResponse() override;
};

class MethodUserSetPushNotifSettings : public Method {
 public:
  explicit MethodUserSetPushNotifSettings(bool enable);
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("enable", _params->enable); }
};

class MethodUserSetSoundSettings : public Method {
 public:
  // Both arguments are bools, so the compiler accepts them swapped: sound comes first, then music.
  MethodUserSetSoundSettings(bool sound, bool music);
  void addParamsIntoDictionary(foundation::Value& map) override;
};

class MethodUserSetStorylineSettings : public Method {
 public:
  explicit MethodUserSetStorylineSettings(bool show);
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("show", _params->show); }
  ServerResponse emulateServerResponse() override;
};

class MethodUserSetTestAB : public Method {
 public:
  explicit MethodUserSetTestAB(std::int32_t testAB);
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("testAB", _params->testAB); }
};

// "user.setInstallRefParams" and "user.setReturnRefParams".
class MethodUserSetRef : public Method {
 public:
  // The campaign may be absent on the way in, but _mobileCampaign is a plain string and has no
  // separate state for that.
  MethodUserSetRef(std::string name, std::string mobileRef, std::optional<std::string> mobileCampaign);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;

 private:
  std::string _mobileRef;
  std::string _mobileCampaign;
};
// Fixes only the call name. Parameters and the emulated reply come from MethodUserSetRef, so a
// change there reaches both the install and the return call.
class MethodUserSetInstallRef : public MethodUserSetRef {
 public:
  MethodUserSetInstallRef(std::string ref, std::optional<std::string> campaign)
      : MethodUserSetRef("user.setInstallRefParams", std::move(ref), std::move(campaign)) {}
};
class MethodUserSetReturnRef : public MethodUserSetRef {
 public:
  MethodUserSetReturnRef(std::string ref, std::optional<std::string> campaign)
      : MethodUserSetRef("user.setReturnRefParams", std::move(ref), std::move(campaign)) {}
};

class MethodUserSetOffer : public Method {
 public:
  // The three integers share one type, so a mix-up compiles: stage, then profile, then day number.
  MethodUserSetOffer(std::string offerType, std::int32_t offerStage, std::int32_t userProfile, std::int32_t dayNum);
  // The only call declared here that overrides this; the others keep the answer of Method.
  bool wrapInCommand() const override { return false; }
  void addParamsIntoDictionary(foundation::Value& map) override;

 private:
  std::string _offerType;
  std::int32_t _offerStage, _userProfile, _dayNum;
};

class MethodUserSetSocialId : public Method {
 public:
  MethodUserSetSocialId(std::string socId, std::optional<std::string> socUserToken, std::string networkCode);
  void addParamsIntoDictionary(foundation::Value& map) override;

 private:
  std::string _socId;
  // Stays optional after construction, so addParamsIntoDictionary can still tell no token from an
  // empty one.
  std::optional<std::string> _socToken;
  std::string _networkCode;
};

class MethodUserAcceptPolicy : public Method {
 public:
  MethodUserAcceptPolicy() : Method("user.acceptPolicy") {}
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;
};

class MethodUserGetCustomParams : public Method {
 public:
  // These three names equal the keys that BillingApi::applyReply looks for in a reply, so a change
  // to one of them has to be matched there.
  static constexpr const char* BOOSTERS = "boosters";
  static constexpr const char* LIVES = "lives";
  static constexpr const char* CURRENCY = "currency";
  explicit MethodUserGetCustomParams(foundation::Value paramsList = {});
  void addParamsIntoDictionary(foundation::Value& map) override;
};

class MethodUserCopy : public Method {
 public:
  MethodUserCopy(std::string socialId, std::optional<std::string> env);
  void addParamsIntoDictionary(foundation::Value& map) override;
};

class MethodUserWipe : public Method {
 public:
  // Both arguments are strings, so their order matters: the user id first, then the shard.
  MethodUserWipe(std::string currentUserId, std::string dbShard);
  void addParamsIntoDictionary(foundation::Value& map) override;
  ServerResponse emulateServerResponse() override;
};

class MethodUserResetSocialQuest : public Method {
 public:
  explicit MethodUserResetSocialQuest(std::string currentUserId);
  // An unset socialId is sent as empty text rather than left out.
  void addParamsIntoDictionary(foundation::Value& map) override { map.set("socialId", _params->socialId.value_or("")); }
};

}  // namespace vantrel::net::methods
