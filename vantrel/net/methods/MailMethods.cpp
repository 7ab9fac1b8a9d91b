/*
 * Fills in the parameters of the mail, bonus, top, location and quest calls, and answers several
 * of them from local data. Fixed parameters are gathered in _own at construction and copied into
 * the request map later; gift and invitation calls also add a time and a signature. The two reward
 * claims share one order of work when offline: check the local state, apply the reward, record the
 * claim, flush, then answer. Balances are read after the reward is applied, so the answer carries
 * the new amounts.
 */
#include "vantrel/net/methods/MailMethods.h"

#include "foundation/Cc.h"
#include "vantrel/domain/LocalShopProcessor.h"
#include "vantrel/domain/LocalUserLocationsProcessor.h"
#include "vantrel/domain/LocationData.h"
#include "vantrel/domain/M3LocalUserDataProcessor.h"
#include "vantrel/domain/M3LocalUserProcessor.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/MailBoxInfo.h"
#include "vantrel/domain/QuestRecords.h"
#include "vantrel/domain/Reward.h"
#include "vantrel/domain/UserLocalTimestamp.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/location/LocationManager.h"
#include "vantrel/net/SignatureUtil.h"

namespace vantrel::net::methods {

namespace {
using foundation::Value;
using domain::M3LocalUserDataProcessor;

// Gives the local store only when its user and locations are both present, so callers use m3User()
// and locations() without further checks. The shop isn't covered here, which is why the video
// reward call tests shop() itself.
M3LocalUserDataProcessor* local() {
  M3LocalUserDataProcessor* store = M3LocalUserDataProcessor::getInstance();
  return store && store->m3User() && store->locations() ? store : nullptr;
}

// Puts a comma before each item but the first: "a" and "b" give "a,b", and an empty list gives an
// empty string.
std::string joined(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) text += (i ? "," : "") + items[i];
  return text;
}

// The own parameters with "time" (taken now) and "sig" over `signedKeys`.
Value signedParams(Value own, std::initializer_list<const char*> signedKeys) {
  // The time must be in the map before the values are collected, because the key lists passed in
  // name "time" as one of the signed values.
  own.set("time", domain::UserLocalTimestamp::serverTimeMs());
  std::vector<Value> values;
  // Values are collected in the order of signedKeys, not in map order, so reordering a caller's
  // list changes the input of the signature.
  for (const char* key : signedKeys) values.push_back(own[key]);
  own.set("sig", SignatureUtil::make(values));
  return own;
}

// Reads the three balances at the moment of the call. Callers that grant something must do so
// first, or the answer would show the old amounts.
Value localMaps(M3LocalUserDataProcessor& store) {
  return Value::map({{"currency", store.m3User()->getCurrency()},
                     {"boosters", store.m3User()->getBoosters()},
                     {"lives", store.m3User()->getLives()}});
}
}  // namespace

void MethodWithOwnParams::addParamsIntoDictionary(Value& map) {
  // A value that isn't a map adds no parameters. Otherwise each entry is set under its own key and
  // replaces an entry already there with the same key.
  if (!_own.isMap()) return;
  for (const auto& [key, value] : _own.asMap()) map.set(key, value);
}

// "mail.check"

MethodMailCheck::MethodMailCheck(bool delayed) : Method("mail.check") {
  _maxTries = 5;
  // The caller decides whether the check is delayed; the number of tries is the same in both
  // cases.
  _delayed = delayed;
}

ServerResponse MethodMailCheck::emulateServerResponse() {
  if (isOnline()) return {};
  // Offline the mailbox reads as empty and nothing is sent later.
  skipRequest();
  return makeResponse(Value::array());
}

// The mailbox

MethodMailRemove::MethodMailRemove(std::int32_t mailId)
    : MethodWithOwnParams("mail.remove", Value::map({{"mailId", mailId}})) {}

MethodMailTake::MethodMailTake(std::int32_t mailId, const std::string& friendId, const std::string& friendDbId)
    : MethodWithOwnParams("mail.take", Value::map({{"mailId", mailId}, {"friendId", friendId}, {"friendDbId", friendDbId}})) {}

MethodMailSendResponse::MethodMailSendResponse(const std::string& network, std::int32_t mailId,
                                               const std::string& friendDbId)
    : MethodWithOwnParams("mail.sendResponse",
                          Value::map({{"network", network}, {"mailId", mailId}, {"friendDbId", friendDbId}})) {}

MethodMailSendGift::MethodMailSendGift(const std::string& network, const std::string& friendId, const std::string& gift,
                                       std::int32_t count)
    : MethodWithOwnParams("mail.sendGift",
                          signedParams(Value::map({{"network", network}, {"friend", friendId}, {"gift", gift}, {"count", count}}),
                                       {"gift", "count", "time", "network", "friend"})) {}

MethodMailSendRequest::MethodMailSendRequest(const std::string& network, const std::string& friendId,
                                             const std::string& gift, std::int32_t locationId)
    : MethodWithOwnParams("mail.sendRequest", Value()) {
  // The base class gets an empty value, and the real map is built here and stored in _own at the
  // end. The time is written before the signature reads it, and both use the same stored value.
  Value own = Value::map({{"network", network}, {"friend", friendId}, {"gift", gift}});
  own.set("time", domain::UserLocalTimestamp::serverTimeMs());
  own.set("locationId", locationId);
  // The signature takes gift, time, network and friend in this order. The gift call uses another
  // order and also signs its count, so the two lists can't be swapped.
  own.set("sig", SignatureUtil::make({own["gift"], own["time"], own["network"], own["friend"]}));
  _own = own;
}

MethodBonusFriendInvite::MethodBonusFriendInvite(const std::string& booster, const std::string& network,
                                                 const std::string& friendId, std::int32_t count)
    : MethodWithOwnParams("friends.createInvite",
                          signedParams(Value::map({{"booster", booster}, {"count", count}, {"network", network},
                                                   {"friend", friendId}}),
                                       {"booster", "time", "network", "friend"})) {}

// The daily bonus

MethodGetDailyBonusInfo::MethodGetDailyBonusInfo() : Method("user.getDailyBonusInfo") { _maxTries = 5; }

ServerResponse MethodGetDailyBonusInfo::emulateServerResponse() {
  if (isOnline()) return {};
  // The index -1 stands for no current day; the claim below refuses a negative index in the same
  // way.
  return makeResponse(Value::map({{"current", -1}}));
}

// Grants today's bonus from local data when offline. A missing store or user gives an empty reply,
// while a day without a bonus gets a proper answer with "completed" set to false, so the two cases
// stay distinct.
ServerResponse MethodClaimDailyBonusReward::emulateServerResponse() {
  if (isOnline()) return {};
  M3LocalUserDataProcessor* store = local();
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  if (!store || !user) return {};
  const auto& daily = user->dailyBonus();
  // Without bonus data the day becomes -1, which the check below rejects. With seven bonuses, days
  // 0 to 6 pass and day 7 is refused before it can index past the end.
  const std::int32_t day = daily ? daily->current() : -1;
  // No bonus at today's index: nothing is granted.
  if (!daily || day < 0 || static_cast<std::size_t>(day) >= daily->bonuses().size()) {
    Cc::warnch("user.claimBonusReward", "no daily bonus for day " + std::to_string(day));
    return makeResponse(Value::map({{"completed", false}}));
  }
  const domain::DailyBonusDayData& bonus = daily->bonuses()[static_cast<std::size_t>(day)];
  store->applyRewards({std::make_shared<domain::Reward>(Value::map({{"name", bonus.item}, {"count", bonus.count}}))});
  // The series is read before loginBonus(true) touches the counters, and the value read here is
  // the one stored with the claimed bonus. A user without counters gets a series of 0.
  const std::int32_t series = user->counters() ? user->counters()->loginSeries() : 0;
  if (user->counters()) user->counters()->loginBonus(true);
  store->m3User()->updateDailyBonus(series, true, user->lastLogin());
  // Flushed after both the reward and the claimed state are written, so the two are handed on
  // together.
  store->flush();
  Value answer = localMaps(*store);
  answer.set("completed", true);
  answer.set("counters", store->m3User()->getCounters());
  answer.set("day", day);
  answer.set("lastLogin", user->lastLogin());
  return makeResponse(answer);
}

// Tops

MethodFriendsTop::MethodFriendsTop(std::string network, const std::vector<std::string>& friends)
    : Method("friends.top"), _network(std::move(network)), _friends(joined(friends)) {
  _maxTries = 5;
}

// Sends the friends as the one comma-separated string made in the constructor, not as an array.
void MethodFriendsTop::addParamsIntoDictionary(Value& map) {
  map.set("network", _network);
  map.set("friends", _friends);
}

ServerResponse MethodFriendsTop::emulateServerResponse() {
  // An empty joined string counts as having no friends, so the call is answered here with an empty
  // list even when online.
  if (isOnline() && !_friends.empty()) return {};
  // A player without friends never asks the server.
  skipRequest();
  return makeResponse(Value::map({{"friends", Value::array()}}));
}

MethodLeaderboardTop::MethodLeaderboardTop() : Method("leaderboard.top") { _maxTries = 5; }

ServerResponse MethodLeaderboardTop::emulateServerResponse() {
  if (isOnline()) return {};
  return makeResponse(Value());
}

// Locations

MethodLocationBuy::MethodLocationBuy(std::int32_t locationId)
    : MethodWithOwnParams("location.buy", Value::map({{"location", locationId}})) {}

MethodLocationCatShowed::MethodLocationCatShowed(std::int32_t locationId)
    : MethodWithOwnParams("location.catShowed", Value::map({{"location", locationId}})), _locationId(locationId) {
  _maxTries = 5;
  _delayed = true;
}

// Doesn't look at isOnline(): the flag is set in the local record either way. The record is read
// back after the update, so the answer already shows the cat as shown.
ServerResponse MethodLocationCatShowed::emulateServerResponse() {
  M3LocalUserDataProcessor* store = local();
  if (!store) return {};
  store->locations()->updateCatShowed(_locationId, true);
  return makeResponse(Value::map({{"location", store->locations()->findLocation(_locationId)}}));
}

void MethodLocationCatShowed::checkServerResponse(const ServerResponse& reply) {
  // An error reply returns before the local record is looked up, so its "needSync" entry is left
  // as it is.
  if (reply.has("error")) {
    Cc::logch("location.catShowed", "Bad data recieved");
    return;
  }
  if (M3LocalUserDataProcessor* store = local()) {
    Value record = store->locations()->findLocation(_locationId);
    if (record.isMap()) record.asMap().erase("needSync");
  }
}

MethodClaimMailBoxReward::MethodClaimMailBoxReward(std::int32_t location)
    : MethodWithOwnParams("location.claimMailBoxRewards", Value::map({{"location", location}})), _location(location) {}

// Claims a location's mailbox reward offline. It needs a configured mailbox and an existing user
// record for the location; if either is absent, it logs an error and returns an empty reply with
// nothing granted.
ServerResponse MethodClaimMailBoxReward::emulateServerResponse() {
  if (isOnline()) return {};
  M3LocalUserDataProcessor* store = local();
  if (!store) return {};
  const std::string id = std::to_string(_location);
  const auto data = location::LocationManager::getLocationById(_location);
  const auto& mailBox = data ? data->mailBox() : nullptr;
  // A mailbox that needs zero or fewer stars is treated the same as no mailbox at all.
  if (!mailBox || mailBox->needStars() <= 0) {
    Cc::error("MethodClaimMailBoxReward.emulateServerResponse :: location " + id + " does not have a mailbox");
    return {};
  }
  Value record = store->locations()->findLocation(_location);
  if (!record.isMap()) {
    Cc::error("MethodClaimMailBoxReward.emulateServerResponse :: userLocation " + id + " does not exist");
    return {};
  }
  // This test must come before applyRewards. A second claim for the same location stops here with
  // "already rewarded" and grants nothing.
  if (record["mailboxRewarded"].toBool())
    return makeResponse(Value::map({{"completed", false}, {"err_msg", "already rewarded"}}));
  // A mailbox without a reward list yields an empty one, so the claim still completes and marks
  // the location.
  const domain::RewardList rewards = mailBox->rewards().value_or(domain::RewardList{});
  store->applyRewards(rewards);
  Value answer = localMaps(*store);
  answer.set("completed", true);
  Value given = Value::array();
  // Null entries are left out of the reported list, so "reward" can be shorter than the configured
  // list.
  for (const auto& reward : rewards)
    if (reward) given.push(Value::map({{"name", reward->name()}, {"count", reward->count()}}));
  answer.set("reward", given);
  // The mark is set before the flush, and the record is read again after it, so the answer's
  // "location" includes "mailboxRewarded".
  store->locations()->updateBoolField(_location, "mailboxRewarded", true);
  store->flush();
  answer.set("location", store->locations()->findLocation(_location));
  return makeResponse(answer);
}

// Quests

MethodQuestProgress::MethodQuestProgress(std::int32_t taskId, std::int32_t count, bool delayed)
    : MethodWithOwnParams("quest.progress", Value::map({{"taskId", taskId}, {"count", count}})) {
  _delayed = delayed;
  setOnNetworkErrorHandlers(nullptr, &Method::dummyNetworkErrorCallback);
}

ServerResponse MethodQuestProgress::emulateServerResponse() {
  // Skips the request whether or not the game is online, and returns an empty reply without
  // touching local data.
  skipRequest();
  return {};
}

MethodQuestTaskClaimReward::MethodQuestTaskClaimReward(std::int32_t taskId)
    : MethodWithOwnParams("questTask.claimReward", Value::map({{"taskId", taskId}})) {
  // Marked before the call is sent or answered: the dialog shows it claimed.
  domain::M3Repository* repository = domain::M3Repository::getInstance();
  domain::M3User* user = repository ? repository->user() : nullptr;
  // Nothing is marked when the repository, the user, the leaderboard quest or the task itself
  // can't be found; the call is still constructed as usual.
  if (user && user->leaderboardQuest())
    if (auto task = user->leaderboardQuest()->getTaskById(taskId)) task->rewarded = true;
}

MethodQuestCompleteSocial::MethodQuestCompleteSocial(const std::string& stepName)
    : MethodWithOwnParams("quest.completeSocial", Value::map({{"name", stepName}})) {
  // Sets the same pair of network error handlers as the quest progress call: null first, then the
  // dummy callback.
  setOnNetworkErrorHandlers(nullptr, &Method::dummyNetworkErrorCallback);
}

// The video reward check

MethodCheckVideoReward::MethodCheckVideoReward(const std::string& provider, std::string item, std::string transactionId)
    : Method(""), _item(std::move(item)), _transactionId(std::move(transactionId)) {
  // The provider picks the server method by exact, case-sensitive match. For example, "unityAds"
  // selects "unityAds.checkVideoReward", and "audienceNetworkInstant" can't be taken for
  // "audienceNetwork".
  if (provider == "amazonAds") _method = "amazon.checkVideoReward";
  else if (provider == "audienceNetwork") _method = "fbAudience.checkVideoReward";
  else if (provider == "audienceNetworkInstant") _method = "fbInstantAudience.checkVideoReward";
  else if (provider == "lifeStreetMedia") _method = "lifestreet.checkVideoReward";
  else if (provider == "unityAds") _method = "unityAds.checkVideoReward";
}

void MethodCheckVideoReward::addParamsIntoDictionary(Value& map) {
  map.set("item", _item);
  map.set("transactionId", _transactionId);
}

ServerResponse MethodCheckVideoReward::emulateServerResponse() {
  if (isOnline()) return {};
  M3LocalUserDataProcessor* store = local();
  // The shop is tested apart from the store, since local() vouches only for the user and the
  // locations.
  if (!store || !store->shop()) return {};
  // Offline the item is obtained through the shop's buy(), and this has to precede localMaps so
  // that the answer shows its effect. The "offline" entry tells this answer from one sent by the
  // server.
  store->shop()->buy(_item);
  Value answer = localMaps(*store);
  answer.set("completed", true);
  answer.set("offline", true);
  return makeResponse(answer);
}

}  // namespace vantrel::net::methods
