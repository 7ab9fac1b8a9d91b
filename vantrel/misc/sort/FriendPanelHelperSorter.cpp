/*
 * Puts higher scores first and consults the player id only on a tie: at 500 each the given player
 * leads, and two other players compare equal.
 */
#include "vantrel/misc/sort/FriendPanelHelperSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/leaderboard/FriendTopData.h"

namespace vantrel::misc::sort {

int FriendPanelHelperSorter::compare(const std::shared_ptr<leaderboard::FriendTopData>& a,
                                     const std::shared_ptr<leaderboard::FriendTopData>& b) {
  if (int byScore = SortOrder::descending(a->scores, b->scores)) return byScore;
  if (a->socialId == socialId_) return -1;
  if (b->socialId == socialId_) return 1;
  return 0;
}

}  // namespace vantrel::misc::sort
