#pragma once
#include <memory>
#include <string>

#include "foundation/geom/Matrix.h"
#include "foundation/geom/Point.h"

namespace rig::objects {

class RigTransform;

// One display a slot can show: a texture ("image") or a child armature.
class DisplayData {
 public:
  static constexpr const char* IMAGE = "image";
  static constexpr const char* ARMATURE = "armature";

  DisplayData();
  DisplayData(const DisplayData&) = delete;
  DisplayData& operator=(const DisplayData&) = delete;

  void createMatrix(const RigTransform& transform);
  void dispose() {
    transformMatrix.reset();
    pivot.reset();
  }

  std::string name;
  std::string slotName;
  std::string type;
  std::shared_ptr<foundation::geom::Matrix> transformMatrix;
  std::shared_ptr<foundation::geom::Point> pivot;
};

}  // namespace rig::objects
