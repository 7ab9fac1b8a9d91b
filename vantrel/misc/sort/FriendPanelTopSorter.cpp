/*
 * Compares users by level in descending order, so level 40 comes before level 12 and equal levels
 * tie.
 */
#include "vantrel/misc/sort/FriendPanelTopSorter.h"

#include "foundation/misc/sort/SortOrder.h"
#include "vantrel/social/SocialUser.h"

namespace vantrel::misc::sort {

int FriendPanelTopSorter::compare(const std::shared_ptr<social::SocialUser>& a,
                                  const std::shared_ptr<social::SocialUser>& b) {
  return SortOrder::descending(a->level, b->level);
}

}  // namespace vantrel::misc::sort
