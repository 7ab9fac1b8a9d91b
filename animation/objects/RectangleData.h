#pragma once
#include <memory>
#include <string>

#include "animation/objects/IAreaData.h"
#include "animation/objects/RigTransform.h"
#include "foundation/geom/Point.h"

namespace rig::objects {

// A rectangle area of an armature; the file readers never make one.
class RectangleData : public IAreaData {
 public:
  void dispose() override {
    transform.reset();
    pivot.reset();
  }

  std::string name;
  float width = 0;
  float height = 0;
  std::shared_ptr<RigTransform> transform = std::make_shared<RigTransform>();
  std::shared_ptr<foundation::geom::Point> pivot = std::make_shared<foundation::geom::Point>();
};

}  // namespace rig::objects
