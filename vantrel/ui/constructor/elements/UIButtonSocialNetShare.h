#pragma once
#include <memory>

#include "vantrel/ui/constructor/elements/UIButton.h"

namespace foundation::events {
class EventDispatcher;
}

namespace vantrel::ui::constructor::elements {

// A share button with the icon of the connected network; while none is
// connected it gives way to another button when one is set.
class UIButtonSocialNetShare : public UIButton {
 public:
  INJECT_DECLARE();
  static constexpr const char* NETWORK_FB = "FB";
  static constexpr const char* NETWORK_FB_INSTANT = "FB_INSTANT";
  static constexpr const char* NETWORK_OK = "OK";
  static constexpr const char* MISSING_LABEL = "Share button without its label tfLabel:";

  void onUIInitialized() override;
  void dispose() override;
  virtual void setButtonForOffline(const std::shared_ptr<UIButton>& button);
  virtual void updateButtonIcon();
  virtual void showHideSocialIcons(bool isFB, bool isOK);
  virtual void socialApi_LoginChangedHandler(foundation::events::Event& event);

  std::shared_ptr<lumen::text::TextField> _txtShareLabel;
  std::shared_ptr<lumen::display::DisplayObject> _iconNetworkFacobook;
  std::shared_ptr<lumen::display::DisplayObject> _iconNetworkOdnokashniki;

 protected:
  void listenSocial(bool on);

  std::shared_ptr<UIButton> _buttonForOffline;
  // The social network's dispatcher the listener went to (it outlives screens).
  foundation::events::EventDispatcher* _socialEvents = nullptr;
};

}  // namespace vantrel::ui::constructor::elements
