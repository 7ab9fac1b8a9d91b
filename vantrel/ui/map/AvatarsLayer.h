#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "inject/reflection/InjectDeclare.h"
#include "vantrel/lumen/LumenNamespace.h"

namespace lumen::events {
class Event;
}
namespace vantrel::gifts {
class GiftHelper;
}
namespace vantrel::lumen::location {
class LocationContainer;
}
namespace vantrel::social {
class SocialRequest;
}

namespace vantrel::ui::map {

class AvatarHolder;

// The map's overlay of framed pictures: the player's at the current level
// and the friends' at the levels they reached, by avatar id. A friend's
// frame may offer a life; a tap on it sends one through a social request.
class AvatarsLayer : public ::lumen::display::Sprite {
 public:
  INJECT_DECLARE();
  static constexpr int TYPE_V = 1;
  static constexpr int TYPE_H = 2;
  static constexpr int TYPE_F = 3;
  // The id of the player before a network login.
  static constexpr const char* ADMIN_ID = "adminId";
  static constexpr const char* LIFE_CLICK = "Viral:FriendsOnMap:SendLife_Click";
  static constexpr const char* LIFE_SUCCESS = "Viral:FriendsOnMap:SendLife_Success";
  static constexpr const char* LIFE_FAIL = "Viral:FriendsOnMap:SendLife_Fail";
  static constexpr const char* LIFE_REQUEST_KEY = "lifeSendMap";

  AvatarsLayer();
  ~AvatarsLayer() override;

  // Vertical frames on a bonus location's map, horizontal ones elsewhere.
  virtual void setAvatarType(bool isBonus);
  virtual AvatarHolder* getAvatar(const std::string& id) const;
  // A new, empty frame; throws for a type other than 1, 2 or 3.
  virtual std::shared_ptr<AvatarHolder> getAvatarHolderByType(int type);
  // The frame of the id, made when there is none (the player's frame made
  // before a login is taken over); a frame that exists keeps its type,
  // button and listeners and only shows the new picture.
  virtual AvatarHolder* addAvatar(const std::string& id, const std::string& url, std::optional<bool> isFriend = std::nullopt,
                                  std::optional<bool> lifeAvailable = std::nullopt,
                                  std::optional<int> avatarType = std::nullopt);
  virtual void setLocationsLumenContainer(lumen::location::LocationContainer* container);
  virtual void lifeClickHandler(::lumen::events::Event* event);
  virtual void friendRequestCallback(std::shared_ptr<social::SocialRequest> request);
  virtual void removeAvatar(const std::string& id);
  // Removes every friend's frame; the player's stays.
  virtual void clearFriends();
  void dispose() override;

  int defaultAvatarType() const { return _defaultAvatarType; }
  const std::vector<std::string>& listIdFriends() const { return _listIdFriends; }
  const std::vector<std::string>& listLive() const { return _listLive; }
  std::size_t count() const { return _avatars.size(); }

  // Injected; the repository's when not.
  std::shared_ptr<gifts::GiftHelper> _giftHelper;

 protected:
  gifts::GiftHelper* giftHelper() const;

  std::map<std::string, std::shared_ptr<AvatarHolder>> _avatars;
  std::vector<std::string> _listIdFriends;
  std::vector<std::string> _listLive;
  int _defaultAvatarType = TYPE_H;
  lumen::location::LocationContainer* _locationsLumenContainer = nullptr;
  std::shared_ptr<AvatarHolder> _target;
  std::string _lastTapTarget;
  double _lastTapTimestamp = -1;
};

}  // namespace vantrel::ui::map
