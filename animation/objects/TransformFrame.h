#pragma once
#include <cstdint>
#include <memory>

#include "animation/objects/Frame.h"
#include "animation/objects/RigTransform.h"
#include "foundation/geom/Point.h"

namespace rig::objects {

// A bone's key frame. `global`, `pivot` and `scaleOffset` start out as the
// shared placeholders below; nothing writes through those.
class TransformFrame : public Frame {
 public:
  TransformFrame();

  void dispose() override;
  // Gives the frame a scale offset of its own, (0, 0), once.
  void initScaleOffset();

  float tweenEasing = 10;
  std::int32_t tweenRotate = 0;
  std::shared_ptr<RigTransform> global;
  std::shared_ptr<RigTransform> transform;
  std::shared_ptr<foundation::geom::Point> pivot;
  std::shared_ptr<foundation::geom::Point> scaleOffset;

  static const std::shared_ptr<RigTransform> globalTransform;
  static const std::shared_ptr<foundation::geom::Point> globalPoint;
};

}  // namespace rig::objects
