#pragma once
#include <memory>
#include <string>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObjectContainer;
}
namespace vantrel::game {
class Direction;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::tutorial {

// The tutorial's pointing hand: the clip "HelperHand" of the "COMMON"
// library, shown in a container of the caller's choice over a point of
// some display object.
class HelpersHand : public foundation::Object {
 public:
  static constexpr const char* CLIP = "HelperHand";
  static constexpr const char* LIBRARY = "COMMON";

  ~HelpersHand() override;

  // "swipe_up", "swipe_down", "swipe_right", "swipe_left"; empty for any
  // other direction.
  static std::string getAnimationByDirection(const game::Direction* direction);

  // The container that shows the hand; not owned.
  virtual void target(lumen::display::DisplayObjectContainer* container) { _target = container; }
  lumen::display::DisplayObjectContainer* target() const { return _target; }
  // Plays the named animation at the point of the object (a display object;
  // anything else: the container's own point), turned by `rotation`. The
  // clip is made on the first call.
  virtual void setState(const std::string& animation, foundation::Object* layer, const foundation::geom::Point& point,
                        float rotation);
  // Follows its object again (after the object moved).
  virtual void updatePosition();
  // Moves the hand to the point of the target over `duration` seconds; a null
  // target does nothing.
  virtual void slideTo(float /*duration*/, foundation::Object* /*target*/, const foundation::geom::Point& /*point*/) {}
  // Its tweens are killed and it leaves the board.
  virtual void stop();

  const std::shared_ptr<loader::RigAnimationClip>& clip() const { return _clip; }
  const std::string& animation() const { return _animation; }
  bool shown() const { return _shown; }

 private:
  lumen::display::DisplayObjectContainer* _target = nullptr;
  std::shared_ptr<loader::RigAnimationClip> _clip;
  std::weak_ptr<foundation::Object> _object;
  foundation::geom::Point _point;
  std::string _animation;
  bool _shown = false;
};

}  // namespace vantrel::tutorial
