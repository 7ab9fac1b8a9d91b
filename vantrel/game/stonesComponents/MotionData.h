#pragma once

#include "foundation/Object.h"

namespace vantrel::game::stonesComponents {

// One cell of a motion line. So far only the fields the cell reads; the road,
// portals and reading from level data come with the motion reader.
class MotionData : public foundation::Object {
 public:
  // Set for finish and portal cells.
  bool locked = false;
  // Keys a hit on the cell takes off one by one.
  int keyCount = 0;
};

}  // namespace vantrel::game::stonesComponents
