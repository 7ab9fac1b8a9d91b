#pragma once
#include <memory>
#include <string>

#include "vantrel/lumen/location/Location.h"

namespace pollek::location {

// The title's location view: its UI from the bundle's template and a road
// point from the "COMMON" library in every level holder.
class PollekLocation : public vantrel::lumen::location::Location {
 public:
  using Location::Location;

  std::shared_ptr<vantrel::lumen::location::LocationUI> createLocationUI() override;
  void initLevelHolder(::lumen::display::Sprite& holder, bool flag = false) override;
  void initLevelEventHolder(::lumen::display::Sprite& holder, int stage, const std::string& eventType) override;
};

}  // namespace pollek::location
