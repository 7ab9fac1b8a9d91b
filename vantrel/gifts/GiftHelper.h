#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Callback.h"
#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "foundation/Value.h"

namespace vantrel::net {
class Method;
}
namespace vantrel::social {
class SocialRequest;
}
namespace vantrel::windows::dialogManager::dialogWindowParams {
class FriendsListParams;
}

namespace vantrel::gifts {

// A gift on its way to friends through the game server.
class SendGift : public foundation::Object {
 public:
  using Callback = foundation::Callback<void()>;
  std::vector<std::string> socialIds;
  std::string giftId;
  int count = 1;
  Callback callback;
  // The sender went away: the answer reaches nobody.
  void removeCallback() { callback = nullptr; }
};

// A request to a friend through the social network, or through the
// friends-list dialog, waiting for its answer.
class FriendRequest : public foundation::Object {
 public:
  using Callback = foundation::Callback<void(std::shared_ptr<social::SocialRequest>)>;
  std::string socialId;  // one id, or several joined by ","
  std::string message;
  std::string requestKey;
  std::string reference;
  // Always the network's request box, never the friends-list dialog.
  bool forceRequestBox = false;
  Callback callback;
  foundation::Value callbackData;
  // The record the friends-list dialog was opened with for this request.
  std::shared_ptr<windows::dialogManager::dialogWindowParams::FriendsListParams> friendListParams;
  void removeCallback() { callback = nullptr; }
};

// Gifts and requests between friends: each kept pending, with its
// callback, until answered; a sender that goes away removes its callback.
class GiftHelper : public foundation::Object {
 public:
  INJECT_DECLARE();
  static constexpr const char* GIFT_LIFE = "Life";
  // Friends asked at most by a random request when none plays the game.
  static constexpr std::size_t RANDOM_REQUEST_POOL = 100;
  using GiftCallback = SendGift::Callback;
  using RequestCallback = FriendRequest::Callback;
  using ServerCall = std::function<void(std::shared_ptr<net::Method>, std::function<void(const foundation::Value&)>)>;
  using FriendsListParamsPtr = std::shared_ptr<windows::dialogManager::dialogWindowParams::FriendsListParams>;

  GiftHelper();
  ~GiftHelper() override;

  const std::vector<std::shared_ptr<SendGift>>& gifts() const { return _gifts; }
  const std::vector<std::shared_ptr<FriendRequest>>& requests() const { return _requests; }

  // Sends the gift through the server; the callback runs once the server
  // took it (not on an error reply).
  virtual void sendGiftToFriend(const std::vector<std::string>& socialIds, const std::string& giftId,
                                std::optional<int> count, GiftCallback callback);
  virtual void requestToFriend(const std::string& socialId, const std::string& message, const std::string& requestKey,
                               const std::string& reference, bool forceRequestBox, RequestCallback callback,
                               foundation::Value callbackData = foundation::Value());
  // To one friend in the game (else one of the first RANDOM_REQUEST_POOL
  // friends); offline only the connection dialog opens.
  virtual void randomRequest(const std::string& reference, const std::string& message, RequestCallback callback);
  virtual void openFriendListDialog(FriendsListParamsPtr params);

  const FriendsListParamsPtr& friendsListParams() const { return _friendsListParams; }
  // How gifts reach the server: the connector unless set.
  void serverCall(ServerCall call) { _serverCall = std::move(call); }
  // Picks the random friend; a fixed sequence unless set.
  void chooser(std::function<std::size_t(std::size_t count)> choose) { _choose = std::move(choose); }
  // The friends-list mode: a request to a friend that is not an invitation
  // and not forced goes through the friends-list dialog, not the request box.
  bool giftRequestFriendList() const { return _giftRequestFriendList; }
  // The game's dialog a friends-list request waits for.
  static constexpr const char* FRIENDS_LIST_DIALOG = "FriendsSendLivesTemplate";

 protected:
  // Answers that arrive after a shared helper's end are dropped.
  struct Lifeline {
    std::weak_ptr<foundation::Object> self;
    bool owned = false;
    bool alive() const { return !owned || !self.expired(); }
  };
  Lifeline lifeline();
  // `requestFriendList`: the friends-list mode (`_giftRequestFriendList`).
  void sendRequest(const std::shared_ptr<FriendRequest>& pending, std::vector<std::string> to, bool forceRequestBox,
                   bool requestFriendList = false);
  // The friends-list mode's request: the dialog opens with the friend chosen;
  // its record's callback answers the request once the dialog is gone.
  void sendThroughFriendsList(const std::shared_ptr<FriendRequest>& pending);
  void friendListDialogCallback(const std::shared_ptr<FriendRequest>& pending);
  template <class T>
  static void drop(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item);

  std::vector<std::shared_ptr<SendGift>> _gifts;
  std::vector<std::shared_ptr<FriendRequest>> _requests;
  FriendsListParamsPtr _friendsListParams;
  ServerCall _serverCall;
  std::function<std::size_t(std::size_t)> _choose;
  std::size_t _nextChoice = 0;
  bool _giftRequestFriendList = false;
};

}  // namespace vantrel::gifts
