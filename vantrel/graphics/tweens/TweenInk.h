#pragma once
#include "vantrel/graphics/tweens/TweenFireball.h"

namespace vantrel::graphics::tweens {

// An ink drop flown to its cell like a fireball, always at DURATION a unit:
// every start takes its time from the distance again.
class TweenInk : public TweenFireball {
 public:
  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override {
    _duration = 0;
    TweenFireball::start(std::move(target), pointFrom, pointTo, tweenData);
  }
};

}  // namespace vantrel::graphics::tweens
