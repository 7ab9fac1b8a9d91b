#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/Value.h"
#include "vantrel/windows/base/DialogWindowWithTopList.h"

namespace lumen::display {
class DisplayObject;
}
namespace lumen::events {
class Event;
}
namespace vantrel::domain {
class M3User;
}
namespace vantrel::state {
class LevelState;
}
namespace vantrel::windows::dialogManager::dialogWindowParams {
class BestResultWindowParams;
}

namespace vantrel::windows {

// The dialog of a won level: shows the server's answer to the level's end
// (the player's record and the last level result patched from it), the stars
// one by one, the score, the rewards and the friends' top, then leads to the
// best result dialog when this game beat a friend, else out of the level.
class LevelWinDialog : public base::DialogWindowWithTopList {
 public:
  static constexpr const char* TEMPLATE_NAME_LANDSCAPE = "levelWinDialog_landscape.json";
  static constexpr const char* TEMPLATE_NAME_PORTRAIT = "levelWinDialog_portrait.json";
  static constexpr const char* TRANSLATION_DOMAIN = "gameWinDialog";
  static constexpr const char* ANALYTICS_KEY = "LevelResults";
  static constexpr const char* LOG_CHANNEL = "LevelWinDialog";
  static constexpr const char* BEST_RESULT_DIALOG = "BestResultTemplate";
  static constexpr const char* LAST_POSTING_KEY = "data_of_last_posting";

  // One record of the friends' top of the level.
  struct TopRecord {
    std::string socialId;
    std::int32_t scores = 0;
  };
  // The friends' top held for a level (empty while another level's is awaited).
  using TopSource = std::function<std::vector<TopRecord>(std::int32_t level)>;
  // Flies the won rewards ({"name", "count"} maps) from the dialog's reward
  // items; the dialog goes on at once.
  using RewardFlights = std::function<void(const foundation::Value& rewards, lumen::display::DisplayObject* from)>;
  // Makes the panels the rewards will fly to, so that they exist to hold
  // what they show before the reply counts the rewards in.
  using RewardPanels = std::function<void()>;
  static void setTopSource(TopSource source);
  static void setRewardFlights(RewardFlights flights);
  static void setRewardPanels(RewardPanels panels);
  static TopSource& topSource();
  static RewardFlights& rewardFlights();
  static RewardPanels& rewardPanels();

  LevelWinDialog();
  ~LevelWinDialog() override;

  // --- in slot order ---
  virtual std::string getTemplateLandscapeName() const { return TEMPLATE_NAME_LANDSCAPE; }
  virtual std::string getTemplatePortraitName() const { return TEMPLATE_NAME_PORTRAIT; }
  virtual void sendLevelComplete();
  virtual void onLevelEndedWin(const foundation::Value& reply);
  virtual void showStarsAnimation();
  virtual void animateStar(int index);
  virtual void addStar(int index);
  virtual void initFriendsTopPanel();
  virtual bool checkDate(const std::string& socialId);
  virtual std::shared_ptr<FriendsTopPanel> getFriendsTopPanel();
  virtual void onShareClick(lumen::events::Event* event);
  virtual void onPlayClick(lumen::events::Event* event);
  virtual void onCloseClick(lumen::events::Event* event);
  virtual void onClose();

  // --- overridden ---
  void onUIInitialized() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _templateLandscape; }
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialPortrait() override;
  void close() override;
  bool onEscapeButtonClicked() override;
  // Throws without a win record: the manager then refuses the window.
  void initialize() override;
  void showComleteLoadData() override;
  void dispose() override;

  bool isDialogReady() const { return _isDialogReady; }
  int star() const { return _star; }
  int finalScore() const { return _finalScore; }
  bool bossLevel() const { return _bossLevel; }
  // The stars shown so far, in order.
  const std::vector<int>& starsShown() const { return _starsShown; }
  const foundation::Value& rewards() const { return _rewards; }
  const std::shared_ptr<dialogManager::dialogWindowParams::BestResultWindowParams>& friendDialogData() const {
    return _friendDialogData;
  }

 protected:
  LevelWinDialog(const std::string& landscape, const std::string& portrait);
  void listenButtons(bool on);
  // The won rewards shown in the template's reward row, when it has one.
  virtual void showRewards();
  void cancelPending();

  std::shared_ptr<ui::constructor::TemplateData> _templateLandscape, _templatePortrait;
  std::shared_ptr<state::LevelState> _state;
  std::int32_t _level = 0;
  std::string _area;
  int _star = 0;
  int _finalScore = 0;
  std::shared_ptr<foundation::Object> _counter;
  std::vector<std::shared_ptr<foundation::Object>> _requirements;
  foundation::Value _starsData;
  domain::M3User* _user = nullptr;
  int _previousStarLevel = 0;
  int _lastBestScore = 0;
  std::shared_ptr<dialogManager::dialogWindowParams::BestResultWindowParams> _friendDialogData;
  std::shared_ptr<FriendsTopPanel> _topPanel;
  bool _bossLevel = false;
  std::vector<std::shared_ptr<lumen::display::DisplayObject>> _stars;
  std::vector<int> _starsShown;
  foundation::Value _rewards = foundation::Value::array();
  bool _isDialogReady = false;

 private:
  bool _uiInitialized = false;
  bool _leaving = false;
  bool _listening = false;
  bool _disposed = false;
};

}  // namespace vantrel::windows
