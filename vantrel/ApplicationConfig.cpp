#include "vantrel/ApplicationConfig.h"

#include <exception>

#include "foundation/Cc.h"
#include "foundation/misc/JsonCodec.h"
#include "vantrel/PlatformInfo.h"

namespace vantrel {

ApplicationConfig* ApplicationConfig::getInstance() {
  static ApplicationConfig instance;
  return &instance;
}

void ApplicationConfig::init(const foundation::Value& parameters) {
  _parameters = parameters.isMap() ? parameters : foundation::Value::map();
  PlatformInfo::setSocialPlatform(_parameters["isEditor"].toInt() == 1 ? std::string("EDITOR")
                                                                       : _parameters["socialPlatform"].toString());
  const foundation::Value& appType = _parameters["appType"];
  if (appType.isString() && !appType.asString().empty())
    PlatformInfo::setGameRunType(appType.asString());
  else
    PlatformInfo::setGameRunType(_parameters["mobile"].toBool() ? "mobile" : "canvas");
}

bool ApplicationConfig::isMobile() { return PlatformInfo::getAppType() == "mobile"; }

bool ApplicationConfig::isRealUserId() const {
  const foundation::Value& id = _parameters["userId"];
  return (id.isString() && !id.asString().empty()) || id.isNumber();
}

std::optional<std::string> ApplicationConfig::referrer() const {
  const foundation::Value& ref = _parameters["ref"];
  if (ref.isNone()) return std::nullopt;
  return ref.toString();
}

foundation::Value ApplicationConfig::relativeGames() const {
  const foundation::Value& games = _parameters["relativeGames"];
  if (games.isMap()) return games;
  if (!games.isString()) return foundation::Value();
  try {
    foundation::Value decoded = misc::JsonCodec::jsonDecode(games.asString());
    if (decoded.isMap() && misc::JsonCodec::lastDecodeSuccessful()) return decoded;
  } catch (const std::exception&) {
  }
  Cc::error("relativeGames is not valid JSON");
  return foundation::Value();
}

}  // namespace vantrel
