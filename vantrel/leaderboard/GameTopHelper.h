#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "foundation/events/EventDispatcher.h"

namespace vantrel::social {
class SocialUser;
}

namespace vantrel::leaderboard {

// Stands in for the friends' top list of the game server: the cache is
// what was set, and every request completes at once.
class GameTopHelper : public foundation::events::EventDispatcher {
 public:
  using FriendList = std::vector<std::shared_ptr<social::SocialUser>>;

  static GameTopHelper* getInstance();

  // Dispatches "complete" once the list is cached; here at once.
  void friendsTop();
  // The friends by their highest level, highest first; none before a reply.
  const std::optional<FriendList>& friendsTopCache() const { return _cache; }
  // The player's position change (positive: moved up).
  int positionChanges() const { return _positionChanges; }

  // What a reply of the server would store (tests, the debug console).
  void setFriendsTopCache(std::optional<FriendList> friends, int positionChanges = 0);

 private:
  std::optional<FriendList> _cache;
  int _positionChanges = 0;
};

}  // namespace vantrel::leaderboard
