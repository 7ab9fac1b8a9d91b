#pragma once
#include <memory>
#include <vector>

#include "foundation/geom/Point.h"

namespace vantrel::social {
class SocialUser;
}

namespace vantrel::ui::tree {

class TreeFriendItem;

// One location of a friends' tree: where its marks stand, the friends at it
// and those of them who may be sent a life, and its marker.
class TileLocationData {
 public:
  using Users = std::vector<std::shared_ptr<social::SocialUser>>;

  TileLocationData(int location, foundation::geom::Point pComplete, foundation::geom::Point pLock);

  void clearLists();
  void addFriend(std::shared_ptr<social::SocialUser> user);
  void addLive(std::shared_ptr<social::SocialUser> user);

  int location() const { return _location; }
  const foundation::geom::Point& pComplete() const { return _pComplete; }
  const foundation::geom::Point& pLock() const { return _pLock; }
  const Users& friends() const { return _friends; }
  const Users& live() const { return _live; }
  const std::shared_ptr<TreeFriendItem>& movie() const { return _movie; }
  void movie(std::shared_ptr<TreeFriendItem> value) { _movie = std::move(value); }

 private:
  int _location;
  foundation::geom::Point _pComplete;
  foundation::geom::Point _pLock;
  Users _friends;
  Users _live;
  std::shared_ptr<TreeFriendItem> _movie;
};

}  // namespace vantrel::ui::tree
