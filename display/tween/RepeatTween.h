/*
 * Extends Tween with a repeat count, a pause between cycles and yoyo, overriding rendering and the
 * time and duration accessors, since the time within a cycle and the total time part company once
 * a tween repeats. Delayed calls are tweens too: the callback itself becomes the target, so they
 * sit in the lookup that Tween keeps for all targets. Cancelling one means building an equal key
 * from the same callback and killing the tweens found under it. The forms with arguments are
 * templates that bind the values and then share _delayed.
 */
#pragma once
#include <memory>
#include <vector>

#include "display/tween/RepeatTweenVars.h"
#include "display/tween/Tween.h"

namespace tween {

// The tween most callers make: repeats, pauses between repetitions and plays
// every other repetition backwards (yoyo). Its statics are the entry points
// for delayed calls, kills and queries by target, pausing or killing every
// animation and the global speed of the tween clock.
class RepeatTween : public Tween {
 public:
  static constexpr const char* version = "1.0.5";
  using AnimationList = std::vector<core::AnimationPtr>;

  // Construction does not register the tween: _attach does that through shared_from_this, which
  // needs a shared_ptr to own the object already.
  RepeatTween(Token t, TweenTarget target, float duration, core::AnimationVarsPtr vars);

  static std::shared_ptr<RepeatTween> to(TweenTarget target, float duration, core::AnimationVarsPtr vars);
  // Tween::_from sets runBackwards on the settings object passed in, so reusing that object for a
  // forward tween would run it backwards too.
  static std::shared_ptr<RepeatTween> from(TweenTarget target, float duration, TweenVarsPtr vars);
  static std::shared_ptr<RepeatTween> fromTo(TweenTarget target, float duration, TweenVarsPtr fromVars,
                                             TweenVarsPtr toVars);
  static std::shared_ptr<RepeatTween> set(TweenTarget target, TweenVarsPtr vars);
  // Make nothing.
  static std::vector<std::shared_ptr<RepeatTween>> staggerTo(const std::vector<TweenTarget>& targets, float duration,
                                                             core::AnimationVarsPtr vars, float stagger = 0,
                                                             core::TweenCallback onCompleteAll = nullptr);
  static std::vector<std::shared_ptr<RepeatTween>> staggerFrom(const std::vector<TweenTarget>& targets,
                                                               float duration, core::AnimationVarsPtr vars,
                                                               float stagger = 0,
                                                               core::TweenCallback onCompleteAll = nullptr);

  // A zero-length tween whose target is the callback and whose completion calls it.
  static std::shared_ptr<RepeatTween> delayedCall(float delay, core::TweenCallback callback);
  // The same with arguments captured now (moved in: they were copies already).
  template <class A>
  static std::shared_ptr<RepeatTween> delayedCall1(float delay, foundation::Callback<void(A)> callback, A a) {
    // The key is the caller's callback, not the closure built below: nobody else holds that
    // closure, so a kill could not find the call by it.
    TweenTarget key(callback);
    // The closure is not mutable, so the bound value stays in place when the call runs. A raw
    // pointer is bound as a pointer only, and its object must outlive the wait.
    return _delayed(delay, std::move(key), core::TweenCallback::lambda([callback, a = std::move(a)]() { callback(a); }));
  }
  // The types are deduced from the callback and from the values, and both must agree: a
  // Callback<void(float, int)> takes 3.0f and 4, but 3 and 4 do not compile.
  template <class A, class B>
  static std::shared_ptr<RepeatTween> delayedCall2(float delay, foundation::Callback<void(A, B)> callback, A a, B b) {
    TweenTarget key(callback);
    return _delayed(delay, std::move(key), core::TweenCallback::lambda([callback, a = std::move(a), b = std::move(b)]() { callback(a, b); }));
  }
  template <class A, class B, class C>
  static std::shared_ptr<RepeatTween> delayedCall3(float delay, foundation::Callback<void(A, B, C)> callback, A a,
                                                   B b, C c) {
    TweenTarget key(callback);
    return _delayed(delay, std::move(key),
                    core::TweenCallback::lambda([callback, a = std::move(a), b = std::move(b), c = std::move(c)]() { callback(a, b, c); }));
  }
  static void killDelayedCallsTo(core::TweenCallback callback);
  template <class A>
  static void killDelayedCallsTo1(const foundation::Callback<void(A)>& callback) {
    // Calls still in their delay are not active, so onlyActive must be false to reach them. The
    // key holds no arguments: calls of this callback with 1 and with 2 both go.
    Tween::killTweensOf(TweenTarget::borrowing(callback), false, nullptr);
  }
  template <class A, class B>
  static void killDelayedCallsTo2(const foundation::Callback<void(A, B)>& callback) {
    Tween::killTweensOf(TweenTarget::borrowing(callback), false, nullptr);
  }
  template <class A, class B, class C>
  static void killDelayedCallsTo3(const foundation::Callback<void(A, B, C)>& callback) {
    Tween::killTweensOf(TweenTarget::borrowing(callback), false, nullptr);
  }

  // Tween::_kill ignores vars and ends the whole tween, so naming one property there does not
  // spare the others.
  static void killTweensOf(const TweenTarget& target, bool onlyActive = false,
                           const core::AnimationVars* vars = nullptr);
  static TweenList getTweensOf(const TweenTarget& target, bool onlyActive = false);
  // Whether the target has an active tween (one still in its delay does not count).
  static bool isTweening(const TweenTarget& target);
  static AnimationList getAllTweens(bool includeTimelines = false);
  static AnimationList _getChildrenOf(core::SimpleTimeline* timeline, bool includeTimelines);
  static void killAll(bool complete = false, bool tweens = true, bool delayedCalls = true, bool timelines = true);
  static void pauseAll(bool tweens = true, bool delayedCalls = true, bool timelines = true);
  static void resumeAll(bool tweens = true, bool delayedCalls = true, bool timelines = true);
  static void _changePause(bool pause, bool tweens = true, bool delayedCalls = true, bool timelines = true);
  static float getGlobalTimeScale();
  // At least 0.0001; neither root's play head jumps.
  static float setGlobalTimeScale(float value);

  // The shared _renderRest judges the start by total time when repeating: with a previous cycle
  // time of 0 but a previous total of 2, onStart is not called again.
  void render(float time, bool suppressEvents, bool force) override;
  core::Animation& invalidate() override;
  float getDuration() override;
  float getTotalDuration() override;
  core::Animation& setTotalDuration(float value) override;
  core::Animation& setTime(float value, bool suppressEvents = false) override;
  core::Animation& setProgress(float value, bool suppressEvents = false) override;
  float getTotalProgress() override;
  core::Animation& setTotalProgress(float value, bool suppressEvents = false) override;
  virtual RepeatTween& updateTo(core::AnimationVarsPtr vars, bool resetDuration = false);
  virtual int getRepeat();
  virtual RepeatTween& setRepeat(int value);
  virtual float getRepeatDelay();
  virtual RepeatTween& setRepeatDelay(float value);
  virtual bool getYoyo();
  virtual RepeatTween& setYoyo(bool value);

  // The whole cycles in a total time (the end of a cycle belongs to it).
  static int _wholeCycles(float totalTime, float cycleDuration);

  bool _hasUpdateListener = false;
  int _repeat = 0;
  // RepeatTweenVars itself reports a delay of 0, so with those settings a pause has to be set on
  // the tween.
  float _repeatDelay = 0;
  int _cycle = 0;
  bool _yoyo = false;

 private:
  // Key and call are separate so that the tween is found by one and runs the other.
  static std::shared_ptr<RepeatTween> _delayed(float delay, TweenTarget key, core::TweenCallback call);
};

using RepeatTweenPtr = std::shared_ptr<RepeatTween>;

}  // namespace tween
