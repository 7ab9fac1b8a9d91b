#pragma once
#include <memory>
#include <string>

namespace vantrel::domain {
class UserLevel;
}

namespace vantrel::windows {

// The wall posts the level dialogs offer, made through the social network
// in use and tracked in analytics.
class Postings {
 public:
  static constexpr const char* WIN_LEVEL_KEY = "levelWin";
  static constexpr const char* WIN_BOSS_LEVEL_KEY = "bossLevelWin";
  static constexpr const char* WIN_LEVEL_PICTURE = "levelWin";

  static Postings* getInstance();

  // The won level's post: its number and score, with the picture of a win;
  // `source` names the layout the post was offered from.
  virtual void postWinLevel(const std::shared_ptr<domain::UserLevel>& record, int score, const std::string& area,
                            bool bossLevel, const std::string& source);
  virtual ~Postings() = default;
};

}  // namespace vantrel::windows
