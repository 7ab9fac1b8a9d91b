#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"

namespace vantrel::social {

class PostingTranslation;
class SocialRequest;
class SocialUser;

// What the resource code asks of the social network in use.
class ISocialApi {
 public:
  virtual ~ISocialApi() = default;

  // Photo addresses of up to `max` friends, in the friends list's order;
  // none when the network has no list.
  virtual std::optional<std::vector<std::string>> getFriendsUrls(int max) = 0;
  // The game's language has loaded.
  virtual void coreLoaderCompleted() = 0;
  // Address of the network's default avatar picture.
  virtual std::string defaultAvatar() const = 0;
  // Code of the network ("FB", "OK", "VK" ...).
  virtual std::string network() const = 0;

  // What the connect and share buttons ask of the network; a network that
  // never logs in keeps these.
  static constexpr const char* LOGIN_CHANGED = "loginChanged";
  static constexpr const char* NETWORK_SWITCHED = "networkSwitched";
  virtual bool isLoginedIn() const { return false; }
  // "FB", "FB_INSTANT", "OK" or "VK".
  virtual std::string networkCode() const { return network(); }
  // Where LOGIN_CHANGED and NETWORK_SWITCHED are dispatched; none when the
  // network never changes.
  virtual foundation::events::EventDispatcher* socialEvents() { return nullptr; }
  virtual void login() {}
  virtual void logout() {}
  // Whether the player has friends at this network; none by default.
  virtual bool haveFriends() const { return false; }
  // The records the network knows of these user ids; none by default.
  virtual std::vector<std::shared_ptr<SocialUser>> getUsersInfo(const std::vector<std::string>& /*userIds*/) {
    return {};
  }

  // --- Friends, requests and wall posts, as the level dialogs use them.
  // Defaults: a network without friends, whose requests and posts fail.
  static constexpr const char* POST_SUCCESS = "postSuccess";
  static constexpr const char* POST_CANCELED = "postCanceled";
  using RequestCallback = std::function<void(std::shared_ptr<SocialRequest>)>;
  using PostCallback = std::function<void(const std::string& result)>;
  // The friend's record; none when the id is not a known friend.
  virtual std::shared_ptr<SocialUser> getFriendInfo(const std::string& /*socialId*/) { return nullptr; }
  // Every friend, in the network's order.
  virtual std::vector<std::shared_ptr<SocialUser>> getFriends() { return {}; }
  // Sends a request to the friends; the callback hears the request with
  // its result once the network answered (maybe never).
  virtual void sendRequest(std::shared_ptr<SocialRequest> request, bool forceRequestBox, RequestCallback callback);
  // Posts to the player's wall; the callback gets POST_SUCCESS or POST_CANCELED.
  virtual void postWall(const PostingTranslation& text, const std::string& attachment, PostCallback callback);
  // Opens the network's own friends list dialog.
  virtual void openFriendsListDialog(const std::vector<std::string>& /*preselected*/) {}
  // --- end of friends, requests and posts.

  // --- What the start-up asks of the network: login, install parameters,
  // permissions and billing. Defaults: a network with nothing to ask.
  static constexpr const char* SOCIAL_CONNECT = "socialConnect";
  static constexpr const char* PERMISSION_SUCCESS = "permissionSuccess";
  // "socialConnect" and "permissionSuccess" are dispatched here.
  virtual foundation::events::EventDispatcher& events() {
    if (!_events) _events = std::make_shared<foundation::events::EventDispatcher>();
    return *_events;
  }
  virtual void checkAutoLogin() {}
  virtual void requestInstallParams() {}
  virtual void parseSocialParams(const foundation::Value&) {}
  virtual std::vector<std::string> getRequiredAdditionalPermissions() const { return {}; }
  virtual bool havePermission(const std::string&) const { return true; }
  virtual void getPermission(const std::vector<std::string>&) {}
  virtual void updatePermissions() {}
  virtual void initBilling() {}
  // --- end of the start-up's members.

 private:
  std::shared_ptr<foundation::events::EventDispatcher> _events;
};

}  // namespace vantrel::social
