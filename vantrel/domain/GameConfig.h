#pragma once
#include <cstdint>

#include "foundation/Object.h"
#include "foundation/Value.h"

namespace vantrel::domain {

// The configuration keys every title shares: the social-connect reward,
// the languages offered and the video advert settings.
class GameConfig : public foundation::Object {
 public:
  explicit GameConfig(const foundation::Value& data = foundation::Value());
  ~GameConfig() override;

  virtual void parse(const foundation::Value& data);
  virtual std::int32_t rewardsForFacebookLogin() const { return _rewardsForFacebookLogin; }
  virtual const foundation::Value& languagesList() const { return _languagesList; }
  // The decoded reward maps; none without the key or when it does not decode.
  virtual const foundation::Value& firstFBConnectFromMobileReward() const { return _firstFBConnectFromMobileReward; }
  virtual const foundation::Value& adVideoConfig() const { return _adVideoConfig; }

 private:
  std::int32_t _rewardsForFacebookLogin = 0;
  foundation::Value _languagesList;
  foundation::Value _firstFBConnectFromMobileReward;
  foundation::Value _adVideoConfig;
};

}  // namespace vantrel::domain
