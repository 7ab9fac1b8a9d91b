#include "vantrel/ui/tree/TileLocationData.h"

#include "vantrel/social/SocialUser.h"
#include "vantrel/ui/tree/TreeFriendItem.h"

namespace vantrel::ui::tree {

TileLocationData::TileLocationData(int location, foundation::geom::Point pComplete, foundation::geom::Point pLock)
    : _location(location), _pComplete(pComplete), _pLock(pLock) {}

void TileLocationData::clearLists() {
  // Fresh lists: a caller still holding the old ones keeps what it read.
  _friends = Users();
  _live = Users();
}

void TileLocationData::addFriend(std::shared_ptr<social::SocialUser> user) { _friends.push_back(std::move(user)); }
void TileLocationData::addLive(std::shared_ptr<social::SocialUser> user) { _live.push_back(std::move(user)); }

}  // namespace vantrel::ui::tree
