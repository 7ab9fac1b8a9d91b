/*
 * Sums two mapped points rather than chaining them: the parent maps the original point, not the
 * result of the transform below it.
 */
#include "display/TransformExtension.h"

#include "host/engine/Transform.h"

host::engine::Vector3 TransformExtension::LocalTransformPoint(const host::engine::Transform& transform,
                                                              const host::engine::Vector3& point) {
  host::engine::Vector3 result = transform.transformPoint(point);
  if (const host::engine::Transform* parent = transform.parent()) result = result + parent->transformPoint(point);
  return result;
}
