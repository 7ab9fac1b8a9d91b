#pragma once
#include "vantrel/ui/constructor/elements/UICheckBox.h"

namespace vantrel::ui::constructor::elements {

// A check box for sharing: shown only while the player is logged in to a
// social network and the internet is reachable, decided once when built.
class UIShareCheckBox : public UICheckBox {
 public:
  INJECT_DECLARE();
  static constexpr const char* CAPTION = "tfShare";

  bool checked() const override;
  using UICheckBox::checked;
  void onUIInitialized() override;
  virtual void updateVisibility();
};

}  // namespace vantrel::ui::constructor::elements
