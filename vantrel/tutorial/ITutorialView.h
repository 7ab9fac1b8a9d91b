#pragma once

namespace foundation::geom {
class Point;
}

namespace vantrel::tutorial {

// What the board's input asks of the tutorial's overlay.
class ITutorialView {
 public:
  virtual ~ITutorialView() = default;
  // True when the stage point falls on the tutorial's input blocker.
  virtual bool hitBlocker(const foundation::geom::Point& stagePoint) = 0;
};

}  // namespace vantrel::tutorial
