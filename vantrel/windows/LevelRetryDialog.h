#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "vantrel/windows/base/DialogWindowWithTopList.h"

namespace inject {
class Injector;
}
namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace lumen::display
namespace lumen::events {
class Event;
}
namespace lumen::text {
class TextField;
}
namespace foundation::events {
class Event;
}
namespace vantrel::dataSourcesObjs {
class StartBoosterDataSource;
}
namespace vantrel::domain {
class BillingItem;
class M3Repository;
class M3User;
}  // namespace vantrel::domain
namespace vantrel::game::fuuu {
class FuuuChecker;
}
namespace vantrel::graphics::layers {
class LifeEffect;
class RewardEffectsLayer;
}
namespace vantrel::loader {
class RigAnimationClip;
}
namespace vantrel::net {
class MethodQueueNode;
}
namespace vantrel::services {
class BillingApi;
}
namespace vantrel::state {
class LevelState;
}
namespace vantrel::ui::constructor::elements {
class UIButton;
class UIFBConnectButton;
class UISecurityButton;
}  // namespace vantrel::ui::constructor::elements

namespace vantrel::windows {

// The dialog after a lost level: replay (a life first, from the lives shop
// when there is none), ask friends for lives, connect to the network or watch
// a video for lives; the lives panel sits above it and the level's friends'
// top beside it. Closing goes back through the level state.
class LevelRetryDialog : public base::DialogWindowWithTopList {
 public:
  INJECT_DECLARE();
  static constexpr const char* TEMPLATE_NAME_LANDSCAPE = "levelLoseDialog_landscape.json";
  static constexpr const char* TEMPLATE_NAME_PORTRAIT = "levelLoseDialog_portrait.json";
  static constexpr const char* TRANSLATION_DOMAIN = "retryDialog";
  static constexpr const char* ANALYTICS_KEY = "LifeLoseDialog";
  static constexpr const char* LOG_CHANNEL = "LevelLoseDialog";
  static constexpr const char* PLACE = "RetryDialog";
  static constexpr float LIFE_ANIMATION_TIME = 1.0f;

  LevelRetryDialog();
  ~LevelRetryDialog() override;

  virtual std::string getTemplateLandscapeName() const { return TEMPLATE_NAME_LANDSCAPE; }
  virtual std::string getTemplatePortraitName() const { return TEMPLATE_NAME_PORTRAIT; }
  virtual void setTexts();
  virtual void heartAnimation();
  virtual void setFriendsTop();
  virtual std::shared_ptr<FriendsTopPanel> getTopFriendsPanel();
  virtual std::string getArmatureName() const { return {}; }
  virtual std::string getAnimationName() const { return {}; }
  virtual void updateUIForMobileFacebook();
  virtual void onCloseClick(lumen::events::Event* event);
  virtual void onAskClick(lumen::events::Event* event);
  virtual void onRetryClick(lumen::events::Event* event);
  virtual void onLevelEndNetworkErrorRetry(const std::shared_ptr<net::MethodQueueNode>& node);
  virtual void onLevelEndNetworkErrorCancel(const std::shared_ptr<net::MethodQueueNode>& node);
  virtual void LevelCloseCallback(const foundation::Value& reply);
  virtual void checkReplay();
  virtual void callShopLifeDialog();
  virtual void buyLiveSuccessCallback();
  virtual void updateVideoAdsStatus();
  virtual std::string getVideoLotName() const;
  virtual void onCheckVideoAvailability();
  virtual void onLifesUpdated(foundation::events::Event& event);
  virtual void updateUI();
  virtual void setVideoButtons();
  virtual void onVideoClick(lumen::events::Event* event);
  virtual void onSuccessVideo();
  virtual void onFailVideo(const std::string& reason);
  virtual std::shared_ptr<domain::BillingItem> getVideoLot();
  virtual void lifeEffect();
  virtual void unlimitedLifeEffect();
  virtual std::string lifeSound() const { return "life_click_fly"; }
  virtual void buyButton_failHandler() {}
  virtual void lifeAnimation_completeHandler();
  virtual void unlimitedlifeAnimation_completeHandler(lumen::events::Event* event);

  void dispose() override;
  void onUIInitialized() override;
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override { return _templateLandscape; }
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialPortrait() override { return _templatePortrait; }
  void updateVisibility(bool value) override;
  bool onEscapeButtonClicked() override;
  // Refuses a parameter record of another kind (the manager then drops the
  // window with the reason).
  void initialize() override;

  // The video lives lot on offer, or none.
  const std::shared_ptr<domain::BillingItem>& videoLot() const { return _videoLivesBillingItem; }
  bool userCanSeeAdv() const { return _userCanSeeAdv; }
  bool heartFlying() const { return _heartFlying; }
  // The flying heart, or none.
  const std::shared_ptr<graphics::layers::LifeEffect>& flyingHeart() const { return _lifeEffect; }
  bool rewardsLayerActive() const { return _rewardsLayerActive; }
  FriendsTopPanel* topPanel() const { return _topPanel.get(); }
  int level() const { return _level; }

  // Bound from the template.
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonClose;
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonRetry;
  std::shared_ptr<lumen::text::TextField> _tfButtonRetry;
  std::shared_ptr<ui::constructor::elements::UISecurityButton> _buttonAsk;
  std::shared_ptr<lumen::text::TextField> _tfButtonAsk;
  std::shared_ptr<lumen::display::DisplayObject> _mailIcon;
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonVideo;
  std::shared_ptr<lumen::text::TextField> _tfButtonVideo;
  std::shared_ptr<lumen::display::DisplayObject> _heartVideoLives;
  std::shared_ptr<ui::constructor::elements::UIButton> _buttonVideoUnlim;
  std::shared_ptr<lumen::text::TextField> _tfButtonVideoUnlim;
  std::shared_ptr<lumen::display::DisplayObject> _heartVideoUnlimitedLives;
  std::shared_ptr<ui::constructor::elements::UIFBConnectButton> _buttonFBConnect;
  std::shared_ptr<lumen::text::TextField> _txtButtonFacebookLabel;
  std::shared_ptr<lumen::text::TextField> _tfTitle;
  std::shared_ptr<lumen::text::TextField> _tfSelectBooster;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerTopList;
  std::shared_ptr<lumen::display::DisplayObjectContainer> _containerAnim;
  // The run's own unless a test sets another.
  std::shared_ptr<services::BillingApi> _billingApi;
  // Injected.
  std::shared_ptr<graphics::layers::RewardEffectsLayer> _rewardsLayer;
  std::shared_ptr<inject::Injector> _injector;

 protected:
  // Reads the two layouts by the names of the class being built: a subclass
  // with its own names calls it again from its constructor.
  void loadTemplates();
  void openFriendsPanelCall() { animateOpenFriendsPanel(); }
  void listenLives(bool on);
  void listenRewardComplete(bool on);
  void sendLevelEnd(bool withErrorHandlers);
  void showLivesPanel(bool show);
  services::BillingApi* billingApi();
  std::string area() const;

  std::shared_ptr<ui::constructor::TemplateData> _templateLandscape, _templatePortrait;
  std::shared_ptr<state::LevelState> _state;
  int _level = 0;
  bool _sendEndLevel = false;
  std::shared_ptr<game::fuuu::FuuuChecker> _fuuuChecker;
  std::shared_ptr<dataSourcesObjs::StartBoosterDataSource> _startBoosters;
  bool _clickClose = false;
  bool _disposed = false;
  // Replay or close has begun.
  bool _leaving = false;
  bool _userCanSeeAdv = false;
  domain::M3User* _user = nullptr;
  domain::M3Repository* _repository = nullptr;
  std::shared_ptr<domain::BillingItem> _videoLivesBillingItem;
  // The heart's flight; its icon is the one the flight starts from.
  bool _heartFlying = false;
  std::shared_ptr<graphics::layers::LifeEffect> _lifeEffect;
  bool _rewardsLayerActive = false;
  bool _listeningLives = false;
  bool _listeningReward = false;
  std::shared_ptr<lumen::display::DisplayObject> _currentHeart;
  std::shared_ptr<loader::RigAnimationClip> _armatureObj;
  std::shared_ptr<FriendsTopPanel> _topPanel;
};

}  // namespace vantrel::windows
