/*
 * Converts skeleton transforms to matrices and back, and wraps angles in radians. globalToLocal
 * chains the two conversions around an inverted parent matrix, using two static matrices as
 * scratch, so it must not run on two threads at once.
 */
#include "animation/utils/TransformUtil.h"

#include <cmath>
#include <numbers>

#include "animation/objects/RigTransform.h"

namespace rig::utils {

using foundation::geom::Matrix;
using objects::RigTransform;
constexpr double PI = std::numbers::pi;
// Angles are stored as floats: the float nearest π (a little above π) must
// count as π itself when wrapping, so the bounds use that value.
constexpr double FLOAT_PI = static_cast<double>(static_cast<float>(std::numbers::pi));

const float TransformUtil::ANGLE_TO_RADIAN = static_cast<float>(PI / 180);
const float TransformUtil::RADIAN_TO_ANGLE = static_cast<float>(180 / PI);
const float TransformUtil::HALF_PI = static_cast<float>(PI / 2);
const float TransformUtil::DOUBLE_PI = static_cast<float>(PI * 2);
Matrix TransformUtil::_helpTransformMatrix;
Matrix TransformUtil::_helpParentTransformMatrix;

// `skewY` turns the x axis (a, b) and `skewX` the y axis (c, d); equal skews give a plain
// rotation.
void TransformUtil::transformToMatrix(const RigTransform& t, Matrix& m) {
  m.a = t.scaleX * static_cast<float>(std::cos(t.skewY));
  m.b = t.scaleX * static_cast<float>(std::sin(t.skewY));
  m.c = -t.scaleY * static_cast<float>(std::sin(t.skewX));
  m.d = t.scaleY * static_cast<float>(std::cos(t.skewX));
  m.tx = t.x;
  m.ty = t.y;
}

void TransformUtil::matrixToTransform(const Matrix& m, RigTransform& t, bool scaleXF, bool scaleYF) {
  t.x = m.tx;
  t.y = m.ty;
  // Squared lengths of the two axes; the root below loses the sign, which the flags restore.
  const float sx = m.a * m.a + m.b * m.b;
  const float sy = m.c * m.c + m.d * m.d;
  t.scaleX = static_cast<float>(std::sqrt(static_cast<double>(sx))) * (scaleXF ? 1.0f : -1.0f);
  t.scaleY = static_cast<float>(std::sqrt(static_cast<double>(sy))) * (scaleYF ? 1.0f : -1.0f);
}

void TransformUtil::globalToLocal(RigTransform& transform, const RigTransform& parent) {
  transformToMatrix(transform, _helpTransformMatrix);
  transformToMatrix(parent, _helpParentTransformMatrix);
  _helpParentTransformMatrix.invert();
  _helpTransformMatrix.concat(_helpParentTransformMatrix);
  // The sign flags are computed from the old scales before the call overwrites them.
  matrixToTransform(_helpTransformMatrix, transform, transform.scaleX * parent.scaleX >= 0,
                    transform.scaleY * parent.scaleY >= 0);
}

// Shifts by one turn at most: 10 becomes about 3.717, still above π.
float TransformUtil::formatRadian(float radian) {
  if (radian > FLOAT_PI) radian -= DOUBLE_PI;
  if (radian < -FLOAT_PI) radian += DOUBLE_PI;
  return radian;
}

float TransformUtil::normalizeRotation(float rotation) {
  // fmod keeps the sign of its first operand, so results at or below zero are moved up a turn;
  // this also makes -π come out as π.
  double r = std::fmod(FLOAT_PI + static_cast<double>(rotation), 2 * FLOAT_PI);
  if (!(r > 0)) r += 2 * FLOAT_PI;
  return static_cast<float>(r - FLOAT_PI);
}

bool TransformUtil::areSemiEqual(float a, float b) {
  const double d = static_cast<double>(a - b);
  return d > 0.0001 || d < -0.0001;
}

}  // namespace rig::utils
