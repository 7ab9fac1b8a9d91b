/*
 * Builds the friends' top of one level and posts the message about beating a friend. A request is
 * answered at once from the cached raw list, or when there is no in-game friend, and otherwise
 * after a server call; each way leads through rank to dispatchTop. _topLevel tells which level
 * _friendsTop belongs to, and _request numbers the requests so that a late reply cannot replace a
 * newer one. Posting shares no state with the top.
 */
#include "vantrel/leaderboard/LevelTopHelper.h"

#include <algorithm>
#include <utility>

#include "foundation/Cc.h"
#include "inject/reflection/ClassBuilder.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/analytics/Analytics.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/LocalData.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/domain/SingletonManager.h"
#include "vantrel/domain/TimeUtil.h"
#include "vantrel/domain/UserRecords.h"
#include "vantrel/leaderboard/FriendTopData.h"
#include "vantrel/net/ApiConnector.h"
#include "vantrel/net/Methods.h"
#include "vantrel/resources/SocialTexts.h"
#include "vantrel/social/ISocialApi.h"
#include "vantrel/social/PostingTranslation.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialUser.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::leaderboard {

using foundation::Value;

namespace {

// Hands out the slot itself, so that getInstance, setInstance and destroy all change the same
// pointer.
std::shared_ptr<LevelTopHelper>& instance() {
  static std::shared_ptr<LevelTopHelper> helper;
  return helper;
}

windows::dialogManager::DialogManager* dialogs() {
  auto* repository = app::Repository::getInstance();
  return repository ? repository->dialogManager() : nullptr;
}

}  // namespace

INJECT_CLASS(LevelTopHelper, "com.tramlo.vantrel.leaderboard.LevelTopHelper", nullptr, nullptr).ctor<>();

LevelTopHelper::LevelTopHelper() = default;
LevelTopHelper::~LevelTopHelper() = default;

std::shared_ptr<LevelTopHelper> LevelTopHelper::getInstance() {
  if (!instance()) {
    instance() = std::make_shared<LevelTopHelper>();
    // Registered only when made here; a helper put in through setInstance is not added to the
    // manager by this class.
    domain::SingletonManager::getInstance()->addSingleton(instance());
  }
  return instance();
}

void LevelTopHelper::destroy() {
  // A helper that has been replaced must not clear its successor. The reset may drop the last
  // reference to this object, so no member may be used after it.
  if (instance().get() == this) instance().reset();
}

void LevelTopHelper::setInstance(std::shared_ptr<LevelTopHelper> helper) { instance() = std::move(helper); }

foundation::events::EventDispatcher* LevelTopHelper::eventDispatcher() const {
  if (_ed) return _ed;
  auto* repository = app::Repository::getInstance();
  return repository ? repository->eventDispatcher() : nullptr;
}

std::string LevelTopHelper::playerId() const {
  auto* repository = app::Repository::getInstance();
  auto* user = repository ? repository->socialUser() : nullptr;
  return user ? user->id : std::string();
}

int LevelTopHelper::playerScore(int level) const {
  auto* user = domain::M3Repository::getInstance()->user();
  // Without a user or a record for the level the score is 0, so the player can still be ranked.
  auto record = user ? user->findLevel(level) : nullptr;
  return record ? record->scores() : 0;
}

void LevelTopHelper::makeTopForLevel(int level, int maxCount) {
  // Counted even when the answer comes at once. If request 1 waits for the server and request 2 is
  // served from the cache, _request is 2 and the reply to 1 is dropped before it touches
  // _friendsTop.
  const int request = ++_request;
  auto* social = social::SocialApi::getInstance();
  std::vector<std::string> inGame;
  if (social)
    for (const auto& user : social->getFriends())
      if (user && user->inGame) inGame.push_back(user->id);

  // Also taken when there is no social API, which is why the code below uses social without a
  // check.
  if (inGame.empty()) {
    // Nobody to ask the server about: the player alone, or nobody.
    _topLevel = level;
    _friendsTop.clear();
    dispatchTop(rank({}, maxCount));
    return;
  }
  // The raw list is ranked anew, so a better local score or another maxCount takes effect without
  // a server call. An empty list does not count as cached and is asked for again.
  if (_topLevel == level && !_friendsTop.empty()) {
    dispatchTop(rank(_friendsTop, maxCount));
    return;
  }
  if (_topLevel != level) _friendsTop.clear();
  _topLevel = level;
  ++_serverCalls;
  auto method = net::Methods::makeLevelTop(social->networkCode(), level, inGame);
  // A helper owned by a shared pointer drops answers that arrive after its end.
  std::weak_ptr<foundation::Object> self = weak_from_this();
  // A helper that no shared pointer owns has an expired self from the start. The flag tells that
  // case from a helper that has ended since, or its replies would all be dropped.
  const bool owned = !self.expired();
  auto onReply = [this, self, owned, request, level, maxCount](const Value& reply) {
    auto alive = self.lock();
    if (owned && !alive) return;
    // A newer request's answer is the one shown.
    if (_request != request) return;
    onTopReceived(level, maxCount, reply);
  };
  if (_serverCall) {
    _serverCall(method, onReply);
    return;
  }
  net::ApiConnector::getInstance()->call(method, onReply);
}

// An error is only logged. A reply without a friends array gives an empty list, and listeners
// still get a top with the player and the friends who do not play.
void LevelTopHelper::onTopReceived(int level, int maxCount, const Value& reply) {
  if (reply.has("error")) {
    Cc::warnch("LevelTopHelper", "level top of " + std::to_string(level) + " failed: " + reply["error"].toString());
  }
  const Value& response = reply["response"].isMap() ? reply["response"] : reply;
  TopList results;
  if (response["friends"].isArray()) {
    for (const Value& entry : response["friends"].asArray()) {
      // The id may come as uid or id and the result as scores or score; an entry without an id is
      // skipped and a negative score becomes 0.
      const Value& id = entry.has("uid") ? entry["uid"] : entry["id"];
      if (id.isNone()) continue;
      const Value& score = entry.has("scores") ? entry["scores"] : entry["score"];
      results.push_back(std::make_shared<FriendTopData>(id.toString(), std::max(0, score.toInt())));
    }
  }
  // Kept as received, before ranking adds the player and the other friends.
  _friendsTop = results;
  dispatchTop(rank(std::move(results), maxCount));
}

// With replies A 300, player 100 and B 200, and a local best of 250, the order is A, player, B
// with places 1, 2, 3. A maxCount of 5 then leaves room for up to two friends who do not play.
LevelTopHelper::TopList LevelTopHelper::rank(TopList results, int maxCount) const {
  TopList ranked;
  const std::string me = playerId();
  const int myScore = _topLevel ? playerScore(*_topLevel) : 0;
  bool haveMe = false;
  for (const auto& entry : results) {
    if (!entry) continue;
    // Score and place are written below, so rank works on copies; the entries cached in
    // _friendsTop are shared pointers and must keep the server's values.
    auto copy = std::make_shared<FriendTopData>(entry->socialId, entry->scores);
    if (!me.empty() && copy->socialId == me) {
      // The local best may be newer than the server's.
      copy->scores = std::max(copy->scores, myScore);
      haveMe = true;
    }
    ranked.push_back(std::move(copy));
  }
  if (!me.empty() && !haveMe) ranked.push_back(std::make_shared<FriendTopData>(me, myScore));
  // Stable, so equal scores keep the reply's order, and a player added above comes after friends
  // with the same score. Places still count on through ties.
  std::stable_sort(ranked.begin(), ranked.end(), [](const auto& a, const auto& b) { return a->scores > b->scores; });
  for (std::size_t i = 0; i < ranked.size(); ++i) ranked[i]->place = static_cast<int>(i) + 1;

  const int count = static_cast<int>(ranked.size());
  // A longer list is handed out whole: maxCount limits only the friends appended here, not the
  // ranked entries.
  if (count <= maxCount) {
    const int room = std::min(maxCount - count, MAX_NOT_IN_GAME);
    int added = 0;
    if (auto* social = social::SocialApi::getInstance())
      for (const auto& user : social->getFriends()) {
        if (added >= room) break;
        if (!user || user->inGame) continue;
        ranked.push_back(std::make_shared<FriendTopData>(user->id, 0, 0, true));
        ++added;
      }
  }
  return ranked;
}

void LevelTopHelper::dispatchTop(const TopList& list) {
  auto* ed = eventDispatcher();
  if (!ed) return;
  TopUpdatedEvent event(CURRENT_TOP_UPDATED, list);
  ed->dispatchEvent(event);
}

void LevelTopHelper::postWall(int levelNumber, int myScore, int friendScore,
                              const std::shared_ptr<social::SocialUser>& friendInfo, std::function<void()> callback) {
  auto* social = social::SocialApi::getInstance();
  if (auto* manager = dialogs()) manager->setWaitScreenVisible(true);
  const bool instant = social && social->networkCode() == "FB_INSTANT" && friendInfo && !friendInfo->id.empty();
  Value params = Value::map();
  params.set("level", levelNumber);
  // The text gets the lead, not the score: 1200 against 900 gives 300.
  params.set("score", myScore - friendScore);
  params.set("name", friendInfo ? friendInfo->firstName : std::string());
  const social::PostingTranslation text(instant ? "instant_best_result" : "myResultBetter", params);
  const std::string friendId = friendInfo ? friendInfo->id : std::string();
  // Uses no member of the helper, so it may run after the helper's end. The posting time is stored
  // on success only, while the wait screen and the callback are handled for every result.
  auto done = [friendId, callback = std::move(callback)](const std::string& result) {
    if (result == social::ISocialApi::POST_SUCCESS) {
      analytics::Analytics::trackDesign("Viral:BeatFriendWallPost:Success", 1, std::string());
      if (auto* prefs = domain::LocalData::getInstance())
        prefs->setFloat(lastPostingKey(friendId), domain::TimeUtil::localTime());
    }
    if (auto* manager = dialogs()) manager->setWaitScreenVisible(false);
    if (callback) callback();
  };
  // Goes through done as well, since otherwise the wait screen would stay up and the caller would
  // never be called back.
  if (!social) {
    done(social::ISocialApi::POST_CANCELED);
    return;
  }
  social->postWall(text, "bestResult", std::move(done));
}

}  // namespace vantrel::leaderboard
