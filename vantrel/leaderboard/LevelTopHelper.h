#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"
#include "foundation/Value.h"
#include "foundation/events/Event.h"
#include "vantrel/domain/ISingleton.h"

namespace foundation::events {
class EventDispatcher;
}
namespace vantrel::net {
class Method;
}
namespace vantrel::social {
class SocialUser;
}

namespace vantrel::leaderboard {

class FriendTopData;

// "currentTopUpdated": the ranked list of one level's top.
class TopUpdatedEvent : public foundation::events::Event {
 public:
  using TopList = std::vector<std::shared_ptr<FriendTopData>>;
  TopUpdatedEvent(std::string type, TopList data) : Event(std::move(type)), data(std::move(data)) {}
  std::shared_ptr<Event> clone() const override { return std::make_shared<TopUpdatedEvent>(type(), data); }

  TopList data;
};

// The friends' top of one level: the in-game friends' results from the game
// server, ranked with the player's, handed out on the application's bus as
// "currentTopUpdated"; and the wall post about beating a friend.
class LevelTopHelper : public foundation::Object, public domain::ISingleton {
 public:
  INJECT_DECLARE();
  static constexpr const char* CURRENT_TOP_UPDATED = "currentTopUpdated";
  static constexpr const char* LAST_POSTING_KEY = "data_of_last_posting";
  // Friends who do not play appended after the ranked ones, at most.
  static constexpr int MAX_NOT_IN_GAME = 6;
  using TopList = std::vector<std::shared_ptr<FriendTopData>>;
  using ServerCall = std::function<void(std::shared_ptr<net::Method>, std::function<void(const foundation::Value&)>)>;

  LevelTopHelper();
  ~LevelTopHelper() override;

  // Made on first use (and thrown away with a game restart); the injector maps this one.
  static std::shared_ptr<LevelTopHelper> getInstance();
  static void setInstance(std::shared_ptr<LevelTopHelper> helper);
  void destroy() override;

  // Builds the level's top and dispatches CURRENT_TOP_UPDATED with it, at
  // once or when the server answered.
  virtual void makeTopForLevel(int level, int maxCount);
  // The raw list of the last top received; empty while another level's is awaited.
  virtual const TopList& getFriendsTop() const { return _friendsTop; }
  // Posts the "beat a friend" message; calls back after success or cancel.
  virtual void postWall(int levelNumber, int myScore, int friendScore, const std::shared_ptr<social::SocialUser>& friendInfo,
                        std::function<void()> callback);
  // The preference key of the last post about the friend.
  static std::string lastPostingKey(const std::string& socialId) { return std::string(LAST_POSTING_KEY) + "_" + socialId; }

  // Where CURRENT_TOP_UPDATED goes: the repository's bus unless set.
  void eventDispatcher(foundation::events::EventDispatcher* ed) { _ed = ed; }
  foundation::events::EventDispatcher* eventDispatcher() const;
  // How the level-top call reaches the server: the connector unless set.
  void serverCall(ServerCall call) { _serverCall = std::move(call); }
  int serverCalls() const { return _serverCalls; }

 protected:
  virtual void onTopReceived(int level, int maxCount, const foundation::Value& reply);
  // Ranks the results, the player's among them, and appends friends who do not play.
  virtual TopList rank(TopList results, int maxCount) const;
  virtual void dispatchTop(const TopList& list);
  virtual int playerScore(int level) const;
  virtual std::string playerId() const;

  TopList _friendsTop;
  std::optional<int> _topLevel;
  foundation::events::EventDispatcher* _ed = nullptr;
  ServerCall _serverCall;
  int _serverCalls = 0;
  // Answers for an older request are dropped.
  int _request = 0;
};

}  // namespace vantrel::leaderboard
