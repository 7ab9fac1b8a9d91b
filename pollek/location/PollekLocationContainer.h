#pragma once
#include "vantrel/lumen/location/LocationContainer.h"

namespace pollek::location {

// The map's frame: a group covers the screen, with fixed room above and
// below for the menus; a bonus location fits as the engine fits it.
class PollekLocationContainer : public vantrel::lumen::location::LocationContainer {
 public:
  static constexpr int TOP_EXTRA_HEIGHT = 81;
  static constexpr int TOP_TRIM_SIZE = 25;
  static constexpr int BOTTOM_EXTRA_HEIGHT = 112;

  void resize() override;
};

}  // namespace pollek::location
