#pragma once
#include <memory>
#include <vector>

namespace vantrel::dataSourcesObjs {
class StarsDataSource;
}
namespace vantrel::social {
class SocialUser;
}

namespace vantrel::ui::field::interfaces {

// The friends' avatars along the score bar.
class IScoreAvatarController {
 public:
  virtual ~IScoreAvatarController() = default;
  virtual void setAvatarsVisible(bool flag) = 0;
  virtual void setTopList(const std::vector<std::shared_ptr<social::SocialUser>>& topList) = 0;
};

// The score panel of the board screen. Defaults are the stand-by answers.
class IScorePanel {
 public:
  virtual ~IScorePanel() = default;
  // The score of a full bar; writing answers the value given.
  virtual int maxScores() const { return 0; }
  virtual int maxScores(int value) { return value; }
  // The best friend's score; writing answers the value given.
  virtual int maxFriendScore() const { return 0; }
  virtual int maxFriendScore(int value) { return value; }
  // None while the panel shows no avatars.
  virtual IScoreAvatarController* avatarController() const { return nullptr; }
  // Redraws the score and the bar.
  virtual void updateCounter() {}
  // The level's star thresholds.
  virtual void setMedalScores(const std::shared_ptr<dataSourcesObjs::StarsDataSource>& /*stars*/) {}
  virtual void updateFriendScore(const std::vector<std::shared_ptr<social::SocialUser>>& /*friends*/) {}
};

}  // namespace vantrel::ui::field::interfaces
