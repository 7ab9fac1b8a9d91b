#pragma once
#include <memory>
#include <string>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"

namespace inject {
class Injector;
}
namespace vantrel::loader {
class CoreLoaderBase;
}
namespace vantrel::domain::mails {
class MailManager;
}
namespace tween {
class Tween;
}

namespace vantrel::app {

class BasePreloader;

// Loads what the game must know of the player before the first screen: the
// clock, the version list, the game configuration, the social part and the
// user record, each through the server connector (which answers from the
// saved replies offline). Dispatches "complete" when the user and the
// social part are in.
class GameInitScenario : public foundation::events::EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";
  static constexpr const char* CHANNEL = "GameInitScenario";
  // The dialog asked for when the start cannot go on.
  static constexpr const char* START_ERROR_DIALOG = "ErrorDialog";
  static constexpr double PROGRESS_TWEEN_SECONDS = 40;
  static constexpr float PROGRESS_TARGET = 60;

  GameInitScenario();
  ~GameInitScenario() override;

  float progressUpdate() const;
  void progressUpdate(float value);

  virtual void reload();
  virtual void initApi();
  bool completed() const { return _completed; }
  bool userLoaded() const { return _userLoaded; }
  bool socialUserLoaded() const { return _socialUserLoaded; }
  int passes() const { return _passes; }
  // The running climb of the bar, while there is one.
  tween::Tween* progressTween() const { return _progressTween.get(); }
  // Why the start stopped, once it did.
  const std::string& failure() const { return _failure; }

  // Set by the application's injector.
  std::shared_ptr<loader::CoreLoaderBase> _coreLoader;
  std::shared_ptr<inject::Injector> _injector;

 protected:
  virtual void onSyncTime(const foundation::Value& reply);
  virtual void completeLoadVersions(foundation::events::Event& event);
  virtual void loadUser();
  virtual void loadUserExtra() {}
  virtual void onGameConfig(const foundation::Value& reply);
  virtual void fixUnsupportedLang();
  virtual void userSocialParams(const foundation::Value& data);
  virtual void socialApi_connectedHandler(foundation::events::Event& event);
  virtual void checkPermissions();
  virtual void permissionHandler(foundation::events::Event& event);
  virtual void onUserDataReceived(const foundation::Value& reply);
  virtual void checkComplete();
  virtual void initSession() {}
  virtual void dispatchCompleted();

  // The reply's "response" map; none, after asking for the error dialog,
  // when the reply carries an error or no map.
  const foundation::Value* responseOf(const foundation::Value& reply, const std::string& call);
  void stopStart(const std::string& why);

  BasePreloader* _preloader = nullptr;
  bool _userLoaded = false;
  bool _socialUserLoaded = false;
  bool _completed = false;
  int _passes = 0;
  std::shared_ptr<tween::Tween> _progressTween;
  std::string _failure;

 private:
  INJECT_DECLARE();
};

// The match-3 variant: the mail check, an analytics mark, the lives timer
// and the session-end parameters.
class M3GameInitScenario : public GameInitScenario {
 public:
  ~M3GameInitScenario() override;
  // Set by the application's injector.
  std::shared_ptr<domain::mails::MailManager> _mailManager;

 protected:
  void loadUserExtra() override;
  virtual void onMailLoaded(foundation::events::Event& event);
  void userSocialParams(const foundation::Value& data) override;
  void onUserDataReceived(const foundation::Value& reply) override;
  void initSession() override;

 private:
  INJECT_DECLARE();
};

// The mobile build's scenario: logs in first (the reply becomes the start
// configuration), uploads progress that waits for upload, and registers
// for push messages once the user is in.
class GameInitScenarioMobile : public M3GameInitScenario {
 public:
  void reload() override;
  void initApi() override;
  bool needSync() const { return _needSync; }

 protected:
  virtual void onReloadMobileLogin(const foundation::Value& reply);
  virtual void onMobileLogin(const foundation::Value& reply);
  virtual void onSyncComplete(const foundation::Value& reply);
  // False when the reply holds no configuration.
  virtual bool parseLoginResponse(const foundation::Value& reply);
  void onUserDataReceived(const foundation::Value& reply) override;
  virtual void onNotificationsRegistered(const std::string& token);
  virtual void checkOldLog();
  void initSession() override;

  bool _needSync = false;

 private:
  void syncThen(void (GameInitScenarioMobile::*next)());
  void baseInitApi() { GameInitScenario::initApi(); }

  INJECT_DECLARE();
};

// Stands in for the resource catalogue's binding that the title
// configuration checks; the scenario takes the catalogue itself.
class CoreLoaderBase : public foundation::Object {
 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::app
