/*
 * Shows the social-network account's state on a button and passes a trigger on to the connect
 * manager. Once the template is built, onUIInitialized fills in the looks and subscribes to the
 * social dispatcher; login, network and language changes then redraw through updateButtonUI. A
 * trigger leads to one of two dialogs, and the callback handed to either ends in
 * onFacebookConnectDialogClosed, which runs the owner's callback. dispose undoes the subscriptions
 * before the base class tears down.
 */
#include "vantrel/ui/constructor/elements/UIFBConnectButton.h"

#include <string>

#include "display/text/TextField.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/ApplicationConfig.h"
#include "vantrel/app/Repository.h"
#include "vantrel/domain/GameConfig.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SocialApi.h"
#include "vantrel/social/SocialNetworkConnectManager.h"
#include "vantrel/social/SocialUser.h"

namespace vantrel::ui::constructor::elements {

// Joined from adjacent literals at compile time, so field, path and type must be string literals,
// not variables.
#define CONNECT_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"
#define CONNECT_DO "lumen.display.DisplayObject"

// Each "name" in the JSON is repeated by a .field call below; rename both together.
// "FbBonusCoins.tfCount" is a dotted path: the count sits inside the coins element.
INJECT_CLASS(UIFBConnectButton, "com.tramlo.vantrel.ui.constructor.elements.UIFBConnectButton",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             R"({"vars":[)" CONNECT_IG("_txtButtonFacebookLabel", "tfLabel", "lumen.text.TextField")
             "," CONNECT_IG("_iconNetworkUniversal", "UniversalIcon", CONNECT_DO)
             "," CONNECT_IG("_iconNetworkFacobook", "FbIcon", CONNECT_DO)
             "," CONNECT_IG("_iconNetworkOdnokashniki", "OkIcon", CONNECT_DO)
             "," CONNECT_IG("_iconNetworkVtentakli", "VkIcon", CONNECT_DO)
             "," CONNECT_IG("_fbBonusCoins", "FbBonusCoins", CONNECT_DO)
             "," CONNECT_IG("_fbBonusCoinsTextCount", "FbBonusCoins.tfCount", "lumen.text.TextField") "]}")
    .ctor<>()
    .field("_txtButtonFacebookLabel", &UIFBConnectButton::_txtButtonFacebookLabel)
    .field("_iconNetworkUniversal", &UIFBConnectButton::_iconNetworkUniversal)
    .field("_iconNetworkFacobook", &UIFBConnectButton::_iconNetworkFacobook)
    .field("_iconNetworkOdnokashniki", &UIFBConnectButton::_iconNetworkOdnokashniki)
    .field("_iconNetworkVtentakli", &UIFBConnectButton::_iconNetworkVtentakli)
    .field("_fbBonusCoins", &UIFBConnectButton::_fbBonusCoins)
    .field("_fbBonusCoinsTextCount", &UIFBConnectButton::_fbBonusCoinsTextCount);

#undef CONNECT_IG
#undef CONNECT_DO

namespace {
// A missing API counts as logged out, so code that runs after a true result can use the instance
// without its own null check.
bool loggedIn() {
  social::ISocialApi* api = social::SocialApi::getInstance();
  return api && api->isLoginedIn();
}
}  // namespace

UIFBConnectButton* UIFBConnectButton::setConnectDialogCloseCallback(Callback callback) {
  _socNetConnectDialogClosedCallback = std::move(callback);
  return this;
}

// Kept until the click; only logInOutAndShowDialog passes them on, the switch-network dialog does
// not get them.
UIFBConnectButton* UIFBConnectButton::setLogInOutParameters(bool doLoginParam, bool doLogoutParam) {
  _doLoginParam = doLoginParam;
  _doLogoutParam = doLogoutParam;
  return this;
}

// Switching off works on the stored dispatcher rather than asking the API again, so the handlers
// leave the same object they were added to. The pointer is cleared only after both removals, which
// still need it.
void UIFBConnectButton::listenSocial(bool on) {
  if (on) {
    social::ISocialApi* api = social::SocialApi::getInstance();
    _socialEvents = api ? api->socialEvents() : nullptr;
  }
  foundation::events::setListening(_socialEvents, social::ISocialApi::LOGIN_CHANGED, on, this,
                                   &UIFBConnectButton::socialApi_LoginChangedHandler);
  foundation::events::setListening(_socialEvents, social::ISocialApi::NETWORK_SWITCHED, on, this,
                                   &UIFBConnectButton::socialApi_NetworkSwitchedHandler);
  if (!on) _socialEvents = nullptr;
}

void UIFBConnectButton::onUIInitialized() {
  updateButtonUI();
  listenSocial(true);
  // The reward amount is written here alone; updateButtonUI only shows or hides the coins. Without
  // a config the template's own text stays.
  if (domain::GameConfig* config = app::Repository::getInstance()->baseGameConfig())
    if (_fbBonusCoinsTextCount) _fbBonusCoinsTextCount->text(std::to_string(config->rewardsForFacebookLogin()));
  updateButtonIcon();
  // The flag keeps a repeated initialization from adding the click handler twice.
  if (!_triggerListening) addEventListener(TRIGGERED, lumen::events::EventListener(this, &UIFBConnectButton::onButtonClicked));
  _triggerListening = true;
}

// The label follows the repository's user, while the coins and the icon follow the API's login
// state. No user, or one that is not actual, gives the login text.
void UIFBConnectButton::updateButtonUI() {
  if (_txtButtonFacebookLabel) {
    social::SocialUser* user = app::Repository::getInstance()->socialUser();
    const bool actual = user && user->isActualUser();
    _txtButtonFacebookLabel->text(resources::T::domainText("common", actual ? "buttonFacebookLogout" : "buttonFacebookLogin"));
  }
  if (_fbBonusCoins) {
    const std::optional<std::string> socialId = ApplicationConfig::getInstance()->socialId();
    // The coins need both conditions: logged out and no social id in the configuration. A
    // logged-out player with a stored id of "42" does not see them.
    _fbBonusCoins->visible(!loggedIn() && (!socialId || socialId->empty()));
  }
  updateButtonIcon();
}

// Logged in, the network code picks the icon, and an unlisted code picks none of the three. Logged
// out, the country decides: universal in an SNG country, Facebook elsewhere.
void UIFBConnectButton::updateButtonIcon() {
  const bool sng = ApplicationConfig::getInstance()->isSNGCountry();
  if (loggedIn()) {
    const std::string code = social::SocialApi::getInstance()->networkCode();
    showHideSocialIcons(code == "FB", code == "OK", code == "VK", false);
  } else {
    showHideSocialIcons(!sng, false, false, sng);
  }
}

void UIFBConnectButton::showHideSocialIcons(bool isFB, bool isOK, bool isVK, bool isUniversal) {
  if (_iconNetworkFacobook) _iconNetworkFacobook->visible(isFB);
  if (_iconNetworkOdnokashniki) _iconNetworkOdnokashniki->visible(isOK);
  if (_iconNetworkVtentakli) _iconNetworkVtentakli->visible(isVK);
  // The universal icon also stands in when the template has neither an OK nor a VK icon. Logged in
  // with code "OK" on such a template, isUniversal is false, yet the icon shows because isFB is
  // false too.
  if (_iconNetworkUniversal)
    _iconNetworkUniversal->visible(isUniversal || (!isFB && !_iconNetworkOdnokashniki && !_iconNetworkVtentakli));
}

// The network choice opens only for a logged-out player in an SNG country where Facebook is not
// the sole network allowed; in the other cases logInOutAndShowDialog runs directly.
void UIFBConnectButton::onButtonClicked(lumen::events::Event*) {
  ApplicationConfig* config = ApplicationConfig::getInstance();
  if (!config->isSNGCountry() || config->isSocialNetworkFacebookAllowedOnly() || loggedIn()) {
    logInOutAndShowDialog();
    return;
  }
  // The dialog may outlive the button, so the weak pointer is tested before the captured this is
  // used.
  app::Repository::getInstance()->socNetConnectManager()->showSwitchNetworkDialog(
      [self = weak_from_this(), this] {
        if (!self.expired()) onFacebookConnectDialogClosed();
      });
}

void UIFBConnectButton::logInOutAndShowDialog() {
  app::Repository::getInstance()->socNetConnectManager()->logInOutAndShowDialog(
      _doLoginParam, _doLogoutParam, [self = weak_from_this(), this] {
        if (!self.expired()) onFacebookConnectDialogClosed();
      });
}

// The callback is optional, and calling an empty std::function would throw.
void UIFBConnectButton::onFacebookConnectDialogClosed() {
  if (_socNetConnectDialogClosedCallback) _socNetConnectDialogClosedCallback();
}

void UIFBConnectButton::socialApi_LoginChangedHandler(foundation::events::Event&) { updateButtonUI(); }

void UIFBConnectButton::socialApi_NetworkSwitchedHandler(foundation::events::Event&) { updateButtonUI(); }

// The label holds finished text, so a new language shows only after the text is looked up again.
void UIFBConnectButton::onLangChanged() { updateButtonUI(); }

// The flag and the cleared dispatcher pointer record what is already undone. The base dispose
// comes last, after the listeners and the tween are gone.
void UIFBConnectButton::dispose() {
  listenSocial(false);
  if (_triggerListening) removeEventListener(TRIGGERED, lumen::events::EventListener(this, &UIFBConnectButton::onButtonClicked));
  _triggerListening = false;
  stopTween();
  UIButton::dispose();
}

}  // namespace vantrel::ui::constructor::elements
