#pragma once
#include <functional>
#include <limits>
#include <string>

#include "foundation/Object.h"

namespace vantrel::social {

// Connects and disconnects the player's social-network account from the
// buttons that ask for it, with the connect-status dialog in between.
class SocialNetworkConnectManager : public foundation::Object {
 public:
  static constexpr const char* TOO_FAST = "logInOutAndShowDialog :: don't tap too fast!";
  static constexpr double MIN_TAP_INTERVAL_MS = 1000;
  static constexpr const char* CONNECT_STATUS_DIALOG = "SocialNetworkConnectDialog";
  static constexpr const char* NETWORK_CHOICE_DIALOG = "ConnectDifferentNetwokDialog";
  static constexpr const char* CONNECTION_DIALOG = "ConnectDialog";

  using CloseCallback = std::function<void()>;

  // Neither flag: logs out when logged in, else logs in. Without a flag, a
  // call less than MIN_TAP_INTERVAL_MS after the previous one is refused.
  virtual void logInOutAndShowDialog(bool doLogin, bool doLogout, CloseCallback onClose);
  virtual void showSwitchNetworkDialog(CloseCallback onClose);
  // The connect-status (or network-choice) dialog closed: its callback runs once.
  virtual void onConnectDialogClosed();

  // Whether the previous call was taken (false: refused as too fast).
  bool lastCallTaken() const { return _lastCallTaken; }

 protected:
  virtual void logIn();
  virtual void logOut();
  // Through the dialog manager.
  virtual void openDialog(const std::string& name, bool top);

 private:
  CloseCallback _onClose;
  double _lastCallMs = -std::numeric_limits<double>::infinity();
  bool _lastCallTaken = false;
};

}  // namespace vantrel::social
