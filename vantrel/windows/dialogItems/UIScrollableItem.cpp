/*
 * Registers the base tile for injection with UIOrientation as its parent, no injection metadata
 * and a default constructor.
 */
#include "vantrel/windows/dialogItems/UIScrollableItem.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::windows::dialogItems {

INJECT_CLASS(UIScrollableItem, "com.tramlo.vantrel.windows.dialogItems.UIScrollableItem", "com.tramlo.vantrel.ui.constructor.UIOrientation",
             "{}")
    .ctor<>();

}  // namespace vantrel::windows::dialogItems
