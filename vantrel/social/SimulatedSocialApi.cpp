/*
 * Adapts the host's shared network simulator to the social interface. Friend lookups go through
 * getFriendInfo, which keeps one record per id in _users, so lists and single lookups hand out the
 * same objects. Requests and posts are passed on with a lambda that turns the simulator's yes or
 * no into the interface's result strings. Login is a local flag whose changes are announced on
 * _socialEvents.
 */
#include "vantrel/social/SimulatedSocialApi.h"

#include <utility>

#include "foundation/events/Event.h"
#include "host/services/SocialNetworkSimulator.h"
#include "vantrel/social/PostingTranslation.h"
#include "vantrel/social/SocialRequest.h"
#include "vantrel/social/SocialUser.h"

namespace vantrel::social {

using host::services::SocialNetworkSimulator;

namespace {

std::shared_ptr<SocialUser> makeUser(const SocialNetworkSimulator::Friend& entry) {
  auto user = std::make_shared<SocialUser>();
  user->id = entry.id;
  user->firstName = entry.firstName;
  user->lastName = entry.lastName;
  user->photo = entry.photo;
  user->inGame = entry.inGame;
  user->isActualUser(true);
  return user;
}

}  // namespace

SimulatedSocialApi::SimulatedSocialApi(std::string code) : _code(std::move(code)) {}
SimulatedSocialApi::~SimulatedSocialApi() = default;

SocialNetworkSimulator& SimulatedSocialApi::simulator() const { return SocialNetworkSimulator::instance(); }

std::optional<std::vector<std::string>> SimulatedSocialApi::getFriendsUrls(int max) {
  std::vector<std::string> urls;
  for (const auto& entry : simulator().friends()) {
    // The count is compared as a signed number, so a max of zero or less gives an empty list
    // rather than the whole one.
    if (static_cast<int>(urls.size()) >= max) break;
    urls.push_back(entry.photo);
  }
  return urls;
}

bool SimulatedSocialApi::haveFriends() const { return !simulator().friends().empty(); }

std::shared_ptr<SocialUser> SimulatedSocialApi::getFriendInfo(const std::string& socialId) {
  const auto* entry = simulator().findFriend(socialId);
  if (!entry) return nullptr;
  // For a new id, operator[] inserts a null record, which the check below then fills. A refresh
  // puts a new object in the map, so holders of the earlier pointer keep the old data.
  auto& user = _users[socialId];
  // Kept while the simulator says the same; refreshed when a test changed it.
  if (!user || user->photo != entry->photo || user->inGame != entry->inGame || user->firstName != entry->firstName)
    user = makeUser(*entry);
  return user;
}

std::vector<std::shared_ptr<SocialUser>> SimulatedSocialApi::getUsersInfo(const std::vector<std::string>& userIds) {
  std::vector<std::shared_ptr<SocialUser>> out;
  // Unknown ids are left out, so the result can be shorter than userIds and must not be matched to
  // it by index. A repeated id yields the same record again.
  for (const auto& id : userIds)
    if (auto user = getFriendInfo(id)) out.push_back(std::move(user));
  return out;
}

std::vector<std::shared_ptr<SocialUser>> SimulatedSocialApi::getFriends() {
  std::vector<std::shared_ptr<SocialUser>> out;
  for (const auto& entry : simulator().friends()) out.push_back(getFriendInfo(entry.id));
  return out;
}

// Built anew at each call and not kept in _users, so two calls return different objects.
std::shared_ptr<SocialUser> SimulatedSocialApi::player() { return makeUser(simulator().player()); }

void SimulatedSocialApi::sendRequest(std::shared_ptr<SocialRequest> request, bool forceRequestBox,
                                     RequestCallback callback) {
  // A null request becomes an empty one, since its fields are read next and the callback is handed
  // an object in either case.
  if (!request) request = std::make_shared<SocialRequest>();
  SocialNetworkSimulator::Request sent{request->to, request->message, request->key, request->reference, forceRequestBox};
  // The lambda shares ownership of the request, which keeps it alive until the answer comes. The
  // result is written before the callback runs, so the callback can read it.
  simulator().sendRequest(std::move(sent), [request, callback = std::move(callback)](bool accepted) {
    request->result = accepted ? SocialResult::SUCCESS : SocialResult::CANCEL;
    if (callback) callback(request);
  });
}

void SimulatedSocialApi::postWall(const PostingTranslation& text, const std::string& attachment, PostCallback callback) {
  simulator().post({text.key, attachment}, [callback = std::move(callback)](bool accepted) {
    if (callback) callback(accepted ? POST_SUCCESS : POST_CANCELED);
  });
}

void SimulatedSocialApi::openFriendsListDialog(const std::vector<std::string>& preselected) {
  simulator().openFriendsList(preselected);
}

void SimulatedSocialApi::setLoggedIn(bool value) {
  // Setting the same value again sends no event. On a real change the flag is stored before the
  // dispatch, so a listener that asks isLoginedIn gets the new state.
  if (value == _loggedIn) return;
  _loggedIn = value;
  foundation::events::Event event(LOGIN_CHANGED);
  _socialEvents->dispatchEvent(event);
}

}  // namespace vantrel::social
