#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "display/tween/TweenTarget.h"
#include "display/tween/core/AnimationVars.h"
#include "foundation/Object.h"
#include "foundation/events/Event.h"
#include "foundation/memory/Recycler.h"

namespace tween::core {

class SimpleTimeline;
class LumenRootUpdater;

// Counts the changes of every animation's WaitFields and of the child lists.
extern std::uint64_t waitChanges;

class Animation;
// A WaitField of the animation changed: its wake time is taken again and
// the look its list keeps is told (SimpleTimeline::_lookKept).
void waitFieldChanged(Animation& owner);

// A field that decides whether a child of a timeline renders in a step (see
// SimpleTimeline::render): its changes count in waitChanges and are told to
// its animation, so that the tween clock's look at the roots' waiting
// children is walked again only after one of them may have changed. The
// value is stored as given (a zero's sign included).
template <class T>
class WaitField {
 public:
  WaitField(Animation* owner, T value) : _owner(owner), _value(value) {}
  WaitField(const WaitField&) = delete;
  WaitField& operator=(const WaitField& other) { return *this = other._value; }
  WaitField& operator=(T value) {
    const bool changed = !(value == _value);
    _value = value;
    if (changed) {
      ++waitChanges;
      waitFieldChanged(*_owner);
    }
    return *this;
  }
  WaitField& operator+=(T delta) { return *this = _value + delta; }
  operator T() const { return _value; }

 private:
  Animation* _owner;
  T _value;
};

// Base of every tween and timeline: the timing model. Each animation is a
// node of a tree of timelines; its local play head follows its parent's play
// head, start time and time scale. Made only through the factories of the
// subclasses (`Tween::to`, `TweenTimeline::create` ...), which attach it to a
// root timeline.
//
// Ownership: a timeline's child list keeps its children alive; a child that
// leaves a list is kept until the end of the current tween clock step, so
// that a walk over the list never meets a freed node. Parents are reached
// through a weak reference.
class Animation : public foundation::Object {
 protected:
  // Lets only the factories build animations.
  struct Token {
   private:
    Token() = default;
    friend class Animation;
  };
  static Token token() { return Token(); }

 public:
  static constexpr const char* version = "1.0.1";
  static constexpr float _tinyNum = 1e-10f;

  Animation(Token, float duration, AnimationVarsPtr vars);
  ~Animation() override;
  Animation(const Animation&) = delete;
  Animation& operator=(const Animation&) = delete;

  // Builds an animation and attaches it to its root timeline.
  template <class T, class... A>
  static std::shared_ptr<T> make(A&&... args) {
    // Recycled blocks: the effects make and drop tweens in every move.
    auto p = foundation::memory::makeRecycled<T>(Token(), std::forward<A>(args)...);
    static_cast<Animation*>(p.get())->_attach();
    return p;
  }

  virtual Animation& play(std::optional<float> from = std::nullopt, bool suppressEvents = true);
  virtual Animation& pause(std::optional<float> atTime = std::nullopt, bool suppressEvents = true);
  virtual Animation& resume(std::optional<float> from = std::nullopt, bool suppressEvents = true);
  virtual Animation& seek(float time, bool suppressEvents = true);
  virtual Animation& restart(bool includeDelay = false, bool suppressEvents = true);
  virtual Animation& restart2();
  virtual Animation& reverse(std::optional<float> from = std::nullopt, bool suppressEvents = true);
  virtual void render(float time, bool suppressEvents, bool force);
  virtual Animation& invalidate();
  virtual bool isActive();
  virtual bool _enabled(bool enabled, bool ignoreTimeline);
  virtual bool _kill(const AnimationVars* vars, const TweenTarget* target);
  virtual Animation& kill(const AnimationVars* vars = nullptr, const TweenTarget* target = nullptr);
  virtual Animation& _uncache(bool includeSelf);
  virtual Animation& eventCallback(const std::string& type, TweenCallback callback);
  virtual float getDelay();
  virtual Animation& setDelay(float value);
  virtual float getDuration();
  virtual Animation& setDuration(float value);
  virtual float getTotalDuration();
  virtual Animation& setTotalDuration(float value);
  virtual float getTime();
  virtual Animation& setTime(float value, bool suppressEvents = false);
  virtual float getTotalTime();
  virtual Animation& setTotalTime(float time, bool suppressEvents = false, bool uncapped = false);
  virtual float getProgress();
  virtual Animation& setProgress(float value, bool suppressEvents = false);
  virtual float getTotalProgress();
  virtual Animation& setTotalProgress(float value, bool suppressEvents = false);
  virtual float getStartTime();
  virtual Animation& setStartTime(float value);
  virtual float getTimeScale();
  virtual Animation& setTimeScale(float value);
  virtual bool getReversed();
  virtual Animation& setReversed(bool value);
  virtual bool getPaused();
  virtual Animation& setPaused(bool value);

  // Seconds of the tween clock since the engine started.
  static float getTimer() { return _totalRootTime; }
  // One step of the tween clock: renders the root of time, then the root of
  // frames, then the lookup's garbage pass.
  static void _updateRoot();
  // How many of the next steps, up to `most`, would only take the time
  // (see _updateRoot)...
  static int _idleSteps(int most);
  // The same, each step taking `time`, also while the roots have children
  // that all wait for their start (none renders in those steps); then at
  // most WAITING_STEPS at a time.
  static int _idleSteps(int most, float time);
  static constexpr int WAITING_STEPS = 16;
  // ...and `count` of them, each taking `time`.
  static void _passIdleSteps(float time, int count);
  // Resets the engine: the next animation builds fresh roots.
  static void destroy();

  // The parent, or null (none, or no longer alive).
  SimpleTimeline* parent() const { return _timelineWeak.expired() ? nullptr : _timeline; }

  // Engine state, read and written by the timelines and tweens.
  TweenCallback _onUpdate;
  float _delay = 0;
  float _rawPrevTime = -1;
  WaitField<bool> _active{this, false};
  bool _gc = false;
  bool _initted = false;
  WaitField<float> _startTime{this, 0.0f};
  float _time = 0;
  float _totalTime = 0;
  float _duration = 0;
  float _totalDuration = 0;
  float _pauseTime = 0;
  float _timeScale = 1;
  bool _reversed = false;
  SimpleTimeline* _timeline = nullptr;
  std::weak_ptr<foundation::Object> _timelineWeak;
  bool _dirty = false;
  WaitField<bool> _paused{this, false};
  // The parent time from which this child renders while not active: its
  // start, or NaN while paused (no time reaches it). Kept by the WaitFields.
  float _wake = 0.0f;
  Animation* _next = nullptr;
  Animation* _prev = nullptr;
  AnimationVarsPtr vars;
  SimpleTimeline* timeline = nullptr;
  foundation::ObjectPtr data;
  // Kept while in a child list.
  std::shared_ptr<Animation> _listHold;

  static std::shared_ptr<SimpleTimeline> _rootTimeline;
  static std::shared_ptr<SimpleTimeline> _rootFramesTimeline;
  static float _rootFrame;
  static float _totalRootTime;
  static std::shared_ptr<foundation::events::Event> _tickEvent;

  // Keeps an animation that left a child list alive until the step ends.
  static void _keepUntilStepEnds(std::shared_ptr<Animation> animation);
  // Frees what left the child lists (outside any render).
  static void _releaseKept();
  // Whether a clock step is rendering the roots (the only walks of the
  // roots' lists that call out). Asked by every timeline render in mid
  // play: inline.
  static bool _stepping() { return _stepDepth != 0; }
  // The clock steps under way (one, or more where a callback steps).
  static inline int _stepDepth = 0;

 protected:
  // Joins the root timeline (building the roots with the first animation).
  virtual void _attach();

 public:
  // Sets the parent links (the timelines place their children).
  void _setParent(SimpleTimeline* parent);
};

using AnimationPtr = std::shared_ptr<Animation>;

}  // namespace tween::core
