#pragma once
#include "vantrel/lumen/location/LocationUI.h"

namespace pollek::location {

// The title's location UI: a location's bonus panel stands in its
// "Container_Stars_" + id element.
class PollekLocationUI : public vantrel::lumen::location::LocationUI {
 public:
  using LocationUI::LocationUI;

  ::lumen::display::DisplayObjectContainer* getContainerForBonusUI(int locationId) override;
};

}  // namespace pollek::location
