#pragma once
#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace vantrel::tutorial::blockerData {

// A round highlight of a tutorial step; so far its place on the screen.
class CircleBlockerData : public foundation::Object {
 public:
  CircleBlockerData() = default;
  explicit CircleBlockerData(const foundation::geom::Point& global) : global(global) {}

  foundation::geom::Point global;
};

}  // namespace vantrel::tutorial::blockerData
