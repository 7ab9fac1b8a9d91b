#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "display/animation/IAnimatable.h"
#include "display/display/Sprite.h"
#include "foundation/Value.h"

namespace lumen::animation {
class Juggler;
}
namespace rig::factory {
class BaseFactory;
}
namespace rig::fast {
class FastArmature;
class FastSlot;
}  // namespace rig::fast

namespace vantrel::loader {

// A skeletal animation as a display object: one armature of a library's
// factory as the only child, advanced by the display clock while it plays.
// Adds what screens need on top: play by name with a completion callback
// that runs once, intro-then-loop, containers that move with a bone, child
// armatures and the timing of the last animation.
class RigAnimationClip : public lumen::display::Sprite, public lumen::animation::IAnimatable {
 public:
  static constexpr const char* ANIMATION_INTRO_POSTFIX = "_start";
  // The controller's "the animation's own play count".
  static constexpr int OWN_PLAY_TIMES = -99999;
  using CompleteCallback = std::function<void()>;

  RigAnimationClip();
  ~RigAnimationClip() override;

  void dispose() override;
  void advanceTime(float seconds) override;

  // Builds the armature named skeletonName (only the listed animations when
  // animationsList is given; a mesh armature when isMesh). False when the
  // factory gives none. The additional arguments are for subclasses.
  virtual bool initialize(std::shared_ptr<rig::factory::BaseFactory> factory, const std::string& skeletonName,
                          const foundation::Value& additionalArguments = foundation::Value(),
                          const std::vector<std::string>* animationsList = nullptr, bool isMesh = false);
  virtual std::string getCurrentState() const;
  virtual void gotoAndPlayFade(const std::string& name, float fadeInTime, float duration, int playTimes = OWN_PLAY_TIMES,
                               CompleteCallback onComplete = nullptr);
  virtual void gotoAndPlay(const std::string& name, int playTimes = OWN_PLAY_TIMES, CompleteCallback onComplete = nullptr);
  virtual void playIntroAndLoop();
  virtual void destroy();
  virtual void setClickable(bool value);
  // A container that moves with the bone; none when the armature lacks it.
  virtual lumen::display::DisplayObjectContainer* getBoneSlot(const std::string& boneName);
  // The armature shown by the bone's first slot; throws when there is none.
  virtual rig::fast::FastArmature* getChildArmature(const std::string& boneName) const;

  rig::fast::FastArmature* armature() const { return _armature.get(); }
  // Seconds, of the animation state started last; 0 without one.
  virtual float totalTime() const;
  virtual float currentTime() const;
  virtual int behaviorsCount() const;
  virtual std::string animationName() const;
  virtual void animationName(const std::string& value) { _animationName = value; _hasAnimationName = true; }
  const std::string& lastAnimationPlayed() const { return _lastAnimationPlayed; }
  bool isInJuggler() const { return _isInJuggler; }

 protected:
  virtual void _onIntroCompleted();

 private:
  std::string _animationName;
  bool _hasAnimationName = false;
  bool _isInJuggler = false;
  lumen::animation::Juggler* _juggler = nullptr;
  std::shared_ptr<rig::fast::FastArmature> _armature;
  CompleteCallback _onCompleteCallback;
  std::string _lastAnimationPlayed;
  std::shared_ptr<rig::factory::BaseFactory> _factory;
  // Containers made on bones without a slot: no timeline moves such a bone,
  // so each sits where the playing animation puts its bone.
  struct BonePlace {
    std::string bone;
    std::weak_ptr<lumen::display::DisplayObjectContainer> container;
  };
  std::vector<BonePlace> _bonePlaces;
  void placeOnBones();
};

}  // namespace vantrel::loader
