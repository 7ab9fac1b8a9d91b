#pragma once
#include <memory>

#include "foundation/Object.h"
#include "inject/reflection/InjectDeclare.h"

namespace vantrel::graphics::events {
class SwipeEvent;
}
namespace vantrel::game::controllers {
class SwipeController;
}

namespace vantrel::game::commands {

// The three steps of a chain drag, handed to the swipe controller.
class SwipeCommand : public foundation::Object {
 public:
  SwipeCommand();
  ~SwipeCommand() override;

  virtual void swipeStart();
  // The controller picks the stone under the finger itself.
  virtual void swipeNext();
  virtual void swipeEnd();

  graphics::events::SwipeEvent* event = nullptr;
  std::shared_ptr<controllers::SwipeController> swipeController;

 private:
  INJECT_DECLARE();
};

}  // namespace vantrel::game::commands
