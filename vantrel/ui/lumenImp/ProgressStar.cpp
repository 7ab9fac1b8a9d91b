/*
 * Registers the star element for creation by class name and looks up its inner picture once the
 * template is built.
 */
#include "vantrel/ui/lumenImp/ProgressStar.h"

#include "inject/reflection/ClassBuilder.h"

namespace vantrel::ui::lumenImp {

INJECT_CLASS(ProgressStar, "com.tramlo.vantrel.ui.lumenImp.ProgressStar",
             "com.tramlo.vantrel.ui.constructor.elements.UIElement", "{}")
    .ctor<>();

void ProgressStar::onUIInitialized() { _starImage = getElement(STAR_IMAGE); }

}  // namespace vantrel::ui::lumenImp
