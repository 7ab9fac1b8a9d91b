#pragma once
#include <memory>

#include "display/display/DisplayObjectContainer.h"
#include "foundation/events/EventDispatcher.h"

namespace vantrel::app {
class GameResizer;
}

namespace vantrel::graphics::wrapperAnimators {

// Holds the start boosters' clip at the bottom left of the screen, there
// again after every resize of the game.
class StartBoosterAnimationWrapper : public lumen::display::DisplayObjectContainer {
 public:
  explicit StartBoosterAnimationWrapper(std::shared_ptr<lumen::display::DisplayObject> clip);
  ~StartBoosterAnimationWrapper() override;

  virtual void resizeHandler(foundation::events::Event* event);
  void dispose() override;

  lumen::display::DisplayObject* clip() const { return _clip.get(); }

 private:
  void onResize(foundation::events::Event& event) { resizeHandler(&event); }
  void stopListening();

  std::shared_ptr<lumen::display::DisplayObject> _clip;
  std::weak_ptr<app::GameResizer> _resizer;
};

}  // namespace vantrel::graphics::wrapperAnimators
