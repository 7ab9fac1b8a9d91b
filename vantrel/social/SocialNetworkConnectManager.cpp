/*
 * Turns button taps into a login or logout on the current network and opens the dialogs around it.
 * One close callback is held at a time, until onConnectDialogClosed runs it.
 */
#include "vantrel/social/SocialNetworkConnectManager.h"

#include "foundation/Cc.h"
#include "host/system/Clock.h"
#include "vantrel/app/InternetExtension.h"
#include "vantrel/app/Repository.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/windows/dialogManager/DialogManager.h"

namespace vantrel::social {

void SocialNetworkConnectManager::logInOutAndShowDialog(bool doLogin, bool doLogout, CloseCallback onClose) {
  // The elapsed clock never jumps with the device clock.
  const double now = host::system::Clock::elapsedMs();
  // A plain tap 400 ms after the last accepted call is refused and its onClose is not kept.
  // Refusals leave _lastCallMs alone, so the wait does not grow; the initial minus infinity lets
  // the first tap through.
  if (!doLogin && !doLogout && now - _lastCallMs < MIN_TAP_INTERVAL_MS) {
    Cc::error(TOO_FAST);
    _lastCallTaken = false;
    return;
  }
  _lastCallTaken = true;
  _lastCallMs = now;
  _onClose = std::move(onClose);
  openDialog(CONNECT_STATUS_DIALOG, false);
  ISocialApi* api = SocialApi::getInstance();
  const bool loggedIn = api && api->isLoginedIn();
  // With both flags set, login wins; with neither, the current login state decides.
  if (doLogin || (!doLogout && !loggedIn))
    logIn();
  else
    logOut();
}

void SocialNetworkConnectManager::showSwitchNetworkDialog(CloseCallback onClose) {
  ISocialApi* api = SocialApi::getInstance();
  if (api && api->isLoginedIn()) {
    logInOutAndShowDialog(false, false, std::move(onClose));
    return;
  }
  _onClose = std::move(onClose);
  openDialog(NETWORK_CHOICE_DIALOG, false);
}

void SocialNetworkConnectManager::onConnectDialogClosed() {
  // Moved out before the call, so a callback that opens another dialog can store a new _onClose
  // without losing it.
  CloseCallback callback = std::move(_onClose);
  _onClose = nullptr;
  if (callback) callback();
}

void SocialNetworkConnectManager::logIn() {
  // Offline, the connection dialog is requested with top set, after the status dialog, and no
  // login is tried.
  if (!app::InternetExtension::isConnectionAvaliable()) {
    openDialog(CONNECTION_DIALOG, true);
    return;
  }
  if (ISocialApi* api = SocialApi::getInstance()) api->login();
}

void SocialNetworkConnectManager::openDialog(const std::string& name, bool top) {
  if (auto* manager = app::Repository::getInstance()->dialogManager()) manager->createWindow(name, nullptr, top);
}

void SocialNetworkConnectManager::logOut() {
  if (ISocialApi* api = SocialApi::getInstance()) api->logout();
}

}  // namespace vantrel::social
