/*
 * Hands the map menu's cook-book button to pointAtButton; without a map menu nothing is shown.
 */
#include "vantrel/tutorial/actionUtils/mapActions/CookbookSelectUtill.h"

#include "vantrel/ui/menu/MapMenuLumen.h"

namespace vantrel::tutorial::actionUtils::mapActions {

void CookbookSelectUtill::execute(const Callback&) {
  if (auto* menu = mapMenu()) pointAtButton(menu->getCookBookButton());
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
