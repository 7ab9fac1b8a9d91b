/*
 * Keeps a share button in step with the login state of the social network. The injected fields
 * name the label and icon children; once the UI is ready, the button subscribes to login changes,
 * writes its label and refreshes its icons. Each later login change, or a new offline button, runs
 * the same updateButtonIcon, so visibility is decided in one place. dispose ends the subscription
 * before the base class is torn down.
 */
#include "vantrel/ui/constructor/elements/UIButtonSocialNetShare.h"

#include "display/text/TextField.h"
#include "foundation/Cc.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/events/Listening.h"
#include "inject/reflection/ClassBuilder.h"
#include "vantrel/resources/T.h"
#include "vantrel/social/SocialApi.h"

namespace vantrel::ui::constructor::elements {

// Builds one JSON record that ties a field to the name of the child injected into it. The field
// names must match those given to .field below.
#define SHARE_IG(field, path, type) \
  R"({"name":")" field R"(","metadata":[{"name":"IG","value":[{"key":"name","value":")" path R"("}]}],"type":")" type R"("})"

INJECT_CLASS(UIButtonSocialNetShare, "com.tramlo.vantrel.ui.constructor.elements.UIButtonSocialNetShare",
             "com.tramlo.vantrel.ui.constructor.elements.UIButton",
             R"({"vars":[)" SHARE_IG("_txtShareLabel", "tfLabel", "lumen.text.TextField")
             "," SHARE_IG("_iconNetworkFacobook", "FbIcon", "lumen.display.DisplayObject")
             "," SHARE_IG("_iconNetworkOdnokashniki", "OkIcon", "lumen.display.DisplayObject") "]}")
    .ctor<>()
    .field("_txtShareLabel", &UIButtonSocialNetShare::_txtShareLabel)
    .field("_iconNetworkFacobook", &UIButtonSocialNetShare::_iconNetworkFacobook)
    .field("_iconNetworkOdnokashniki", &UIButtonSocialNetShare::_iconNetworkOdnokashniki);

#undef SHARE_IG

void UIButtonSocialNetShare::listenSocial(bool on) {
  if (on) {
    social::ISocialApi* api = social::SocialApi::getInstance();
    // The dispatcher is remembered so that the listener is later removed from the very one it was
    // added to.
    _socialEvents = api ? api->socialEvents() : nullptr;
  }
  foundation::events::setListening(_socialEvents, social::ISocialApi::LOGIN_CHANGED, on, this,
                                   &UIButtonSocialNetShare::socialApi_LoginChangedHandler);
  if (!on) _socialEvents = nullptr;
}

void UIButtonSocialNetShare::onUIInitialized() {
  listenSocial(true);
  // Its template must have the label; a broken one is logged, not a crash.
  if (_txtShareLabel)
    _txtShareLabel->text(resources::T::domainText("common", "share"));
  else
    Cc::errorch("UI", std::string(MISSING_LABEL) + " " + name());
  // Needed here because a login made before this point sends no event to this button.
  updateButtonIcon();
}

void UIButtonSocialNetShare::setButtonForOffline(const std::shared_ptr<UIButton>& button) {
  // Null is allowed and makes the share button stay visible whatever the login state.
  _buttonForOffline = button;
  updateButtonIcon();
}

void UIButtonSocialNetShare::updateButtonIcon() {
  social::ISocialApi* api = social::SocialApi::getInstance();
  const bool loggedIn = api && api->isLoginedIn();
  const std::string code = api ? api->networkCode() : std::string();
  if (_buttonForOffline) {
    _buttonForOffline->visible(!loggedIn);
    visible(loggedIn);
  } else {
    visible(true);
  }
  // The code "FB_INSTANT" gives isFB true and isOK false; a code that matches none of the three
  // hides both icons. While logged out the icons are left as they were.
  if (loggedIn) showHideSocialIcons(code == NETWORK_FB || code == NETWORK_FB_INSTANT, code == NETWORK_OK);
}

void UIButtonSocialNetShare::showHideSocialIcons(bool isFB, bool isOK) {
  if (_iconNetworkFacobook) _iconNetworkFacobook->visible(isFB);
  if (_iconNetworkOdnokashniki) _iconNetworkOdnokashniki->visible(isOK);
}

void UIButtonSocialNetShare::socialApi_LoginChangedHandler(foundation::events::Event&) { updateButtonIcon(); }

void UIButtonSocialNetShare::dispose() {
  _buttonForOffline.reset();
  listenSocial(false);
  stopTween();
  UIButton::dispose();
}

}  // namespace vantrel::ui::constructor::elements
