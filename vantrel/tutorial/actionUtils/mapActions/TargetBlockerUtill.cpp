/*
 * Points the tutorial at the map menu's cook-book button, and does nothing while no menu is
 * available.
 */
#include "vantrel/tutorial/actionUtils/mapActions/TargetBlockerUtill.h"

#include "vantrel/ui/menu/MapMenuLumen.h"

namespace vantrel::tutorial::actionUtils::mapActions {

void TargetBlockerUtill::execute(const Callback&) {
  if (auto* menu = mapMenu()) pointAtButton(menu->getCookBookButton());
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
