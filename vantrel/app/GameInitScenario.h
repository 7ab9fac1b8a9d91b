#pragma once
#include <string>

#include "foundation/Value.h"
#include "foundation/events/EventDispatcher.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::app {

// The start-up scenario's least form: it runs offline from the built-in
// copies (the server calls come later), loads the user and the social user
// and dispatches "complete".
class GameInitScenario : public foundation::events::EventDispatcher {
 public:
  static constexpr const char* COMPLETE = "complete";
  GameInitScenario();
  virtual void initApi();
  virtual void reload() { initApi(); }
  bool completed() const { return _completed; }
  int passes() const { return _passes; }

 protected:
  virtual void loadUser();
  virtual void loadUserExtra() {}
  virtual void userSocialParams(const foundation::Value& data);
  virtual void onUserDataReceived(const foundation::Value& data);
  virtual void initSession() {}
  void checkComplete();

  bool _userLoaded = false;
  bool _socialUserLoaded = false;
  bool _completed = false;
  int _passes = 0;

 private:
  INJECT_DECLARE();
};

// The match-3 variant: the user step keeps the life restorer on the ticker.
class M3GameInitScenario : public GameInitScenario {
 protected:
  void userSocialParams(const foundation::Value& data) override;
  void onUserDataReceived(const foundation::Value& data) override;

 private:
  INJECT_DECLARE();
};

// The mobile build's scenario: logs in first (offline: the saved start
// configuration stands).
class GameInitScenarioMobile : public M3GameInitScenario {
 private:
  INJECT_DECLARE();
};

// Stands in for the resource catalogue.
class CoreLoaderBase : public foundation::Object {
 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::app
