#pragma once
#include <string>

#include "foundation/Object.h"

namespace vantrel::leaderboard {

// One ranked friend of a level's top list.
class FriendTopData : public foundation::Object {
 public:
  FriendTopData() = default;
  FriendTopData(std::string socialId, int scores) : socialId(std::move(socialId)), scores(scores) {}

  std::string socialId;
  int scores = 0;
};

}  // namespace vantrel::leaderboard
