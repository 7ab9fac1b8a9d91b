#pragma once
#include <string>

#include "vantrel/graphics/tweens/TweenSquare.h"

namespace vantrel::graphics::tweens {

// A square carrying a bonus clip to the stone it turns: the bonus rides in
// the flying clip's bone "2", drops onto the stone at the end while the
// square flies off the screen.
class TweenSquareBonus : public TweenSquare {
 public:
  static constexpr float DURATION_1 = 1.5f;
  static constexpr float DURATION_2 = 0.45f;
  static constexpr float DURATION_3 = 0.9f;
  static constexpr foundation::geom::Point DELTA_POINT{-15, -80};
  static constexpr const char* CARRY_BONE = "2";

  // The carried clip is taken now from the effect clip pool, looping.
  TweenSquareBonus(const std::string& targetName, std::shared_ptr<lumen::display::DisplayObject> targetToFollow);
  ~TweenSquareBonus() override;

  // What the square effects wait for, both legs.
  static float getDuration() { return 2.25f; }

  void start(std::shared_ptr<lumen::display::DisplayObject> target, const foundation::geom::Point& pointFrom,
             const foundation::geom::Point& pointTo, const std::any& tweenData = {}) override;
  void startDelayed() override;
  void updatePointTo() override;
  void completeCallback() override;
  void clear() override;
  virtual void animation2();
  virtual void clearTargetEffect();

  const std::shared_ptr<pools::EffectAnimation>& targetEffect() const { return _targetEffect; }

 protected:
  // The process's copy: the carried clip's id is one of a few.
  const std::string* _targetName;
  std::shared_ptr<pools::EffectAnimation> _targetEffect;

 private:
  // Puts back what the bone showed before the carried clip.
  void releaseSlot();

  std::shared_ptr<lumen::display::DisplayObject> _slotDisplay;
  bool _inSlot = false;
  std::weak_ptr<tween::core::Animation> _drop;
};

}  // namespace vantrel::graphics::tweens
