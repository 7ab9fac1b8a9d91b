/*
 * Registers the tile class for injection under its own dotted name, with UIScrollableItem as
 * parent and a default constructor.
 */
#include "vantrel/windows/dialogItems/UIOrientationScrollableItem.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::windows::dialogItems {

INJECT_CLASS(UIOrientationScrollableItem, "com.tramlo.vantrel.windows.dialogItems.UIOrientationScrollableItem",
             "com.tramlo.vantrel.windows.dialogItems.UIScrollableItem",
             "{}")
    .ctor<>();

}  // namespace vantrel::windows::dialogItems
