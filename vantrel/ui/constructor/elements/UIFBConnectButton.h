/*
 * Declares the connect button with its template-bound parts, its click and dialog steps, and the
 * state that pairs each subscription with its removal. The setters return the button itself, so an
 * owner can chain them while setting it up.
 */
#pragma once
#include <functional>
#include <memory>

#include "vantrel/ui/constructor/elements/UIButton.h"

namespace foundation::events {
class EventDispatcher;
}

namespace vantrel::ui::constructor::elements {

// Connects or disconnects the social-network account: the network's icon,
// the coins promised for connecting, and the connect-status dialog between.
class UIFBConnectButton : public UIButton {
 public:
  INJECT_DECLARE();
  using Callback = std::function<void()>;

  UIFBConnectButton* setConnectDialogCloseCallback(Callback callback);
  UIFBConnectButton* setLogInOutParameters(bool doLoginParam, bool doLogoutParam);
  virtual void updateButtonIcon();
  // The flags are requests: a missing icon is skipped, and the universal one may show although
  // isUniversal is false.
  virtual void showHideSocialIcons(bool isFB, bool isOK, bool isVK, bool isUniversal);
  virtual void onButtonClicked(lumen::events::Event* event);
  virtual void logInOutAndShowDialog();
  virtual void onFacebookConnectDialogClosed();
  virtual void updateButtonUI();
  virtual void socialApi_LoginChangedHandler(foundation::events::Event& event);
  virtual void socialApi_NetworkSwitchedHandler(foundation::events::Event& event);

  void onUIInitialized() override;
  void onLangChanged() override;
  void dispose() override;

  // These parts are bound by the template paths registered in the source file. A template may lack
  // some of them, so test each for null before use.
  std::shared_ptr<lumen::text::TextField> _txtButtonFacebookLabel;
  std::shared_ptr<lumen::display::DisplayObject> _iconNetworkUniversal;
  std::shared_ptr<lumen::display::DisplayObject> _iconNetworkFacobook;
  std::shared_ptr<lumen::display::DisplayObject> _iconNetworkOdnokashniki;
  std::shared_ptr<lumen::display::DisplayObject> _iconNetworkVtentakli;
  std::shared_ptr<lumen::display::DisplayObject> _fbBonusCoins;
  std::shared_ptr<lumen::text::TextField> _fbBonusCoinsTextCount;

 protected:
  void listenSocial(bool on);

  bool _doLoginParam = false;
  bool _doLogoutParam = false;
  Callback _socNetConnectDialogClosedCallback;
  // Not owned; set by listenSocial(true) and null again after listenSocial(false).
  foundation::events::EventDispatcher* _socialEvents = nullptr;
  bool _triggerListening = false;
};

}  // namespace vantrel::ui::constructor::elements
