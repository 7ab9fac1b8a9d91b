#pragma once
#include <memory>
#include <string>

#include "vantrel/lumen/location/Location.h"

namespace pollek::location {

// The title's view of a location group: its screen from the bundle's
// template and a level label of the "COMMON" library in every level holder
// (eventType + "Event" for a reward-event level, else "RegularChestEvent").
class PollekLocation : public vantrel::lumen::location::Location {
 public:
  static constexpr const char* REGULAR_EVENT_LABEL = "RegularChestEvent";
  using Location::Location;

  std::shared_ptr<vantrel::lumen::location::LocationUI> createLocationUI() override;
  void initLevelHolder(::lumen::display::Sprite& holder, bool flag = false) override;
  void initLevelEventHolder(::lumen::display::Sprite& holder, int stage, const std::string& eventType) override;
};

}  // namespace pollek::location
