#pragma once
#include <memory>

#include "display/events/EventDispatcher.h"
#include "foundation/Callback.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
}
namespace tween::core {
class Animation;
}
namespace vantrel::graphics::pools {
class EffectAnimation;
}

// What the flights of pooled clips share.
namespace vantrel::graphics::tweens::flight {

// The target as a pooled clip; any other display object is none.
std::shared_ptr<pools::EffectAnimation> asClip(const std::shared_ptr<lumen::display::DisplayObject>& target);
// Back to its pool, out of its parent, forgotten.
void endClip(std::shared_ptr<pools::EffectAnimation>& clip);
// Stops a tween or delayed call the flight started, when it still runs: a
// clip that went back to its pool must not be moved by an old flight.
void kill(std::weak_ptr<tween::core::Animation>& running);
// The stretched straight flight of the fireball and the ink drop (from 0.2
// to 1.2 wide and 1 high, turned along its way); the tween's end calls end.
std::shared_ptr<tween::core::Animation> flyStretched(const std::shared_ptr<pools::EffectAnimation>& clip,
                                                     const foundation::geom::Point& from,
                                                     const foundation::geom::Point& to, float duration,
                                                     foundation::Callback<void()> end);

// Tells a flight that its clip went back to its pool under it (its layer was
// taken down): the flight must forget the clip, which may soon fly for
// someone else, instead of moving or cleaning it later.
class ClipGuard {
 public:
  ClipGuard() = default;
  ~ClipGuard() { release(); }
  ClipGuard(const ClipGuard&) = delete;
  ClipGuard& operator=(const ClipGuard&) = delete;

  void watch(pools::EffectAnimation* clip, foundation::Callback<void()> onPooled);
  void release();

 private:
  pools::EffectAnimation* _clip = nullptr;
  lumen::events::EventListener _listener;
  foundation::Callback<void()> _onPooled;
};

}  // namespace vantrel::graphics::tweens::flight
