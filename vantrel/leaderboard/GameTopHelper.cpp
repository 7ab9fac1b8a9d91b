/*
 * Shares one event dispatcher that stores a friends' list with its position changes and tells
 * listeners COMPLETE on request.
 */
#include "vantrel/leaderboard/GameTopHelper.h"

#include "foundation/events/Event.h"
#include "vantrel/social/SocialUser.h"

namespace vantrel::leaderboard {

GameTopHelper* GameTopHelper::getInstance() {
  static GameTopHelper instance;
  return &instance;
}

void GameTopHelper::friendsTop() {
  foundation::events::Event event(foundation::events::Event::COMPLETE);
  dispatchEvent(event);
}

// Storing sends no event; listeners are told only by friendsTop. An empty optional clears the
// list.
void GameTopHelper::setFriendsTopCache(std::optional<FriendList> friends, int positionChanges) {
  _cache = std::move(friends);
  _positionChanges = positionChanges;
}

}  // namespace vantrel::leaderboard
