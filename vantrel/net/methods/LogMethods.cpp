/*
 * Gathers logs and device details into the log requests and handles two small user settings, an
 * analytics flag and a notification token. Log contents are collected when the request map is
 * filled, not when the call is created. When a call is only being turned into text, "(...)" stands
 * in their place, so no log is read or packed for that. A failed id or version lookup is swallowed
 * so that the log can still be sent.
 */
#include "vantrel/net/methods/LogMethods.h"

#include "foundation/Cc.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/PlatformInfo.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/User.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/ILocalUserStore.h"
#include "vantrel/net/RequestData.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/services/VersionExtension.h"

namespace vantrel::net::methods {

namespace {
using foundation::Value;

// Empty when there is no configuration, no id, or the lookup throws.
std::string socialIdOrEmpty() {
  try {
    ApplicationConfig* config = ApplicationConfig::getInstance();
    return config ? config->socialId().value_or("") : std::string();
  } catch (...) {
    return {};
  }
}

std::string deviceIdOrEmpty() {
  try {
    return services::NativeAppHelper::getDeviceId();
  } catch (...) {
    return {};
  }
}

// The version text for logs; left out when it cannot be read.
void setVersionForLog(Value& map) {
  try {
    map.set("version", services::VersionExtension::versionForLog());
  } catch (...) {
  }
}

Value archive(bool isError, bool withScreenshot) {
  std::optional<std::vector<std::uint8_t>> bytes = Cc::getAllLogBinary(isError, withScreenshot);
  // With no archive the field gets an empty Value. Otherwise the bytes are copied by range, so
  // zero bytes inside the zip data do not cut it short.
  if (!bytes) return {};
  return Value(std::make_shared<FormBytes>(std::string(bytes->begin(), bytes->end())));
}

std::shared_ptr<MethodParams> typed(std::string type) {
  auto params = std::make_shared<MethodParams>();
  params->type = std::move(type);
  return params;
}
}  // namespace

MethodSendAppLog::MethodSendAppLog(std::string type) : Method("user.log") { _params = typed(std::move(type)); }

void MethodSendAppLog::addParamsIntoDictionary(Value& map) {
  map.set("socialId", socialIdOrEmpty());
  map.set("deviceId", deviceIdOrEmpty());
  map.set("log", __isExecutionToString ? Value("(...)") : Value(Cc::getAllLog()));
  map.set("type", _params->type.value_or(""));
}

MethodSendDeviceLog::MethodSendDeviceLog(std::string type, bool withScreenshot)
    : ImmediatelyMethod("device.log"), _withScreenshot(withScreenshot) {
  _params = typed(std::move(type));
}

void MethodSendDeviceLog::addParamsIntoDictionary(Value& map) {
  const std::string type = _params->type.value_or("");
  map.set("socialId", socialIdOrEmpty());
  map.set("deviceId", deviceIdOrEmpty());
  map.set("type", type);
  setVersionForLog(map);
  // The type picks the source: "old" sends the log kept by the native helper, or an empty Value if
  // there is none; other types send a fresh archive, with the error flag set only for "err".
  if (__isExecutionToString) {
    map.set("log", "(...)");
  } else if (type == "old") {
    std::optional<std::string> old = services::NativeAppHelper::getOldLog();
    map.set("log", old ? Value(std::make_shared<FormBytes>(*old)) : Value());
  } else {
    map.set("log", archive(type == "err", _withScreenshot));
  }
}

ServerResponse MethodSendDeviceLog::emulateServerResponse() {
  if (isOnline()) return {};
  // Offline the request is dropped and the caller gets the no-internet reply.
  skipRequest();
  return ApiConnector::getInstance()->makeNoInternetResponse();
}

void MethodSendDeviceLog::onImmediatelySent() {
  const std::string type = _params->type.value_or("");
  // The stored error log is deleted only for the types that report it and only while online;
  // offline the request was skipped, and deleting would lose the log unsent.
  if ((type == "err" || type == "old") && ApiConnector::getInstance()->online())
    services::NativeAppHelper::deleteOldErrorLog();
}

MethodSendSocialLog::MethodSendSocialLog(std::string type, bool withScreenshot)
    : ImmediatelyMethod("social.log"), _withScreenshot(withScreenshot) {
  _params = typed(std::move(type));
  dataType = "multipart";
}

void MethodSendSocialLog::addParamsIntoDictionary(Value& map) {
  map.set("socialId", socialIdOrEmpty());
  map.set("deviceId", deviceIdOrEmpty());
  map.set("type", _params->type.value_or(""));
  // Without a configuration or a network the field is left out. Underscores are removed from the
  // name, so "my_net" is sent as "mynet".
  if (ApplicationConfig* config = ApplicationConfig::getInstance()) {
    if (std::optional<std::string> network = config->network()) {
      std::string code;
      for (char c : *network)
        if (c != '_') code += c;
      map.set("network", code);
    }
  }
  setVersionForLog(map);
  map.set("isMobileCanvas", PlatformInfo::getAppType() == "mobileCanvas" ? "1" : "0");
  map.set("file_name", "log.zip");
  // The first argument is false, so this archive is not requested as an error log, whatever the
  // type says.
  map.set("multipartData", __isExecutionToString ? Value("(...)") : archive(false, _withScreenshot));
}

MethodSetAnalyticsFlag::MethodSetAnalyticsFlag(std::string flag, Value value)
    : Method("user.setAnalyticsFlag"), _flag(std::move(flag)), _value(std::move(value)) {
  _maxTries = 5;
  _delayed = true;
}

void MethodSetAnalyticsFlag::addParamsIntoDictionary(Value& map) {
  map.set("flagName", _flag);
  map.set("flagValue", _value);
}

// Applies the flag locally whether online or not, both to the user in memory and to the local
// store. The existing flags are copied first and the new one is set last, so it wins: a=1, b=2
// with b set to 3 gives a=1, b=3.
ServerResponse MethodSetAnalyticsFlag::emulateServerResponse() {
  Value flags = Value::map();
  domain::User* user = nullptr;
  if (app::Repository* repository = app::Repository::getInstance()) user = repository->baseUser();
  if (user && user->analyticsFlags().isMap())
    for (const auto& [key, value] : user->analyticsFlags().asMap()) flags.set(key, value);
  flags.set(_flag, _value);
  if (user) user->updateData(Value::map({{"analyticsFlags", flags}}));
  Value data = Value::map({{"analyticsFlags", flags}});
  // Wrapped under "response" to give the store the same shape as a server reply.
  if (ILocalUserStore* local = ILocalUserStore::current()) local->updateFromResponse(Value::map({{"response", data}}));
  return makeResponse(data);
}

MethodSetNotifToken::MethodSetNotifToken(std::string token) : Method("user.setNotifToken"), _notificationToken(std::move(token)) {
  _delayed = true;
}

ServerResponse MethodSetNotifToken::emulateServerResponse() {
  // Offline the request is skipped; in both cases the local answer is empty.
  if (!isOnline()) skipRequest();
  return {};
}

}  // namespace vantrel::net::methods
