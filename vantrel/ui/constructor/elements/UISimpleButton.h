#pragma once
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace vantrel::ui::constructor::elements {

// A bare touchable element without looks.
class UISimpleButton : public UIElement {
 public:
  INJECT_DECLARE();
  UISimpleButton();
};

}  // namespace vantrel::ui::constructor::elements
