#pragma once
#include <memory>

#include "host/engine/Component.h"
#include "host/engine/Vector3.h"

namespace lumen::display {
class Stage;
}
namespace lumen::events {
class Touch;
}

namespace lumen::utils {

// The stage's frame loop: in the update step the primary pointer becomes one
// touch, wheel notches become "scroll" events and "enterFrame" fires; in the
// late step the redraw queue runs.
class EnterFrameHelper : public host::engine::Component {
 public:
  EnterFrameHelper(host::engine::SceneObject& owner, display::Stage* stage);
  ~EnterFrameHelper() override;

  void update() override;
  void lateUpdate() override;

  display::Stage* stage;

 private:
  void send(const char* phase);
  void sendWheel(int delta);

  bool _down = false;
  int _touchId = 0;
  std::shared_ptr<events::Touch> _touch;
  host::engine::Vector3 _lastMousePos{-1e30f, -1e30f, 0};
};

}  // namespace lumen::utils
