/*
 * Carries out the login, user, sync, configuration and settings calls, with local answers for when
 * the game is offline. Constructors put values into _params or into fields, and
 * addParamsIntoDictionary copies them into the request. Before that, emulateServerResponse may
 * answer from saved replies or the local user store; an empty reply when online leaves the work to
 * the network. Replies taken in by checkServerResponse refresh the saved copies, so a good online
 * session feeds later offline ones. The sync call also keeps the uploaded data between these
 * steps.
 */
#include "vantrel/net/methods/UserMethods.h"

#include <stdexcept>

#include "foundation/Cc.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/LocalDataProcessor.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/User.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/ILocalUserStore.h"
#include "vantrel/services/SupportServices.h"

namespace vantrel::net::methods {

namespace {
using foundation::Value;
using domain::LocalDataProcessor;

// Looked up afresh on each use and may be null, so callers test the result before using it.
ILocalUserStore* store() { return ILocalUserStore::current(); }
bool mobileBuild() { return ApplicationConfig::isMobile(); }

// Turns a missing or malformed saved reply into an exception that names it, so the caller can
// return the result without checking it.
Value savedOrThrow(const std::string& name) {
  Value saved = LocalDataProcessor::getSavedResponse(name);
  if (!saved.isMap())
    throw std::runtime_error("No " + name + " response ! Use Game->Resource Downloader to get dynamic resources");
  return saved;
}
}  // namespace

// "mobile.login"

MethodMobileLogin::MethodMobileLogin() : Method("mobile.login"), _login(std::make_shared<methodsParams::MobileLoginParams>()) {
  // _params and _login share one object, so what is written through _login below is also seen
  // through the base class pointer.
  _params = _login;
  _login->deviceId = services::NativeAppHelper::getDeviceId();
  _login->lang = defaultLanguage();
  _login->pushToken = services::NativeAppHelper::getPushToken();
  _login->fbToken = services::NativeAppHelper::socialAccessToken();
  double installDate = 0;
  if (domain::LocalData* prefs = domain::LocalData::getInstance()) {
    installDate = prefs->getFloat("first_session_date");
    // A negative date becomes 0, and 0 counts as not set. A stored -1 is therefore replaced by the
    // current time and saved, while a positive date is kept unchanged on later logins.
    if (installDate < 0) installDate = 0;
    if (installDate == 0) {
      installDate = domain::TimeUtil::getUTCTime();
      prefs->setFloat("first_session_date", installDate);
    }
  } else {
    // Without local preferences the current time is used but can't be saved, so the next login
    // takes a new one.
    installDate = domain::TimeUtil::getUTCTime();
  }
  _login->installDateUTC = installDate;
}

// A non-empty saved language wins over the device language. Otherwise the device language is used
// and saved, so a later change on the device doesn't alter the game's language. If the device
// gives an empty string, the saved value still counts as unset and the device is asked again next
// time.
std::string MethodMobileLogin::defaultLanguage() {
  domain::LocalData* prefs = domain::LocalData::getInstance();
  if (prefs && !prefs->getString("language").empty()) return prefs->getString("language");
  const std::string lang = services::NativeAppHelper::getDeviceLang();
  if (prefs) prefs->setString("language", lang);
  return lang;
}

void MethodMobileLogin::addParamsIntoDictionary(Value& map) {
  const std::string adId = PlatformInfo::getAdvertisingIdentifier();
  // Whether there is one is all the log needs.
  Cc::logch("mobile.login", "Ad id is:", adId.empty() ? "(none)" : "(present)");
  map.set("deviceId", _login->deviceId);
  map.set("installDateUTC", _login->installDateUTC);
  map.set("lang", _login->lang.value_or(""));
  // The ad id and both tokens pass through hidden(), and an absent social token is sent as an
  // empty string.
  map.set("adId", hidden(adId));
  map.set("pushToken", hidden(_login->pushToken));
  map.set("userToken", hidden(_login->fbToken.value_or("")));
}

ServerResponse MethodMobileLogin::emulateServerResponse() {
  if (isOnline()) return {};
  Value saved = LocalDataProcessor::getSavedResponse("config.launchVars");
  if (!saved.isMap())
    throw std::runtime_error("No config.launchVars response ! Use Game->Resource Downloader to get dynamic resources");
  // A copy: the saved reply itself stays as it was read.
  Value answer = Value::map();
  for (const auto& [key, value] : saved.asMap()) answer.set(key, value);
  if (saved["response"].isMap()) {
    // The inner map is copied as well, since "lang" is written into it and a copy of the outer map
    // alone might still share it with the saved reply.
    Value config = Value::map();
    for (const auto& [key, value] : saved["response"].asMap()) config.set(key, value);
    config.set("lang", _login->lang.value_or(""));
    answer.set("response", config);
  }
  // Returned without makeResponse because the saved reply was stored whole, with its own
  // "response" entry.
  return answer;
}

void MethodMobileLogin::checkServerResponse(const ServerResponse& reply) {
  // Only a reply with "response" and without "error" replaces the saved one, so a failed login
  // leaves the last good configuration for offline use.
  if (reply.has("response") && !reply.has("error")) LocalDataProcessor::updateSavedResponse("config.launchVars", reply);
  else Cc::logch("mobile.login", "Bad data recieved");
}

// "user.get"

MethodUserGet::MethodUserGet() : Method("user.get") { _maxTries = 5; }

// Offline, the saved user is preferred; the template is used when there is no store or no saved
// map with a "response". A missing template throws, since there is then no user to start from.
ServerResponse MethodUserGet::emulateServerResponse() {
  if (isOnline()) {
    Cc::logch("UserGet", "Game is online, load from network");
    return {};
  }
  ILocalUserStore* local = store();
  Value saved = local ? local->loadFromLocalData() : Value();
  if (saved.isMap() && saved.has("response")) {
    Cc::logch("UserGet", "Game is offline, load from local storage");
    // local can't be null here: without a store, saved would be an empty value and fail the map
    // test above.
    local->loadFromResponse(saved, false);
    local->checkReservedLives(true);
    return makeResponse(saved["response"]);
  }
  Cc::logch("UserGet", "Game is offline, create from template");
  Value userTemplate = LocalDataProcessor::getSavedResponse("user.template");
  if (!userTemplate.isMap())
    throw std::runtime_error("No user template ! Use Game->Resource Downloader to get dynamic resources");
  if (local) {
    // The template is stamped before it is loaded, so the store takes in the stamped version.
    local->stampTemplate(userTemplate);
    local->loadFromResponse(userTemplate, true);
  }
  return makeResponse(userTemplate["response"]);
}

void MethodUserGet::checkServerResponse(const ServerResponse& reply) {
  if (ILocalUserStore* local = store()) local->loadFromResponse(reply, true);
}

// "user.sync"

MethodUserSync::MethodUserSync(bool forceSync) : Method("user.sync"), _forceSync(forceSync) {}

// Finds the record to upload. A forced sync ignores needSync(), but still needs a store and a
// saved map; in any other case the result is an empty value, which callers read as nothing to
// send.
Value MethodUserSync::pick() {
  ILocalUserStore* local = store();
  if (!local || !(_forceSync || local->needSync())) return {};
  Value record = local->loadFromLocalDataForSync();
  return record.isMap() ? record : Value();
}

ServerResponse MethodUserSync::emulateServerResponse() {
  Value record = pick();
  if (record.isMap()) {
    if (isOnline()) {
      // Kept so that the parameters sent and the data later marked as synced are the same, even if
      // the local user changes while the request is under way.
      _dataToSync = record["response"];
      return {};
    }
    // There is data to upload but no network, so the answer is the no-internet reply. The local
    // record isn't marked as synced and can be picked again later.
    return makeResponse(ApiConnector::getInstance()->makeNoInternetResponse());
  }
  // With nothing to upload the request is skipped and answered with an empty map, online or
  // offline.
  skipRequest();
  return makeResponse(Value::map());
}

void MethodUserSync::addParamsIntoDictionary(Value& map) {
  // Picks the record here only if emulateServerResponse hasn't already stored one; picking twice
  // could send different data.
  if (_dataToSync.isNone()) {
    Value record = pick();
    if (record.isMap()) _dataToSync = record["response"];
  }
  map.set("data", _dataToSync);
}

void MethodUserSync::checkServerResponse(const ServerResponse& reply) {
  // A reply with an error, or without "response", leaves the sync marks alone, so the changes
  // still count as unsent.
  if (reply.has("response") && !reply.has("error"))
    if (ILocalUserStore* local = store()) {
      local->makeSynced();
      local->makeUploadedSynced(_dataToSync);
    }
}

// "sync.time"

MethodSyncTime::MethodSyncTime(double time) : Method("sync.time") {
  _maxTries = 5;
  _params = std::make_shared<MethodParams>();
  _params->time = time;
}

ServerResponse MethodSyncTime::emulateServerResponse() {
  if (isOnline()) return {};
  // Offline the given time serves as both clocks: with a time of 1000, clientTime and serverTime
  // are both 1000 and the offset is 0. The "local" entry shows that no server took part.
  return makeResponse(Value::map({{"clientTime", _params->time},
                                  {"serverTime", _params->time},
                                  {"offset", 0},
                                  {"local", true}}));
}

// "config.game"

MethodConfigGame::MethodConfigGame() : Method("config.game") {
  _maxTries = 5;
  _delayed = true;
}

ServerResponse MethodConfigGame::emulateServerResponse() {
  if (isOnline()) return {};
  return savedOrThrow("config.game");
}

void MethodConfigGame::checkServerResponse(const ServerResponse& reply) {
  // An error reply is logged and not saved, which keeps the copy that emulateServerResponse reads
  // when offline.
  if (!reply.has("error")) LocalDataProcessor::updateSavedResponse("config.game", reply);
  else Cc::logch("config.game", "Bad data recieved");
}

// "user.getSocialInfo"

MethodUserSocialParams::MethodUserSocialParams() : Method("user.getSocialInfo") { _delayed = true; }

ServerResponse MethodUserSocialParams::emulateServerResponse() {
  // Goes to the server only when online and not a mobile build. A mobile build gets an empty map
  // even with a network.
  if (isOnline() && !mobileBuild()) return {};
  return makeResponse(Value::map());
}

void MethodUserSocialParams::checkServerResponse(const ServerResponse& reply) {
  LocalDataProcessor::updateSavedResponse("user.getSocialInfo", reply);
}

// Settings

MethodUserSetLanguage::MethodUserSetLanguage(const std::string& lang) : Method("user.setLanguage") {
  _maxTries = 5;
  _params = std::make_shared<MethodParams>();
  _params->lang = lang;
}

ServerResponse MethodUserSetLanguage::emulateServerResponse() {
  // Answers with the requested language without checking isOnline(); a language that isn't set
  // becomes an empty string.
  return makeResponse(Value::map({{"lang", Value(_params->lang.value_or(""))}}));
}

MethodUserSetPushNotifSettings::MethodUserSetPushNotifSettings(bool enable) : Method("user.setPushNotifSettings") {
  _delayed = true;
  _params = std::make_shared<MethodParams>();
  _params->enable = enable;
}

MethodUserSetSoundSettings::MethodUserSetSoundSettings(bool sound, bool music) : Method("user.setSoundSettings") {
  _delayed = true;
  _params = std::make_shared<MethodParams>();
  _params->sound = sound;
  _params->music = music;
}

void MethodUserSetSoundSettings::addParamsIntoDictionary(Value& map) {
  map.set("sound", _params->sound);
  map.set("music", _params->music);
}

MethodUserSetStorylineSettings::MethodUserSetStorylineSettings(bool show) : Method("user.setStorylineSettings") {
  _params = std::make_shared<MethodParams>();
  _params->show = show;
}

ServerResponse MethodUserSetStorylineSettings::emulateServerResponse() {
  // The local setting is updated whether or not the game is online, and a missing store just skips
  // this step.
  if (ILocalUserStore* local = store()) local->updateParam("showStoryline", _params->show);
  return makeResponse(Value::map());
}

MethodUserSetTestAB::MethodUserSetTestAB(std::int32_t testAB) : Method("user.setTestAB") {
  _params = std::make_shared<MethodParams>();
  _params->testAB = testAB;
}

MethodUserSetRef::MethodUserSetRef(std::string name, std::string mobileRef, std::optional<std::string> mobileCampaign)
    : Method(std::move(name)), _mobileRef(std::move(mobileRef)), _mobileCampaign(mobileCampaign.value_or("")) {
  _delayed = true;
}

void MethodUserSetRef::addParamsIntoDictionary(Value& map) {
  map.set("ref", _mobileRef);
  map.set("campaign", _mobileCampaign);
}

ServerResponse MethodUserSetRef::emulateServerResponse() {
  // Offline the request is skipped rather than answered; in both cases the returned reply is
  // empty.
  if (!isOnline()) skipRequest();
  return {};
}

MethodUserSetOffer::MethodUserSetOffer(std::string offerType, std::int32_t offerStage, std::int32_t userProfile,
                                       std::int32_t dayNum)
    : Method("user.setOffer"), _offerType(std::move(offerType)), _offerStage(offerStage), _userProfile(userProfile), _dayNum(dayNum) {}

void MethodUserSetOffer::addParamsIntoDictionary(Value& map) {
  map.set("offerType", _offerType);
  // Zero and negative numbers count as not given. A stage of 2 with a profile of 0 and a day of -1
  // sends "offerType" and "offerStage" but neither of the other two.
  if (_offerStage > 0) map.set("offerStage", _offerStage);
  if (_userProfile > 0) map.set("userProfile", _userProfile);
  if (_dayNum > 0) map.set("dayNum", _dayNum);
  // Comes last, once the optional entries are in the map; an entry set after this call would come
  // too late for the signature.
  addSignaruteToDictionary(map);
}

MethodUserSetSocialId::MethodUserSetSocialId(std::string socId, std::optional<std::string> socUserToken, std::string networkCode)
    : Method("user.setSocialId"), _socId(std::move(socId)), _socToken(std::move(socUserToken)), _networkCode(std::move(networkCode)) {}

void MethodUserSetSocialId::addParamsIntoDictionary(Value& map) {
  map.set("socialId", _socId);
  map.set("userToken", hidden(_socToken.value_or("")));
  map.set("network", _networkCode);
}

void MethodUserAcceptPolicy::addParamsIntoDictionary(Value& map) {
  ApplicationConfig* config = ApplicationConfig::getInstance();
  // Without a configuration the version is sent as 0; the offline branch below falls back to the
  // same number.
  map.set("version", config ? config->policyVersion() : 0);
}

ServerResponse MethodUserAcceptPolicy::emulateServerResponse() {
  if (isOnline()) return {};
  ApplicationConfig* config = ApplicationConfig::getInstance();
  const std::int32_t version = config ? config->policyVersion() : 0;
  // The accepted version goes both to the local store and to the user object in memory, so the two
  // agree. Each is skipped on its own if it is missing.
  if (ILocalUserStore* local = store()) local->updateParam("acceptedPolicyVersion", version);
  if (app::Repository* repository = app::Repository::getInstance())
    if (domain::User* user = repository->baseUser()) user->acceptedPolicyVersion(version);
  return makeResponse(Value());
}

MethodUserGetCustomParams::MethodUserGetCustomParams(Value paramsList) : Method("user.getCustomParams") {
  _disableVersionCheck = true;
  _params = std::make_shared<MethodParams>();
  _params->params_list = std::move(paramsList);
}

void MethodUserGetCustomParams::addParamsIntoDictionary(Value& map) {
  // A list that isn't an array is left out of the request instead of being sent in another shape.
  if (_params->params_list.isArray()) map.set("params_list", _params->params_list);
}

MethodUserCopy::MethodUserCopy(std::string socialId, std::optional<std::string> env) : Method("user.copy") {
  _isAdmin = true;
  _params = std::make_shared<MethodParams>();
  _params->socialId = std::move(socialId);
  _params->env = std::move(env);
}

void MethodUserCopy::addParamsIntoDictionary(Value& map) {
  map.set("socialId", _params->socialId.value_or(""));
  // The environment is sent when one was given, even if it is an empty string.
  if (_params->env) map.set("env", *_params->env);
}

MethodUserWipe::MethodUserWipe(std::string currentUserId, std::string dbShard) : Method("user.wipe") {
  _params = std::make_shared<MethodParams>();
  _params->socialId = std::move(currentUserId);
  _params->dbShard = std::move(dbShard);
}

void MethodUserWipe::addParamsIntoDictionary(Value& map) {
  map.set("socialId", _params->socialId.value_or(""));
  // The constructor always sets dbShard, so the test for an empty string is what leaves an
  // unspecified shard out of the request.
  if (_params->dbShard && !_params->dbShard->empty()) map.set("dbShard", *_params->dbShard);
}

ServerResponse MethodUserWipe::emulateServerResponse() {
  app::Repository* repository = app::Repository::getInstance();
  // On mobile the local user is cleared without waiting for a server reply and regardless of
  // isOnline(). The empty reply returned afterwards doesn't report whether anything was cleared.
  if (repository && repository->isMobile())
    if (ILocalUserStore* local = store()) local->clearLocalUser();
  return {};
}

MethodUserResetSocialQuest::MethodUserResetSocialQuest(std::string currentUserId) : Method("user.resetSocialQuest") {
  _params = std::make_shared<MethodParams>();
  // The id is kept in _params under socialId, the same field that the copy and wipe calls fill.
  _params->socialId = std::move(currentUserId);
}

}  // namespace vantrel::net::methods
