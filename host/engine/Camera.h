#pragma once
#include "host/engine/Color.h"
#include "host/engine/Vector3.h"

namespace host::engine {

class Screen;

// The main camera: orthographic, one world unit per pixel, the screen's
// top-left corner at world (0, 0) and world y growing upwards (so the visible
// world spans x 0..width, y −height..0).
class Camera {
 public:
  explicit Camera(const Screen& screen) : _screen(screen) {}
  // Screen pixels (origin bottom-left, y up) to world, and back.
  Vector3 screenToWorldPoint(const Vector3& screen) const;
  Vector3 worldToScreenPoint(const Vector3& world) const;

  // What the host component sets: half the screen height in whole pixels,
  // the centre of the shown world rectangle, and the clear colour.
  int orthographicSize = 0;
  Vector3 position{0, 0, -10};
  Color backgroundColor{0, 0, 0, 1};

 private:
  const Screen& _screen;
};

}  // namespace host::engine
