#pragma once
#include <memory>
#include <string>
#include <vector>

#include "display/display/Sprite.h"
#include "vantrel/ui/field/interfaces/IScorePanel.h"

namespace vantrel::ui::map {
class AvatarHolder;
}

namespace vantrel::ui::field {

// Friends' avatars beside a vertical score bar: each of up to three friends
// at the height of the friend's score, overlapping ones pushed apart, beaten
// ones dropped to the bottom.
class AvatarController : public lumen::display::Sprite, public interfaces::IScoreAvatarController {
 public:
  using Friends = std::vector<std::shared_ptr<social::SocialUser>>;
  static constexpr int VIEW_AVATARS_COUNT = 3;

  // The bar's bottom before the length is added to it, and its length; a
  // score of 0 stands at minY + barLength, the top at minY.
  explicit AvatarController(int minY = 0, int barLength = 0);
  ~AvatarController() override;

  virtual void initAvatars();
  virtual void setMaxScores(int maxScores);
  void setTopList(const Friends& topList) override;
  virtual std::shared_ptr<social::SocialUser> findItemById(const std::string& userId) const;
  virtual void setAvatarsPosition();
  virtual void updateAvatarsPosition();
  virtual void positionCheck();
  virtual bool inSamePosition(const map::AvatarHolder& avatar) const;
  // Drops every friend whose score is below scores.
  virtual void dropAvatars(int scores);
  virtual void dropAvatar(map::AvatarHolder* avatar);
  virtual map::AvatarHolder* findAvatar(const std::string& socialId) const;
  virtual void updateAvatar(map::AvatarHolder& avatar, const std::string& socialId, const std::string& url, int scores);
  // The height of a score; the bottom while no maximum is known.
  virtual int getY(int scores) const;
  void setAvatarsVisible(bool flag) override;
  virtual void remove();

  // The user id of every entry that has one, in order.
  static std::vector<std::string> selectIds(const Friends& topList);

  const std::vector<std::shared_ptr<map::AvatarHolder>>& avatars() const { return _avatars; }
  int minY() const { return _minY; }
  int barLength() const { return _barLength; }

 protected:
  std::vector<std::shared_ptr<map::AvatarHolder>> _avatars;
  int _minY = 0;
  int _barLength = 0;
  int _maxScores = 0;
  Friends _topList;
  bool _hasTopList = false;
  std::vector<std::string> _removed;
};

}  // namespace vantrel::ui::field
