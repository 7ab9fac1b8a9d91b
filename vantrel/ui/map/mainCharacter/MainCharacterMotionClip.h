#pragma once
#include <memory>
#include <string>

#include "display/display/Sprite.h"
#include "foundation/geom/Point.h"

namespace lumen::events {
class Event;
}
namespace rig::fast {
class FastArmature;
}
namespace tween {
class Tween;
}
namespace vantrel::graphics::wrapperAnimators {
class BezierAnimator;
}

namespace vantrel::ui::map::mainCharacter {

class MainCharactertSpeechBubble;

// The map character's figure: walks along a curve, faces the middle of the
// stage, plays idle animations and shows a speech bubble in a slot of its
// armature. The base draws a placeholder square; a title draws the figure.
class MainCharacterMotionClip : public ::lumen::display::Sprite {
 public:
  static constexpr float MINIMAL_MOVEMENT_DURATION = 1;
  static constexpr float DEFAULT_MOVEMENT_SPEED = 500;

  MainCharacterMotionClip();
  ~MainCharacterMotionClip() override;
  // Draws the figure (drawGraphics) once. Called after construction, so that
  // a subclass's drawing takes part; the layer calls it on the figure it gets.
  void init();

  void dispose() override;
  virtual float movementSpeed() const;
  virtual void drawGraphics();
  virtual void onResized() {}
  virtual bool playRandomIdle();
  virtual void pickProperOrientation();
  virtual void moveTo(const foundation::geom::Point& destination, float delay);
  virtual void onTweenStarting();
  virtual void onTweenFinished();
  virtual void onTweenStartingInner() {}
  virtual void onTweenFinishedInner() {}
  virtual void killTween();
  virtual rig::fast::FastArmature* getSpeechBubbleParentArmature() { return nullptr; }
  virtual std::string getSpeechBubbleSlotName() const { return "1"; }
  virtual std::string getRandomSpeechBubbleText();
  virtual int getBubbleStateLoopTimesByMessageText(const std::string& text) const;
  virtual void onBubbleClicked(::lumen::events::Event* event);
  virtual bool addSpeechBubble(const std::string& text);
  virtual std::shared_ptr<MainCharactertSpeechBubble> createAndPositionBubbleViewInstance(const std::string& text);
  virtual void removeSpeechBubble();

  bool walking() const { return _tweenMovementInProgress; }
  tween::Tween* walkTween() const { return _tween.get(); }
  MainCharactertSpeechBubble* speechBubble() const { return _speechBubble.get(); }

 protected:
  std::shared_ptr<tween::Tween> _tween;
  std::shared_ptr<graphics::wrapperAnimators::BezierAnimator> _path;
  bool _tweenMovementInProgress = false;
  std::shared_ptr<MainCharactertSpeechBubble> _speechBubble;

 private:
  bool _drawn = false;
};

}  // namespace vantrel::ui::map::mainCharacter
