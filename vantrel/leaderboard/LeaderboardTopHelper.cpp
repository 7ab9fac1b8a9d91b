/*
 * Answers each leaderboard request by dispatching a stack-built complete event before the call
 * returns, so listeners must be attached beforehand.
 */
#include "vantrel/leaderboard/LeaderboardTopHelper.h"

#include "foundation/events/Event.h"

namespace vantrel::leaderboard {

LeaderboardTopHelper* LeaderboardTopHelper::getInstance() {
  static LeaderboardTopHelper instance;
  return &instance;
}

void LeaderboardTopHelper::leaderboard() {
  foundation::events::Event event(foundation::events::Event::COMPLETE);
  dispatchEvent(event);
}

}  // namespace vantrel::leaderboard
