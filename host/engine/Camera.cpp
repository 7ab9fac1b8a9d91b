/*
 * Shifts only y, by the current screen height: at height 600, screen y 450 becomes world y −150,
 * and back.
 */
#include "host/engine/Camera.h"

#include "host/engine/Screen.h"

namespace host::engine {

Vector3 Camera::screenToWorldPoint(const Vector3& s) const {
  return {s.x, s.y - static_cast<float>(_screen.height()), s.z};
}

Vector3 Camera::worldToScreenPoint(const Vector3& w) const {
  return {w.x, w.y + static_cast<float>(_screen.height()), w.z};
}

}  // namespace host::engine
