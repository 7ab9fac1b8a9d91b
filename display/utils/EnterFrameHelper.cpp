#include "display/utils/EnterFrameHelper.h"

#include "display/display/Stage.h"
#include "display/events/Touch.h"
#include "display/events/TouchPhase.h"
#include "display/events/WheelEvent.h"
#include "host/engine/Application.h"
#include "host/engine/Camera.h"
#include "host/engine/Engine.h"
#include "host/engine/Input.h"
#include "host/engine/Time.h"

namespace lumen::utils {

using events::TouchPhase;

EnterFrameHelper::EnterFrameHelper(host::engine::SceneObject& owner, display::Stage* stage_)
    : Component(owner), stage(stage_), _touch(std::make_shared<events::Touch>(0)) {}

EnterFrameHelper::~EnterFrameHelper() = default;

void EnterFrameHelper::update() {
  host::engine::Input& input = host::engine::Engine::current().input();
  if (input.getMouseButtonDown(0)) {
    if (!_down) {
      _down = true;
      send(TouchPhase::BEGAN);
    } else {
      send(TouchPhase::MOVED);
    }
  } else if (input.getMouseButton(0)) {
    send(TouchPhase::MOVED);
  } else if (input.getMouseButtonUp(0) && _down) {
    send(TouchPhase::ENDED);
    _down = false;
  } else if (host::engine::Application::isEditor()) {
    send(TouchPhase::HOVER);
  }
  for (int delta : input.wheelDeltas()) sendWheel(delta);
  stage->onEnterFrame();
}

void EnterFrameHelper::lateUpdate() { stage->redrawPass(); }

// A wheel notch goes, bubbling, to what is under the pointer (the stage
// when nothing is), as "scroll" with its delta.
void EnterFrameHelper::sendWheel(int delta) {
  host::engine::Engine& engine = host::engine::Engine::current();
  if (host::engine::Application::consoleVisible()) return;
  const host::engine::Vector3 world = engine.camera().screenToWorldPoint(engine.input().mousePosition());
  // Containers hit-test against the stage's global touch point.
  const foundation::geom::Point point(world.x, -world.y);
  stage->globalTouch(point);
  display::DisplayObject* target = stage->hitTest(point, true);
  if (!target) target = stage;
  events::WheelEvent event(events::WheelEvent::SCROLL, true, delta);
  target->dispatchEvent(&event);
}

void EnterFrameHelper::send(const char* phase) {
  host::engine::Engine& engine = host::engine::Engine::current();
  const host::engine::Vector3 mouse = engine.input().mousePosition();
  const bool always = phase == TouchPhase::BEGAN || phase == TouchPhase::ENDED;
  if (!always && mouse == _lastMousePos) return;
  // Began and ended count as positions too, so a press held still sends no "moved".
  _lastMousePos = mouse;
  if (host::engine::Application::consoleVisible()) return;
  _touch->id(++_touchId);
  _touch->phase(phase);
  // From the frame clock, a little later per event: no two events share a stamp.
  _touch->timestamp(engine.time().nextEventTimestamp());
  const host::engine::Vector3 world = engine.camera().screenToWorldPoint(mouse);
  _touch->globalX(world.x);
  _touch->globalY(-world.y);
  stage->onMouseEvent(_touch);
}

}  // namespace lumen::utils
