#pragma once
#include "vantrel/ui/constructor/elements/UIElement.h"

namespace vantrel::ui::components::scroll {

// The draggable thumb of a scroll view: touches on its children count as
// touches on it.
class UIScrollThumb : public constructor::elements::UIElement {
 public:
  INJECT_DECLARE();
  UIScrollThumb();
};

}  // namespace vantrel::ui::components::scroll
