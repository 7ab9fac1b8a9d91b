#pragma once
#include <functional>

namespace foundation::geom {
class Point;
}

namespace vantrel::tutorial {

// The one tutorial overlay of the run, as the board's input and the steps
// reach it. The operations beyond `hitBlocker` default to a view with
// nothing shown: there is nothing to hide, so a callback runs at once.
class ITutorialView {
 public:
  virtual ~ITutorialView() = default;
  // True when the stage point falls on the tutorial's input blocker.
  virtual bool hitBlocker(const foundation::geom::Point& stagePoint) = 0;
  // Hides the dimmed blocker; `fade` false hides it at once.
  virtual void hideBlocker(std::function<void()> callback = nullptr, bool fade = true) {
    (void)fade;
    if (callback) callback();
  }
  virtual void hideMessage(std::function<void()> callback = nullptr) {
    if (callback) callback();
  }
  virtual void resize() {}
};

}  // namespace vantrel::tutorial
