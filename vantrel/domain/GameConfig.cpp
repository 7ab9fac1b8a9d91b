#include "vantrel/domain/GameConfig.h"

#include "vantrel/domain/ConfigValues.h"

namespace vantrel::domain {

GameConfig::GameConfig(const foundation::Value& data) {
  if (data.isMap()) parse(data);
}

GameConfig::~GameConfig() = default;

void GameConfig::parse(const foundation::Value& data) {
  _adVideoConfig = ConfigValues::map(data, "adVideoConfig");
  if (data.has("languages")) _languagesList = ConfigValues::map(data, "languages");
  // The first element of "userPrototype"; a prototype that is no list or
  // starts with no map counts as a player without start coins.
  const foundation::Value prototype = ConfigValues::list(data, "userPrototype");
  if (prototype.isArray() && prototype.size() > 0)
    _rewardsForFacebookLogin = ConfigValues::integer(prototype[0], "startCoins");
  if (data.has("firstFBConnectFromMobileReward")) {
    _firstFBConnectFromMobileReward = ConfigValues::jsonArray(data["firstFBConnectFromMobileReward"]);
    _rewardsForFacebookLogin = 0;
    if (_firstFBConnectFromMobileReward.isArray())
      for (const foundation::Value& reward : _firstFBConnectFromMobileReward.asArray())
        if (ConfigValues::text(reward, "name") == "coins")
          _rewardsForFacebookLogin += ConfigValues::integer(reward, "count");
  }
}

}  // namespace vantrel::domain
