#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::leaderboard {

// One ranked friend of a level's top list.
class FriendTopData : public foundation::Object {
 public:
  FriendTopData() = default;
  FriendTopData(std::string socialId, int scores, int place = 0, bool notInGame = false)
      : socialId(std::move(socialId)), scores(scores), place(place), notInGame(notInGame) {}

  std::string socialId;
  int scores = 0;
  // From 1 for ranked entries; 0 for an entry without a place.
  int place = 0;
  // A friend who does not play, appended after the ranked ones.
  bool notInGame = false;
};

}  // namespace vantrel::leaderboard
