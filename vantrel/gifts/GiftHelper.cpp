/*
 * Sends gifts through the game server and friend requests through the social network or the
 * friends-list dialog. Each gift or request gets a shared record that is listed before its call
 * goes out and taken off the list when the answer arrives, just before the callback runs. The
 * answer closures hold that record and a lifeline, and they test the lifeline before touching the
 * helper. Requests to a named friend and to a random one meet in sendRequest, which picks the
 * route; the dialog route ends in friendListDialogCallback, which searches the dialog's answers
 * for one that reached the friend.
 */
#include "vantrel/gifts/GiftHelper.h"

#include <algorithm>
#include <sstream>
#include <utility>

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/app/Repository.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Methods.h"
#include "vantrel/services/SupportServices.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialRequest.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/windows/dialogManager/DialogManager.h"
#include "vantrel/windows/dialogManager/dialogWindowParams/WindowParams.h"

namespace vantrel::gifts {

using foundation::Value;

// Whether a shared_ptr owns the helper is noted now, because an expired weak pointer alone cannot
// tell "destroyed" from "never shared". A helper on the stack gets owned = false and always counts
// as alive, so its owner must keep it until the answers are in.
GiftHelper::Lifeline GiftHelper::lifeline() {
  std::weak_ptr<foundation::Object> self = weak_from_this();
  return {self, !self.expired()};
}

INJECT_CLASS(GiftHelper, "com.tramlo.vantrel.gifts.GiftHelper", nullptr, nullptr).ctor<>();

GiftHelper::GiftHelper() = default;
GiftHelper::~GiftHelper() = default;

template <class T>
void GiftHelper::drop(std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
  // Compares pointers, not contents: two equal gifts in flight are separate entries, and an answer
  // removes just its own. An item no longer listed is no error.
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

void GiftHelper::sendGiftToFriend(const std::vector<std::string>& socialIds, const std::string& giftId,
                                  std::optional<int> count, GiftCallback callback) {
  std::string to;
  // Ids "12" and "34" become "12,34".
  for (const auto& id : socialIds) to += (to.empty() ? "" : ",") + id;
  Cc::logch("GiftHelper", "SendGiftToFriend friend:", to, giftId);
  auto gift = std::make_shared<SendGift>();
  gift->socialIds = socialIds;
  gift->giftId = giftId;
  // Without a count one gift is sent; a given 0 is passed on as 0.
  gift->count = count.value_or(1);
  gift->callback = std::move(callback);
  // Listed before the call, so that a reply given during the call itself still finds the entry to
  // drop.
  _gifts.push_back(gift);
  auto* social = social::SocialApi::getInstance();
  const std::string network = social ? social->networkCode() : std::string();
  std::string friends;
  for (const auto& id : socialIds) friends += (friends.empty() ? "" : ",") + id;
  auto method = net::Methods::makeMailSendGift(network, friends, giftId, gift->count);
  auto onReply = [this, life = lifeline(), gift](const Value& reply) {
    // Must come first: dropping from _gifts would touch a destroyed helper.
    if (!life.alive()) return;
    drop(_gifts, gift);
    if (reply.has("error")) {
      // Not sent: the sender keeps its offer up.
      Cc::warnch("GiftHelper", "gift " + gift->giftId + " not sent: " + reply["error"].toString());
      return;
    }
    // Read from the record at reply time, so a removeCallback made while the gift was under way
    // takes effect.
    if (gift->callback) gift->callback();
  };
  if (_serverCall) {
    _serverCall(method, onReply);
    return;
  }
  net::ApiConnector::getInstance()->call(method, onReply);
}

void GiftHelper::requestToFriend(const std::string& socialId, const std::string& message, const std::string& requestKey,
                                 const std::string& reference, bool forceRequestBox, RequestCallback callback,
                                 Value callbackData) {
  Cc::logch("GiftHelper", "RequestToFriend friend:", socialId, requestKey, reference);
  auto pending = std::make_shared<FriendRequest>();
  pending->socialId = socialId;
  pending->message = message;
  pending->requestKey = requestKey;
  pending->reference = reference;
  pending->forceRequestBox = forceRequestBox;
  pending->callback = std::move(callback);
  pending->callbackData = std::move(callbackData);
  sendRequest(pending, {socialId}, forceRequestBox, _giftRequestFriendList);
}

void GiftHelper::sendRequest(const std::shared_ptr<FriendRequest>& pending, std::vector<std::string> to,
                             bool forceRequestBox, bool requestFriendList) {
  _requests.push_back(pending);
  // Invitations and forced requests keep the network's request box.
  if (requestFriendList && pending->reference != "inv" && !forceRequestBox) {
    sendThroughFriendsList(pending);
    return;
  }
  auto request = std::make_shared<social::SocialRequest>(std::move(to), pending->message, pending->requestKey,
                                                         pending->reference);
  auto* social = social::SocialApi::getInstance();
  auto done = [this, life = lifeline(), pending](std::shared_ptr<social::SocialRequest> answered) {
    if (!life.alive()) return;
    // Dropped before the callback, which may start another request and then sees a list without
    // this one. The closure's own hold keeps the record valid.
    drop(_requests, pending);
    if (pending->callback) pending->callback(std::move(answered));
  };
  // Without a social network the unsent request itself comes back as the answer, during this call,
  // so the caller is not left waiting.
  if (!social) {
    done(request);
    return;
  }
  social->sendRequest(request, forceRequestBox, std::move(done));
}

void GiftHelper::randomRequest(const std::string& reference, const std::string& message, RequestCallback callback) {
  // The callback does not run in this case.
  if (services::ConnectDialog::showIfOffline()) return;
  auto* social = social::SocialApi::getInstance();
  std::vector<std::string> inGame, all;
  if (social)
    for (const auto& user : social->getFriends()) {
      if (!user) continue;
      // The in-game list has no limit; only the fallback list stops at RANDOM_REQUEST_POOL.
      if (user->inGame) inGame.push_back(user->id);
      if (all.size() < RANDOM_REQUEST_POOL) all.push_back(user->id);
    }
  const auto& pool = inGame.empty() ? all : inGame;
  if (pool.empty()) {
    auto failed = std::make_shared<social::SocialRequest>();
    failed->reference = reference;
    failed->message = message;
    if (callback) callback(failed);
    return;
  }
  // The remainder keeps any chooser's result inside the pool, which is not empty here. Unset, the
  // counter walks the pool: with 3 friends the picks are 0, 1, 2, then 0 again.
  const std::size_t index = (_choose ? _choose(pool.size()) : _nextChoice++) % pool.size();
  // Keyed by its reference and always through the request box: the friend is
  // chosen already.
  auto pending = std::make_shared<FriendRequest>();
  pending->socialId = pool[index];
  pending->message = message;
  pending->requestKey = reference;
  pending->reference = reference;
  pending->forceRequestBox = true;
  pending->callback = std::move(callback);
  sendRequest(pending, {pool[index]}, true, _giftRequestFriendList);
}

void GiftHelper::sendThroughFriendsList(const std::shared_ptr<FriendRequest>& pending) {
  using windows::dialogManager::dialogWindowParams::FriendsListParams;
  auto params = std::make_shared<FriendsListParams>();
  params->reference = "send";
  params->giftId = GIFT_LIFE;
  auto* social = social::SocialApi::getInstance();
  if (auto user = social ? social->getFriendInfo(pending->socialId) : nullptr) params->select.push_back(user);
  // Run once: when the dialog is disposed, or now when none opened. The
  // request holds the record: a weak hold back, no cycle.
  auto answered = std::make_shared<bool>(false);
  // The flag is shared rather than a plain captured bool, so that every copy of this callback sees
  // that one of them has run. The locked pointer also keeps the request alive once it is dropped
  // from _requests.
  params->callback = [this, life = lifeline(), weak = std::weak_ptr<FriendRequest>(pending), answered] {
    auto request = weak.lock();
    if (*answered || !request || !life.alive()) return;
    *answered = true;
    friendListDialogCallback(request);
  };
  // Must be set before the callback can run: friendListDialogCallback reads the dialog's answers
  // from here.
  pending->friendListParams = params;
  std::vector<std::string> preselected;
  for (const auto& user : params->select)
    if (user) preselected.push_back(user->id);
  if (social) social->openFriendsListDialog(preselected);
  auto* repository = app::Repository::getInstance();
  auto* dialogs = repository ? repository->dialogManager() : nullptr;
  if (!dialogs || !dialogs->isWindowOpened(FRIENDS_LIST_DIALOG)) {
    auto callback = params->callback;
    callback();
  }
}

void GiftHelper::friendListDialogCallback(const std::shared_ptr<FriendRequest>& pending) {
  drop(_requests, pending);
  if (!pending->callback) return;
  std::vector<std::string> friends;
  std::stringstream ids(pending->socialId);
  // "12,34" gives "12" and "34"; reaching either one is enough.
  for (std::string id; std::getline(ids, id, ',');) friends.push_back(id);
  // The first successful answer the dialog got that reached one of them.
  if (pending->friendListParams)
    for (const auto& sent : pending->friendListParams->sendedRequests) {
      auto answer = std::dynamic_pointer_cast<social::SocialRequest>(sent);
      if (!answer || !answer->succeeded()) continue;
      for (const auto& to : answer->to)
        if (std::find(friends.begin(), friends.end(), to) != friends.end()) {
          // Returns at once, so further matching answers do not run the callback again.
          pending->callback(answer);
          return;
        }
    }
  // Nothing matched, or no dialog opened: the caller gets a fresh request that was never sent,
  // with the ids still joined as one entry.
  auto failed = std::make_shared<social::SocialRequest>(std::vector<std::string>{pending->socialId}, pending->message,
                                                        pending->requestKey, pending->reference);
  pending->callback(failed);
}

// Adds nothing to _requests and waits for no answer; the parameters stay readable through
// friendsListParams until the next call replaces them. Null parameters open the dialog with nobody
// selected.
void GiftHelper::openFriendListDialog(FriendsListParamsPtr params) {
  _friendsListParams = std::move(params);
  std::vector<std::string> preselected;
  if (_friendsListParams)
    for (const auto& user : _friendsListParams->select)
      if (user) preselected.push_back(user->id);
  if (auto* social = social::SocialApi::getInstance()) social->openFriendsListDialog(preselected);
}

}  // namespace vantrel::gifts
