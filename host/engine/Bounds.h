#pragma once
#include "host/engine/Vector3.h"

namespace host::engine {

// An axis-aligned box. An empty mesh has min = max = (0, 0, 0).
struct Bounds {
  Vector3 min;
  Vector3 max;

  Vector3 center() const { return (min + max) * 0.5f; }
  // Half the size on each axis.
  Vector3 extents() const { return (max - min) * 0.5f; }
  Vector3 size() const { return max - min; }
  friend bool operator==(const Bounds&, const Bounds&) = default;
};

}  // namespace host::engine
