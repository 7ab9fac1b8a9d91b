#include "pollek/location/PollekLocationUI.h"

#include <string>

#include "display/display/Sprite.h"

namespace pollek::location {

::lumen::display::DisplayObjectContainer* PollekLocationUI::getContainerForBonusUI(int locationId) {
  return childSprite(BONUS_UI_CONTAINER_PREFIX + std::to_string(locationId));
}

}  // namespace pollek::location
