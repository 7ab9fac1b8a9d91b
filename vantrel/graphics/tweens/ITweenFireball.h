#pragma once
#include <any>
#include <memory>

#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}

namespace vantrel::graphics::tweens {

// A flight of one clip between two points of its parent. The tween ends the
// clip itself when the flight is over; duration is what the effect waits.
// A flight keeps itself alive while it runs, so the effect may drop it.
class ITweenFireball {
 public:
  virtual ~ITweenFireball() = default;

  virtual float duration() const = 0;
  virtual std::shared_ptr<lumen::display::DisplayObject> gfx() const = 0;
  // tweenData: whatever the member expects (the chest's data, an ease), or empty.
  virtual void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
                     const foundation::geom::Point& pointTo, const std::any& tweenData = {}) = 0;
  virtual void destroy() = 0;
};

}  // namespace vantrel::graphics::tweens
