/*
 * Combines skeleton transforms in two ways: add and minus work field by field, while divParent
 * takes the position back through the inverse of the parent's matrix.
 */
#include "animation/objects/RigTransform.h"

#include "animation/utils/TransformUtil.h"
#include "foundation/NumberText.h"
#include "foundation/geom/Matrix.h"

namespace rig::objects {

void RigTransform::copy(const RigTransform& t) {
  x = t.x;
  y = t.y;
  skewX = t.skewX;
  skewY = t.skewY;
  scaleX = t.scaleX;
  scaleY = t.scaleY;
}

void RigTransform::add(const RigTransform& t) {
  x += t.x;
  y += t.y;
  skewX += t.skewX;
  skewY += t.skewY;
  scaleX *= t.scaleX;
  scaleY *= t.scaleY;
}

// Undoes add up to rounding, provided that the scales of t are not zero.
void RigTransform::minus(const RigTransform& t) {
  x -= t.x;
  y -= t.y;
  skewX -= t.skewX;
  skewY -= t.skewY;
  scaleX /= t.scaleX;
  scaleY /= t.scaleY;
}

// The parent's scales must not be zero, as they are divisors here. With a parent matrix of a = d =
// 2, b = c = 0 and tx = 10, an x of 14 gives dx = 4, det = 4 and a result of 4 * 2 / 4 = 2.
RigTransform RigTransform::divParent(const RigTransform& parent, bool createNew) {
  foundation::geom::Matrix m;
  utils::TransformUtil::transformToMatrix(parent, m);
  const float dx = x - m.tx, dy = y - m.ty;
  const float det = m.a * m.d - m.c * m.b;
  RigTransform result = createNew ? RigTransform() : *this;
  result.x = (dx * m.d - dy * m.c) / det;
  result.y = (dy * m.a - dx * m.b) / det;
  result.scaleX = scaleX / parent.scaleX;
  result.scaleY = scaleY / parent.scaleY;
  result.skewX = skewX - parent.skewX;
  result.skewY = skewY - parent.skewY;
  // This transform is written last, so the lines above all read the old values.
  if (!createNew) copy(result);
  return result;
}

void RigTransform::normalizeRotation() {
  skewX = utils::TransformUtil::normalizeRotation(skewX);
  skewY = utils::TransformUtil::normalizeRotation(skewY);
}

std::string RigTransform::toString() const {
  using foundation::floatToString;
  return "x:" + floatToString(x) + " y:" + floatToString(y) + " skewX:" + floatToString(skewX) +
         " skewY:" + floatToString(skewY) + " scaleX:" + floatToString(scaleX) + " scaleY:" + floatToString(scaleY);
}

}  // namespace rig::objects
