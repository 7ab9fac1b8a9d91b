/*
 * Simulates a social network in memory for tests of code that listens to one. login() and logout()
 * count the call and then go through setLoggedIn(), which updates the state and dispatches
 * LOGIN_CHANGED on the shared dispatcher before returning, so no waiting is needed.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "foundation/events/EventDispatcher.h"
#include "vantrel/social/ISocialApi.h"

namespace socialtest {

// A social network that logs in and out at once, without a network: what
// the connect and share buttons are tested against.
class SimulatedSocialNetwork : public vantrel::social::ISocialApi {
 public:
  explicit SimulatedSocialNetwork(std::string code = "FB") : _code(std::move(code)) {}

  std::optional<std::vector<std::string>> getFriendsUrls(int) override { return std::nullopt; }
  void coreLoaderCompleted() override {}
  std::string defaultAvatar() const override { return "defaultAvatar.jpg"; }
  std::string network() const override { return _code; }
  bool isLoginedIn() const override { return _loggedIn; }
  std::string networkCode() const override { return _code; }
  foundation::events::EventDispatcher* socialEvents() override { return _events.get(); }
  void login() override {
    // Counts calls, not changes: two logins in a row give `logins` 2 but a single LOGIN_CHANGED.
    ++logins;
    setLoggedIn(true);
  }
  void logout() override {
    ++logouts;
    setLoggedIn(false);
  }

  void setLoggedIn(bool value) {
    if (value == _loggedIn) return;
    // Changed before the dispatch, so a listener that asks isLoginedIn() already gets the new
    // value.
    _loggedIn = value;
    foundation::events::Event event(LOGIN_CHANGED);
    _events->dispatchEvent(event);
  }
  // Dispatches even when the code is the same as before, and leaves the login state as it was.
  void switchNetwork(std::string code) {
    _code = std::move(code);
    foundation::events::Event event(NETWORK_SWITCHED);
    _events->dispatchEvent(event);
  }

  int logins = 0;
  int logouts = 0;

 private:
  std::string _code;
  bool _loggedIn = false;
  std::shared_ptr<foundation::events::EventDispatcher> _events = std::make_shared<foundation::events::EventDispatcher>();
};

}  // namespace socialtest
