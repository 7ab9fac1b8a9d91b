#pragma once
#include <memory>

#include "vantrel/social/ISocialApi.h"

namespace vantrel::social {

// Stands in for the social layer: the network in use, offline (no friends,
// the mobile networks' default avatar) until one is installed.
class SocialApi {
 public:
  SocialApi() = delete;

  static ISocialApi* getInstance();
  // Null restores the offline network.
  static void setInstance(std::shared_ptr<ISocialApi> api);
};

// The network of a run without a social network.
class OfflineSocialApi : public ISocialApi {
 public:
  static constexpr const char* DEFAULT_AVATAR = "defaultAvatar.jpg";

  std::optional<std::vector<std::string>> getFriendsUrls(int) override { return std::nullopt; }
  void coreLoaderCompleted() override {}
  std::string defaultAvatar() const override { return DEFAULT_AVATAR; }
  std::string network() const override { return ""; }
  // The store's billing and the connector's record of the start.
  void initBilling() override;
};

}  // namespace vantrel::social
