/*
 * Highlights the bonus-lock button and, when the map has a view for the user's last opened
 * location, that entry too. The button is required: without it or the tutorial view nothing is
 * drawn and no sound plays. Without the entry a single circle and arrow remain.
 */
#include "vantrel/tutorial/actionUtils/mapActions/BonusLocationSelectUtill.h"

#include "display/display/DisplayObject.h"
#include "vantrel/domain/M3Repository.h"
#include "vantrel/domain/M3User.h"
#include "vantrel/state/MapState.h"
#include "vantrel/tutorial/ITutorialView.h"
#include "vantrel/tutorial/blockerData/CircleBlockerData.h"
#include "vantrel/tutorial/blockerData/ShowArrowData.h"
#include "vantrel/ui/menu/MapMenuLumen.h"

namespace vantrel::tutorial::actionUtils::mapActions {

void BonusLocationSelectUtill::execute(const Callback&) {
  auto* menu = mapMenu();
  auto button = owned(menu ? menu->getBonusLockButton() : nullptr);
  if (!button || !_tutorialView) return;
  const auto b = button->getBounds(button.get());
  // Positions are in the button's own coordinates: bounds of 100 by 80 at 0,0 give a centre of
  // 50,40 and a radius of 45, slightly inside the edges.
  auto lockCircle = std::make_shared<blockerData::CircleBlockerData>(
      button, static_cast<int>(b.x + b.width * 0.5f), static_cast<int>(b.y + b.height * 0.5f),
      static_cast<int>(b.width * 0.45f));
  auto lockArrow = arrow("TOP", static_cast<int>(b.x + b.width * 0.5f), static_cast<int>(b.y), button);

  auto* user = domain::M3Repository::getInstance()->user();
  auto* map = mapState();
  auto entry = owned(map && user ? map->getBonusStateView(user->findLastOpenedLocation()) : nullptr);
  if (entry) {
    const float w = entry->width(), h = entry->height();
    auto entryCircle = std::make_shared<blockerData::CircleBlockerData>(
        entry, static_cast<int>(w * 0.5f), static_cast<int>(h * 0.5f), static_cast<int>(w * 0.45f));
    map->scrollMap(entry->x(), entry->y(), false);
    _tutorialView->drawMultiCircleBlocker({lockCircle, entryCircle});
    _tutorialView->showArrow({lockArrow, arrow("TOP", static_cast<int>(w * 0.5f), 0, entry)});
  } else {
    // The circle data built above is reused, so the hole is the same with or without the entry.
    _tutorialView->drawCircleBlocker(button, lockCircle->x, lockCircle->y, lockCircle->radius);
    _tutorialView->showArrow({lockArrow});
  }
  playSound(SOUND);
}

}  // namespace vantrel::tutorial::actionUtils::mapActions
