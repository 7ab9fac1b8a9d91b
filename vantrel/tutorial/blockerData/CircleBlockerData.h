#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::tutorial::blockerData {

// One round hole of a two-hole blocker: its centre and radius in the
// sprite's coordinates; `global` is filled in at each drawing.
class CircleBlockerData : public foundation::Object {
 public:
  CircleBlockerData() = default;
  explicit CircleBlockerData(const foundation::geom::Point& global) : global(global) {}
  CircleBlockerData(std::shared_ptr<lumen::display::DisplayObject> sprite, int x, int y, int radius,
                    std::string handDirection = {})
      : sprite(std::move(sprite)), x(x), y(y), radius(radius), handDirection(std::move(handDirection)) {}

  std::shared_ptr<lumen::display::DisplayObject> sprite;
  int x = 0;
  int y = 0;
  int radius = 0;
  std::string handDirection;
  foundation::geom::Point global;
};

}  // namespace vantrel::tutorial::blockerData
