#pragma once
#include <memory>
#include <optional>
#include <string>

#include "foundation/Object.h"
#include "foundation/geom/Point.h"

namespace lumen::display {
class DisplayObject;
class DisplayObjectContainer;
}  // namespace lumen::display
namespace vantrel::game {
class Direction;
}
namespace vantrel::loader {
class RigAnimationClip;
}

namespace vantrel::tutorial {

// The last slide of the hand, kept so that a rescale can run it again.
class SlideToParams {
 public:
  SlideToParams(double delay, std::weak_ptr<foundation::Object> target, int x = 0, int y = 0)
      : delay(delay), target(std::move(target)), x(x), y(y) {}

  double delay;
  std::weak_ptr<foundation::Object> target;
  int x;
  int y;
};

// The tutorial's pointing hand: the clip "HelperHand" of the "COMMON"
// library, shown in a container of the caller's choice over a point of
// some display object, tapping, swiping or sliding there.
class HelpersHand : public foundation::Object {
 public:
  static constexpr const char* CLIP = "HelperHand";
  static constexpr const char* LIBRARY = "COMMON";

  static constexpr const char* SWIPE_UP = "swipe_up";
  static constexpr const char* SWIPE_DOWN = "swipe_down";
  static constexpr const char* SWIPE_RIGHT = "swipe_right";
  static constexpr const char* SWIPE_LEFT = "swipe_left";
  static constexpr const char* SWIPE_START = "swipe_start";
  static constexpr const char* SWIPE_SLIDE = "swipe_slide";
  static constexpr const char* TAP = "tap";
  static constexpr const char* TAP_SWAPED = "tap_swaped";
  static constexpr const char* ARROW = "arrow";
  static constexpr const char* LONG_ARROW_DOWN = "longArrowDown";
  static constexpr const char* STEP_COMPLETE = "stepComplete";
  static constexpr const char* SWIPE_UP_BOSS = "swipe_up_boss";
  static constexpr const char* SWIPE_DOWN_BOSS = "swipe_down_boss";
  static constexpr const char* SWIPE_RIGHT_BOSS = "swipe_right_boss";
  static constexpr const char* SWIPE_LEFT_BOSS = "swipe_left_boss";

  ~HelpersHand() override;

  // "swipe_up", "swipe_down", "swipe_right", "swipe_left"; empty for any
  // other direction.
  static std::string getAnimationByDirection(const game::Direction* direction);

  // The container that draws the hand; not owned. A shown hand moves there.
  virtual void target(lumen::display::DisplayObjectContainer* container);
  lumen::display::DisplayObjectContainer* target() const { return _parent; }
  // Plays the named animation at the point of the target, a display object
  // (anything else leaves the hand as it is). The clip is made on the first
  // call; with no animation it is made but not shown.
  virtual void setState(const std::string& animation, foundation::Object* target, const foundation::geom::Point& point,
                        float rotation = 0);
  void setState(const std::string& animation, foundation::Object* target, float x, float y, float rotation = 0) {
    setState(animation, target, foundation::geom::Point(x, y), rotation);
  }
  // Whole-number offset in the target's coordinates; a given target replaces the stored one.
  virtual void setPosition(float x, float y, foundation::Object* target = nullptr);
  // Follows its target again (after it moved).
  virtual void updatePosition();
  // Sizes the hand; a slide in progress starts again from where the hand is.
  virtual void updateScale(float scale);
  // Moves the hand to the point of the target over `duration` seconds. The
  // target is stored in any case; without a target or a hand nothing moves.
  virtual void slideTo(float duration, foundation::Object* target, const foundation::geom::Point& point);
  virtual void slideComplete();
  // Its tweens are killed and it leaves its container (kept for reuse).
  virtual void stop();
  // As stop, and the next setState makes a new clip.
  virtual void destroy();

  const std::shared_ptr<loader::RigAnimationClip>& clip() const { return _armatureObj; }
  const std::string& animation() const { return _direction; }
  // Whether a state with an animation is on (the clip may be missing from the library).
  bool shown() const { return _shown; }
  float scale() const { return _scale; }
  const std::optional<SlideToParams>& slideSave() const { return _slideSave; }
  foundation::geom::Point offset() const { return {static_cast<float>(_x), static_cast<float>(_y)}; }

 private:
  lumen::display::DisplayObject* targetObject() const;
  foundation::geom::Point inParent(lumen::display::DisplayObject& target, const foundation::geom::Point& point) const;

  lumen::display::DisplayObjectContainer* _parent = nullptr;
  std::shared_ptr<loader::RigAnimationClip> _armatureObj;
  std::string _direction;
  // Weak: stones and panels come and go under the hand.
  std::weak_ptr<foundation::Object> _target;
  int _x = 0;
  int _y = 0;
  float _scale = 1;
  float _rotation = 0;
  std::optional<SlideToParams> _slideSave;
  bool _shown = false;
};

}  // namespace vantrel::tutorial
