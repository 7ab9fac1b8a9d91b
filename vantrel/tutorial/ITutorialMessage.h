/*
 * Lets the view drive a speech bubble without knowing its class; the operations are pure virtual,
 * so an implementer supplies them all.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace lumen::display {
class DisplayObject;
}
namespace vantrel::domain::tutorial {
class TutorialActionDialogData;
}
namespace vantrel::graphics::layers {
class CellsLayer;
}

namespace vantrel::tutorial {

class TutorialViewBlocker;

// The tutorial's speech bubble, as the view drives it.
class ITutorialMessage {
 public:
  using Callback = std::function<void()>;
  virtual ~ITutorialMessage() = default;
  // Text data and target are shared with the bubble, while the grid is a raw pointer that passes
  // no ownership.
  virtual void show(const std::string& text, std::shared_ptr<domain::tutorial::TutorialActionDialogData> data,
                    std::shared_ptr<lumen::display::DisplayObject> target, Callback onClick,
                    graphics::layers::CellsLayer* grid) = 0;
  virtual void updateTarget(std::shared_ptr<lumen::display::DisplayObject> target) = 0;
  virtual void hide() = 0;
  virtual void updatePosition() = 0;
  virtual bool showed() const = 0;
  // Also a raw pointer: the bubble does not own the blocker.
  virtual void viewBlocker(TutorialViewBlocker* blocker) = 0;
};

}  // namespace vantrel::tutorial
