#pragma once
#include "vantrel/ui/constructor/elements/UIButton.h"

namespace vantrel::ui::constructor::elements {

// A button that leads outside the game, buys, rates or invites: the same
// button, marked for the screens that treat such buttons apart.
class UISecurityButton : public UIButton {
 public:
  INJECT_DECLARE();
};

}  // namespace vantrel::ui::constructor::elements
