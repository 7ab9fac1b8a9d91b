#pragma once
#include "host/engine/Vector3.h"

namespace host::engine {
class Transform;
}

// Point helpers over the engine's scene transforms (a debugging aid; the
// game itself never calls it).
class TransformExtension {
 public:
  // The point mapped to world space by the transform, plus the same point
  // mapped by the transform's parent (nothing more without a parent).
  static host::engine::Vector3 LocalTransformPoint(const host::engine::Transform& transform,
                                                   const host::engine::Vector3& point);
};
