#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/social/ISocialApi.h"

namespace host::services {
class SocialNetworkSimulator;
}

namespace vantrel::social {

// The social network of a build without one, over the host's simulated
// network: its friends and their photos, requests that the simulator
// answers, wall posts, and a login that takes effect at once.
class SimulatedSocialApi : public ISocialApi {
 public:
  explicit SimulatedSocialApi(std::string code = "FB");
  ~SimulatedSocialApi() override;

  std::optional<std::vector<std::string>> getFriendsUrls(int max) override;
  void coreLoaderCompleted() override {}
  std::string defaultAvatar() const override { return "defaultAvatar.jpg"; }
  std::string network() const override { return _code; }
  bool isLoginedIn() const override { return _loggedIn; }
  std::string networkCode() const override { return _code; }
  foundation::events::EventDispatcher* socialEvents() override { return _socialEvents.get(); }
  void login() override { setLoggedIn(true); }
  void logout() override { setLoggedIn(false); }
  bool haveFriends() const override;
  std::vector<std::shared_ptr<SocialUser>> getUsersInfo(const std::vector<std::string>& userIds) override;
  std::shared_ptr<SocialUser> getFriendInfo(const std::string& socialId) override;
  std::vector<std::shared_ptr<SocialUser>> getFriends() override;
  void sendRequest(std::shared_ptr<SocialRequest> request, bool forceRequestBox, RequestCallback callback) override;
  void postWall(const PostingTranslation& text, const std::string& attachment, PostCallback callback) override;
  void openFriendsListDialog(const std::vector<std::string>& preselected) override;

  void setLoggedIn(bool value);
  // The player as the simulator describes them.
  std::shared_ptr<SocialUser> player();

 private:
  host::services::SocialNetworkSimulator& simulator() const;

  std::string _code;
  bool _loggedIn = false;
  // One record per friend id, so that screens comparing records agree.
  std::map<std::string, std::shared_ptr<SocialUser>> _users;
  std::shared_ptr<foundation::events::EventDispatcher> _socialEvents = std::make_shared<foundation::events::EventDispatcher>();
};

}  // namespace vantrel::social
