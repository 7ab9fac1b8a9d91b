#pragma once
#include <cmath>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "display/tween/TweenTarget.h"
#include "display/tween/TweenVars.h"
#include "display/tween/core/Animation.h"
#include "display/tween/core/PropTween.h"
#include "display/tween/easing/Ease.h"
#include "foundation/memory/Recycler.h"

namespace tween {

class RepeatTween;

// Moves named float properties of one target from their current values to
// end values over a duration, shaped by an ease. Tweens start at the next
// step of the tween clock; there is no overwriting between tweens of one
// property (the newer one is written last while both run).
class Tween : public core::Animation {
 public:
  static constexpr const char* version = "1.0.5";
  static constexpr const char* defaultOverwrite = "auto";
  // The curve of Power1.easeOut.
  static const easing::Ease* const defaultEase;

  // Recycled room, as the lookup's entries come and go with their targets.
  using TweenList = std::vector<std::shared_ptr<Tween>, foundation::memory::RecyclingAllocator<std::shared_ptr<Tween>>>;
  // Entries come and go with their targets' tweens (the garbage pass drops
  // the empty ones): their nodes take recycled blocks.
  using Lookup = std::unordered_map<TweenTarget, TweenList, TweenTarget::Hash, std::equal_to<TweenTarget>,
                                    foundation::memory::RecyclingAllocator<std::pair<const TweenTarget, TweenList>>>;

  // A null target throws "Cannot tween a null object. Duration: …".
  Tween(Token t, TweenTarget target, float duration, core::AnimationVarsPtr vars);
  ~Tween() override;

  static std::shared_ptr<Tween> to(TweenTarget target, float duration, core::AnimationVarsPtr vars);
  // Runs from the given values to the values the target has when the tween initialises.
  static std::shared_ptr<Tween> from(TweenTarget target, float duration, TweenVarsPtr vars);
  // The values of fromVars are not applied.
  static std::shared_ptr<Tween> fromTo(TweenTarget target, float duration, TweenVarsPtr fromVars, TweenVarsPtr toVars);
  static std::shared_ptr<Tween> set(TweenTarget target, TweenVarsPtr vars);
  static std::shared_ptr<RepeatTween> delayedCall(float delay, core::TweenCallback callback);
  // The target's live tweens, in order of registration.
  static TweenList getTweensOf(const TweenTarget& target, bool onlyActive = false);
  static void killTweensOf(const TweenTarget& target, bool onlyActive = false, const core::AnimationVars* vars = nullptr);
  static void killDelayedCallsTo(core::TweenCallback callback);
  // The target's list in the lookup (created when missing), with the tween appended.
  static TweenList& _register(const TweenTarget& target, const std::shared_ptr<Tween>& tween, bool scrub = false);
  // Root frames between two passes of _dumpGarbage; the tween clock's idle
  // steps stop short of them.
  static constexpr int GARBAGE_PERIOD = 60;
  // Every GARBAGE_PERIOD-th root frame: drops killed tweens and empty
  // targets from the lookup.
  static void _dumpGarbage();
  // Whether the root frame is one of those. The frame count is a whole
  // float, so this is fmod(frame, period) == 0 without the library call
  // each display frame.
  static bool _collectsGarbageAt(float frame) {
    if (!(frame >= 0 && frame < 16777216.0f)) return std::fmod(frame, static_cast<float>(GARBAGE_PERIOD)) == 0;
    const auto whole = static_cast<std::uint32_t>(frame);
    return static_cast<float>(whole) == frame && whole % GARBAGE_PERIOD == 0;
  }
  static void destroy();
  static Lookup& _tweenLookup();

  void render(float time, bool suppressEvents, bool force) override;
  core::Animation& invalidate() override;
  bool _enabled(bool enabled, bool ignoreTimeline) override;
  bool _kill(const core::AnimationVars* vars, const TweenTarget* target) override;
  virtual void _init();
  virtual bool _initProps(foundation::Object* target);

  TweenTarget target;
  float ratio = 0;
  std::unique_ptr<core::PropTween> _firstPT;
  core::EaseRef _ease;
  int _easeType = 0;
  int _easePower = 0;
  // The curve of that type and power, taken when the tween initialises;
  // null for an ease without a type (its getRatio is the curve).
  easing::Ease::Func _typeRatio = nullptr;
  std::shared_ptr<Tween> _startAt;

 protected:
  void _attach() override;
  // The factories of this class and of its repeating kind: T is the class made.
  template <class T>
  static std::shared_ptr<T> _to(TweenTarget target, float duration, core::AnimationVarsPtr vars) {
    return make<T>(std::move(target), duration, std::move(vars));
  }
  template <class T>
  static std::shared_ptr<T> _from(TweenTarget target, float duration, TweenVarsPtr vars) {
    if (vars) vars->runBackwards = true;
    return make<T>(std::move(target), duration, std::move(vars));
  }
  template <class T>
  static std::shared_ptr<T> _fromTo(TweenTarget target, float duration, TweenVarsPtr fromVars, TweenVarsPtr toVars) {
    if (toVars) toVars->immediateRender = fromVars && fromVars->immediateRender && toVars->immediateRender;
    return make<T>(std::move(target), duration, std::move(toVars));
  }
  template <class T>
  static std::shared_ptr<T> _set(TweenTarget target, TweenVarsPtr vars) {
    if (!vars) vars = std::make_shared<TweenVars>();
    return make<T>(std::move(target), 0, std::move(vars));
  }
  // The eased ratio at a position of the cycle.
  float _ratioAt(float p) const {
    return _typeRatio != nullptr ? _typeRatio(p) : _ease->getRatio(p);
  }
  // Every render but the commonest (see render).
  __attribute__((noinline)) void _renderLong(float time, bool suppressEvents, bool force);
  // The test build's long render in place of a render in mid play.
  void checkMidPlay(float time, bool suppressEvents, bool force);
  // Sets each bound property at the ratio, in list order; nothing once the
  // target is gone.
  void _setProps() {
    if (!_firstPT || !target.object()) return;
    for (core::PropTween* pt = _firstPT.get(); pt; pt = pt->_next.get()) pt->updateProp(ratio);
  }
  // Steps shared with the repeating tween, from the initialisation on.
  void _renderRest(float time, bool suppressEvents, bool force, float prevTime, float prevTotalTime, bool isComplete,
                   const char* callback, float marker, bool repeating);
  // Calls the settings' callback of that name, keeping this tween alive meanwhile.
  void _callback(const char* name, std::shared_ptr<foundation::Object>& self);
};

using TweenPtr = std::shared_ptr<Tween>;

}  // namespace tween
