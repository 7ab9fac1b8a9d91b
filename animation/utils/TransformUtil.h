#pragma once
#include "foundation/geom/Matrix.h"

namespace rig::objects {
class RigTransform;
}

namespace rig::utils {

// Between skeleton transforms and 2D matrices, and angle wrapping (radians).
class TransformUtil {
 public:
  static const float ANGLE_TO_RADIAN;
  static const float RADIAN_TO_ANGLE;
  static const float HALF_PI;
  static const float DOUBLE_PI;

  static void transformToMatrix(const objects::RigTransform& transform, foundation::geom::Matrix& matrix);
  // Translation and scales only; the skews of `transform` stay. A false flag
  // makes that scale negative.
  static void matrixToTransform(const foundation::geom::Matrix& matrix, objects::RigTransform& transform,
                                bool scaleXF, bool scaleYF);
  static void globalToLocal(objects::RigTransform& transform, const objects::RigTransform& parent);
  // Above π: minus 2π; then below −π: plus 2π.
  static float formatRadian(float radian);
  // Into (−π, π].
  static float normalizeRotation(float rotation);
  // True when the two differ by more than 0.0001 (the name says otherwise).
  static bool areSemiEqual(float a, float b);

 private:
  static foundation::geom::Matrix _helpTransformMatrix;
  static foundation::geom::Matrix _helpParentTransformMatrix;
};

}  // namespace rig::utils
