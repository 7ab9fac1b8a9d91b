#include "pollek/ui/field/PollekGameFieldPanels.h"

#include "display/display/DisplayObject.h"

namespace pollek::ui::field::panels {

// No boss progress bar class is bound yet (see the header): the bar's
// element is a plain sprite and takes none of these calls.
void bossProgressSetRequirements(lumen::display::DisplayObject*, const vantrel::ui::field::interfaces::RequirementList&) {}
void bossProgressUpdateCounters(lumen::display::DisplayObject*) {}
void bossProgressUpdateBar(lumen::display::DisplayObject*, bool) {}

}  // namespace pollek::ui::field::panels
