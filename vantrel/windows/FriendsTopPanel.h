#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vantrel/ui/constructor/UIOrientation.h"

namespace foundation::events {
class Event;
class IEventDispatcher;
}
namespace inject {
class Injector;
}
namespace lumen::events {
class Event;
}
namespace lumen::text {
class TextField;
}
namespace vantrel::leaderboard {
class FriendTopData;
class LevelTopHelper;
}
namespace vantrel::ui::constructor::elements {
class UIFBConnectButton;
class UISecurityButton;
}
namespace vantrel::windows::base {
class DialogWindowLumen;
}

namespace vantrel::windows {

class FriendTopItem;

// What the panel and its entries share of building: a layout of the dialogs'
// library by name (none, logged, when missing), and the first build for the
// stage as it is, while the screen is not yet shared.
struct TopListLayouts {
  static std::shared_ptr<ui::constructor::TemplateData> dialogLayout(const std::string& name);
  static void buildOnce(ui::constructor::UIOrientation& screen);
};

// The strip beside the level dialogs that ranks the player among their
// friends on one level: up to six entries, the invite button and, on mobile
// without a network login, the connect button with its caption.
class FriendsTopPanel : public ui::constructor::UIOrientation {
 public:
  INJECT_DECLARE();
  static constexpr int TYPE_DEFAULT = 0;
  static constexpr int TYPE_BOSS = 1;
  static constexpr int TYPE_HARD = 2;
  static constexpr const char* TRANSLATION_DOMAIN = "gameStartDialog_friendsTop";
  static constexpr const char* CONTAINER_ITEM = "ContainerItem_";
  static const std::map<int, std::string> TEMPLATES_LANDSCAPE;
  static const std::map<int, std::string> TEMPLATES_PORTRAIT;
  using TopList = std::vector<std::shared_ptr<leaderboard::FriendTopData>>;

  // A library without the kind's layouts leaves an empty panel, logged.
  explicit FriendsTopPanel(int type = TYPE_DEFAULT);
  ~FriendsTopPanel() override;

  virtual void updateFacebookLoginButton();
  virtual void setDialog(base::DialogWindowLumen* dialog) { _dialog = dialog; }
  // Asks for the level's top and shows it when it arrives.
  virtual void initFriends(int level);
  virtual void onInviteButtonClick(lumen::events::Event* event);
  virtual void topUpdateHandler(foundation::events::Event& event);
  virtual void updateAvatars();
  virtual std::shared_ptr<FriendTopItem> createTopItem(int type);
  // Places the entry in "ContainerItem_" + its number; a template without
  // that container is logged and the entry left off the screen.
  virtual void addItem(const std::shared_ptr<FriendTopItem>& item);
  virtual void removeAndDisposeItems();
  virtual void onFacebookConnectDialogClosed();
  // Run when the panel has slid in; only counted here.
  virtual void onOpenAnimationCompleted() { ++openAnimationsCompleted; }
  virtual std::string getTemplateLandscape() const;
  virtual std::string getTemplatePortrait() const;
  virtual int maxFriendsCount() const { return 6; }

  void dispose() override;
  void onUIInitialized() override;
  void onPostResize(int width, int height) override;
  // Each shape falls back to the other when the library lacks it.
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialLandscape() override {
    return _templateLandscape ? _templateLandscape : _templatePortrait;
  }
  std::shared_ptr<ui::constructor::TemplateData> getTemplateSocialPortrait() override {
    return _templatePortrait ? _templatePortrait : _templateLandscape;
  }

  base::DialogWindowLumen* dialog() const { return _dialog; }
  int type() const { return _type; }
  int level() const { return _level; }
  const std::vector<std::shared_ptr<FriendTopItem>>& friends() const { return _friends; }
  const TopList* topList() const { return _hasTopList ? &_topList : nullptr; }
  int openAnimationsCompleted = 0;

  // Injected; the application's helper and bus when not.
  leaderboard::LevelTopHelper* _levelTopHelper = nullptr;
  foundation::events::IEventDispatcher* _ed = nullptr;
  inject::Injector* _injector = nullptr;

  std::shared_ptr<ui::constructor::elements::UISecurityButton> _buttonInvite;
  std::shared_ptr<lumen::text::TextField> _inviteTfLabel;
  std::shared_ptr<ui::constructor::elements::UIFBConnectButton> _buttonFBConnect;
  std::shared_ptr<lumen::text::TextField> _tfConnect;
  std::shared_ptr<lumen::display::DisplayObject> _usersTopBg;
  std::shared_ptr<lumen::display::DisplayObject> _topListBg;
  std::shared_ptr<lumen::display::DisplayObject> _topListBossBg;
  std::shared_ptr<lumen::display::DisplayObject> _topListHardBg;

 protected:
  void buildOnce();
  leaderboard::LevelTopHelper* levelTopHelper() const;
  foundation::events::IEventDispatcher* eventDispatcher() const;
  void listenTop(bool on);

  std::shared_ptr<ui::constructor::TemplateData> _templateLandscape;
  std::shared_ptr<ui::constructor::TemplateData> _templatePortrait;
  std::vector<std::shared_ptr<FriendTopItem>> _friends;
  TopList _topList;
  bool _hasTopList = false;
  int _type = TYPE_DEFAULT;
  int _level = 1;
  base::DialogWindowLumen* _dialog = nullptr;
  foundation::events::IEventDispatcher* _listeningOn = nullptr;
};

}  // namespace vantrel::windows
