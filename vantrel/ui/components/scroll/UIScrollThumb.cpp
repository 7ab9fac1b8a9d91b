/*
 * Registers the thumb for reflection under its dotted class name, creatable without arguments, and
 * sets its touch grouping and hand cursor on construction.
 */
#include "vantrel/ui/components/scroll/UIScrollThumb.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::components::scroll {

INJECT_CLASS(UIScrollThumb, "com.tramlo.vantrel.ui.components.scroll.UIScrollThumb",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement", "{}")
    .ctor<>();

UIScrollThumb::UIScrollThumb() {
  useHandCursor(true);
  touchGroup = true;
}

}  // namespace vantrel::ui::components::scroll
