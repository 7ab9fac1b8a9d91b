#pragma once
#include <memory>
#include <string>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::leaderboard {
class FriendTopData;
}

namespace vantrel::misc::sort {

// A level's top: best score first, ties with the given player first.
class FriendPanelHelperSorter : public ISorter<std::shared_ptr<leaderboard::FriendTopData>> {
 public:
  explicit FriendPanelHelperSorter(std::string socialId) : socialId_(std::move(socialId)) {}
  int compare(const std::shared_ptr<leaderboard::FriendTopData>& a,
              const std::shared_ptr<leaderboard::FriendTopData>& b) override;

 private:
  std::string socialId_;
};

}  // namespace vantrel::misc::sort
