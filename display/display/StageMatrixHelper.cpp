/*
 * Splits a 2D matrix into position, scale and rotation and raises a changed flag for each part
 * that differs from the stored value. The flags are not lowered here, so the user of the values
 * has to do it.
 */
#include "display/display/StageMatrixHelper.h"

#include <cmath>

void StageMatrixHelper::matrix(const foundation::geom::Matrix& m) {
  _matrix = m;
  const float skewX = std::atan(-m.c / m.d);
  const float skewY = std::atan(m.b / m.a);
  if (skewX != _mSkewX || skewY != _mSkewY) {
    _mSkewX = skewX;
    _mSkewY = skewY;
    if (std::fabs(skewY - skewX) < 0.00001f && skewX != rotation) {
      rotation = skewX;
      vecRotation[2] = skewX * -57.29578f;
      rotationChanged = true;
    }
  }
  // Divides by whichever of cosine or sine is not near zero. For a quarter turn with c -1 and d 0,
  // skewX is half of pi, so the result is 1 / sin = 1.
  const float sy = (-0.7853982f < skewX && skewX < 0.7853982f) ? m.d / std::cos(skewX) : -m.c / std::sin(skewX);
  const float sx = (-0.7853982f < _mSkewY && _mSkewY < 0.7853982f) ? m.a / std::cos(_mSkewY) : m.b / std::sin(_mSkewY);
  if (sx != scale[0] || sy != scale[1]) {
    scale[0] = sx;
    scale[1] = sy;
    scaleChanged = true;
  }
  if (m.tx != translate[0] || -m.ty != translate[1]) {
    translate[0] = m.tx;
    translate[1] = -m.ty;
    positionChanged = true;
  }
  _mChanged = false;
}
