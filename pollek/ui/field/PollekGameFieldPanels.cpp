/*
 * Forwards three calls to the boss progress bar for callers that hold it only as a display object,
 * so they need not know its class.
 */
#include "pollek/ui/field/PollekGameFieldPanels.h"

#include "vantrel/ui/field/lumenImp/BossProgressBar.h"

namespace pollek::ui::field::panels {

namespace {
// The cast answers null for a null pointer as well as for another class, so one test in each
// caller covers both.
vantrel::ui::field::lumenImp::BossProgressBar* asBar(lumen::display::DisplayObject* bar) {
  return dynamic_cast<vantrel::ui::field::lumenImp::BossProgressBar*>(bar);
}
}  // namespace

void bossProgressSetRequirements(lumen::display::DisplayObject* bar,
                                 const vantrel::ui::field::interfaces::RequirementList& requirements) {
  if (auto* b = asBar(bar)) b->setRequirements(requirements);
}
void bossProgressUpdateCounters(lumen::display::DisplayObject* bar) {
  if (auto* b = asBar(bar)) b->updateCounters();
}
void bossProgressUpdateBar(lumen::display::DisplayObject* bar, bool animate) {
  if (auto* b = asBar(bar)) b->updateBar(animate);
}

}  // namespace pollek::ui::field::panels
