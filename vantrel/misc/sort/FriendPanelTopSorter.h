/*
 * Declares a comparator for social users that keeps no state of its own, so one instance can be
 * reused between lists.
 */
#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"

namespace vantrel::social {
class SocialUser;
}

namespace vantrel::misc::sort {

// Friends by level, highest first.
class FriendPanelTopSorter : public ISorter<std::shared_ptr<social::SocialUser>> {
 public:
  int compare(const std::shared_ptr<social::SocialUser>& a, const std::shared_ptr<social::SocialUser>& b) override;
};

}  // namespace vantrel::misc::sort
