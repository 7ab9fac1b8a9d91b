/*
 * Declares the hub through which the rest of the application reaches its shared objects, with
 * state kept as shared pointers and handed out mostly as raw ones. Most of these pointers are
 * empty until a setter or init() fills them, so callers have to expect null; a few getters create
 * their object on demand instead. Getter and setter share one name and differ only by the
 * argument. A title derives from this class, supplies its user through createUser and registers
 * the instance in the protected static pointer.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/domain/ISingleton.h"

namespace foundation::errors {
// Names are enough for this and the following declarations, because the header uses these types
// only through references, pointers and shared pointers; code that touches their members belongs
// in the .cpp.
class Error;
}
namespace foundation::events {
class ErrorEvent;
}
namespace inject {
class Injector;
}
namespace vantrel::domain {
class GameConfig;
class TimeUtil;
class User;
}  // namespace vantrel::domain
namespace vantrel::gifts {
class GiftHelper;
}
namespace vantrel::net {
class ApiNode;
}
namespace vantrel::services {
class VideoAdManager;
}
namespace vantrel::social {
class SocialUser;
class SocialNetworkConnectManager;
}
namespace vantrel::sound {
class SoundManager;
}
namespace vantrel::state {
class StateManager;
}
namespace vantrel::windows::dialogManager {
class DialogManager;
}

namespace lumen::display {
class Stage;
}

namespace vantrel::app {

class GameResizer;

// The application-wide service locator and event hub: shared services,
// the player's record, the game configuration, server time, the screen's
// facts and the central reactions (the error report, the reload, the
// update popup, the game speed).
class Repository : public foundation::events::EventDispatcher, public domain::ISingleton {
 public:
  // Null until a derived class has filled _instance, and null again after that instance's
  // destroy().
  static Repository* getInstance() { return _instance.get(); }

  ~Repository() override;

  void destroy() override;
  // Creates the time and ad objects and sets the network status to "disconnected"; an override
  // that skips this version leaves timeUtil() and adManager() null.
  virtual void init();
  virtual void reloadPage();
  virtual void reloadPageDelayed();
  virtual void dispatchUserUpdate();
  // This version only parses the "billingItems" entry and leaves _gameConfig untouched, so
  // baseGameConfig() depends on a derived class.
  virtual void setGameConfig(const foundation::Value& data);
  virtual void syncTimeUtil(const foundation::Value& response);
  virtual void updateTimeUtil(double serverTimeMs);
  virtual void setGameSpeed(float speed);
  virtual bool gameStarted() const { return _gameStarted; }
  // An override of one overload in a derived class hides the other of the same name there, unless
  // a using declaration brings it back. This holds for all the getter and setter pairs below.
  virtual void gameStarted(bool value) { _gameStarted = value; }
  virtual bool isPortrait() const { return _isPortrait; }
  virtual void isPortrait(bool value) { _isPortrait = value; }
  virtual bool isFullScreen() const { return true; }
  virtual void dispatchProfileTypeUpdate();
  virtual void dispatchShopProfileTypeUpdate();
  // The last line for errors: reports once per run for errors outside
  // server calls; never throws.
  virtual void errorGame(const foundation::Value& error, const std::string& place,
                         std::shared_ptr<net::ApiNode> apiNode = nullptr);
  // The two typed overloads are not virtual; an override of the Value version sees neither of them
  // when they are called directly.
  void errorGame(const foundation::errors::Error& error, const std::string& place,
                 std::shared_ptr<net::ApiNode> apiNode = nullptr);
  void errorGame(const foundation::events::ErrorEvent& error, const std::string& place,
                 std::shared_ptr<net::ApiNode> apiNode = nullptr);
  virtual bool isSoftUpdateWindowAllowedToShowNow() { return true; }
  virtual bool openSoftUpdate(const std::string& type);
  virtual std::string getAboutData();
  // A separate object, not this repository: the user, profile and speed events are dispatched on
  // the repository itself, so listeners for them must be added there.
  virtual foundation::events::EventDispatcher* eventDispatcher() const { return _eventDispatcher.get(); }
  virtual domain::User* baseUser() const { return _user.get(); }
  virtual social::SocialUser* socialUser() const { return _socialUser.get(); }
  virtual domain::TimeUtil* timeUtil() const { return _timeUtil.get(); }
  virtual domain::GameConfig* baseGameConfig() const { return _gameConfig.get(); }
  virtual bool isMobile() const { return _isMobile; }
  virtual void isMobile(bool value) { _isMobile = value; }
  virtual int stageWidth() const { return _stageWidth; }
  virtual int stageHeight() const { return _stageHeight; }
  virtual bool is4x3() const;
  virtual windows::dialogManager::DialogManager* dialogManager() const { return _dialogManager.get(); }
  virtual const std::string& currentStateName() const { return _currentStateName; }
  virtual float scalePanels() const { return _scalePanels; }
  virtual float scaleDialog() const { return _scaleDialog; }
  virtual state::StateManager* stateManager() const { return _stateManager.get(); }
  virtual inject::Injector* injector() const { return _injector.get(); }
  // Returns null here, so setUser() leaves baseUser() empty unless a derived class builds a user.
  virtual std::shared_ptr<domain::User> createUser(const foundation::Value&) { return nullptr; }
  virtual void setSocialUser(std::shared_ptr<social::SocialUser> user) { _socialUser = std::move(user); }
  virtual void stageWidth(int value) { _stageWidth = value; }
  virtual void stageHeight(int value) { _stageHeight = value; }
  // Besides storing the name, this passes it to the session manager for the record sent at session
  // end.
  virtual void currentStateName(const std::string& value);
  virtual void scalePanels(float value) { _scalePanels = value; }
  virtual void scaleDialog(float value) { _scaleDialog = value; }
  virtual void dialogManager(std::shared_ptr<windows::dialogManager::DialogManager> value) {
    _dialogManager = std::move(value);
  }
  virtual const std::string& socNetStatus() const { return _socNetStatus; }
  virtual void socNetStatus(const std::string& value) { _socNetStatus = value; }
  virtual std::string getCurrentStateName() const;
  virtual void additionalDataToLog() {}
  virtual void onSocialNetworkLogout() {}
  // The coin shop, or what stands in for it offline or without a way to pay.
  virtual void showCoinsDialog(std::function<void(const foundation::Value& item)> onClose = nullptr);
  virtual services::VideoAdManager* adManager() const { return _adManager.get(); }
  // Made on first use.
  virtual social::SocialNetworkConnectManager* socNetConnectManager();
  // Replaces the manager; passing null makes the next getter call create a new one.
  void socNetConnectManager(std::shared_ptr<social::SocialNetworkConnectManager> value) {
    _socNetConnectManager = std::move(value);
  }
  // Gifts and requests between friends: the one set here, else the
  // application injector's bound helper, else one made on first use.
  virtual gifts::GiftHelper* giftHelper();
  // A helper set here wins over the injector's; setting null returns giftHelper() to its normal
  // search.
  void giftHelper(std::shared_ptr<gifts::GiftHelper> value) { _giftHelper = std::move(value); }

  void setUser(const foundation::Value& data);
  void stateManager(std::shared_ptr<state::StateManager> value) { _stateManager = std::move(value); }
  void injector(std::shared_ptr<inject::Injector> value) { _injector = std::move(value); }
  void eventDispatcher(std::shared_ptr<foundation::events::EventDispatcher> value) {
    _eventDispatcher = std::move(value);
  }
  // True once an error without a server call has been reported; from then on errorGame() returns
  // at once.
  bool errorSent() const { return _errorSent; }
  // The screen resizer, made with the repository.
  GameResizer* resizer();
  // The call to resizer() comes first because _resizer is empty until then; without it the first
  // caller could receive null.
  std::shared_ptr<GameResizer> resizerShared() {
    resizer();
    return _resizer;
  }
  // Not owned: whoever sets the stage must keep it alive, or set null before it goes.
  lumen::display::Stage* stage() const { return _stage; }
  void setStage(lumen::display::Stage* stage) { _stage = stage; }
  // Stands in for the host component's application object: the reload
  // restarts through it; without one a reload only warns.
  static void setApplicationRestart(std::function<void()> restart);
  // Stands in for the resource catalogue's readiness of its common resources.
  static void setCommonCoreReady(bool ready);

 protected:
  // Protected, so instances come from derived classes, which can also reach _instance to register
  // themselves.
  Repository();

  static std::shared_ptr<Repository> _instance;

  std::shared_ptr<domain::User> _user;
  // Nothing in this class fills it; a derived class does so through its protected access.
  std::shared_ptr<domain::GameConfig> _gameConfig;

 private:
  // The common end of all errorGame overloads; the _errorSent check is made by them, not here.
  void report(const std::string& message, const std::string& place, const std::shared_ptr<net::ApiNode>& apiNode);

  std::shared_ptr<inject::Injector> _injector;
  std::shared_ptr<state::StateManager> _stateManager;
  std::shared_ptr<windows::dialogManager::DialogManager> _dialogManager;
  std::shared_ptr<foundation::events::EventDispatcher> _eventDispatcher;
  std::shared_ptr<social::SocialUser> _socialUser;
  std::shared_ptr<social::SocialNetworkConnectManager> _socNetConnectManager;
  std::shared_ptr<gifts::GiftHelper> _giftHelper;  // set by hand
  std::shared_ptr<gifts::GiftHelper> _ownGiftHelper;  // when none is bound
  std::shared_ptr<domain::TimeUtil> _timeUtil;
  std::shared_ptr<services::VideoAdManager> _adManager;
  // Both sides are 0 until the setters run, and is4x3() answers false while they are.
  int _stageWidth = 0;
  int _stageHeight = 0;
  float _scalePanels = 1;
  float _scaleDialog = 1;
  std::string _currentStateName;
  bool _errorSent = false;
  bool _isPortrait = false;
  bool _isMobile = false;
  // Empty until init() sets it, so an early reader sees neither a connected nor a disconnected
  // state.
  std::string _socNetStatus;
  bool _gameStarted = false;
  std::shared_ptr<GameResizer> _resizer;
  lumen::display::Stage* _stage = nullptr;
};

}  // namespace vantrel::app
