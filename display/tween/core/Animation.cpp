#include "display/tween/core/Animation.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "display/animation/Juggler.h"
#include "display/tween/Tween.h"
#include "display/tween/core/LumenRootUpdater.h"
#include "display/tween/core/SimpleTimeline.h"

namespace tween::core {

std::uint64_t waitChanges = 0;

std::shared_ptr<SimpleTimeline> Animation::_rootTimeline;
std::shared_ptr<SimpleTimeline> Animation::_rootFramesTimeline;
float Animation::_rootFrame = -1;
float Animation::_totalRootTime = 0;
std::shared_ptr<foundation::events::Event> Animation::_tickEvent;

namespace {

// Animations that left a child list during the current step, and the list
// the release swaps them into. Both take their room together, with the
// first animation kept: the first release, which may come in the middle of
// play, finds the second list ready.
struct KeptLists {
  std::vector<AnimationPtr> list;
  std::vector<AnimationPtr> batch;
  KeptLists() {
    list.reserve(256);  // room for a busy step, so warm steps never grow it
    batch.reserve(256);
  }
};

KeptLists& keptLists() {
  static KeptLists lists;
  return lists;
}

std::vector<AnimationPtr>& kept() { return keptLists().list; }

// kept() holds something: set with each animation kept, cleared once the
// list is released.
bool keptSome = false;

struct RootUpdaterSlot {
  std::vector<std::unique_ptr<LumenRootUpdater>> all;  // an old juggler may still list one
  LumenRootUpdater* current = nullptr;
  lumen::animation::Juggler* juggler = nullptr;
};

RootUpdaterSlot& updaters() {
  static RootUpdaterSlot slot;
  return slot;
}

}  // namespace

Animation::Animation(Token, float duration, AnimationVarsPtr v) : vars(v ? std::move(v) : foundation::memory::makeRecycled<AnimationVars>()) {
  _delay = vars->_delay;
  _duration = _totalDuration = duration;
  _reversed = vars->reversed;
}

Animation::~Animation() = default;

void Animation::_keepUntilStepEnds(AnimationPtr animation) {
  if (!animation) return;
  kept().push_back(std::move(animation));
  keptSome = true;
}

void Animation::_releaseKept() {
  // Most steps keep nothing.
  if (kept().empty()) return;
  // Freeing a timeline unlinks (and so keeps) its children: loop until empty.
  // Both lists keep their capacity, so a warm step allocates nothing.
  auto& list = kept();
  auto& batch = keptLists().batch;
  while (!list.empty()) {
    batch.swap(list);
    batch.clear();
  }
  keptSome = false;
}

void Animation::_attach() {
  if (!_rootTimeline) {
    if (_rootFrame != -1) return;  // a root timeline itself
    _rootFrame = 0;
    _rootFramesTimeline = make<SimpleTimeline>();
    _rootTimeline = make<SimpleTimeline>();
    _rootTimeline->_startTime = _totalRootTime;
    _rootFramesTimeline->_startTime = 0;
    _rootTimeline->_active = _rootFramesTimeline->_active = true;
    if (!_tickEvent) _tickEvent = std::make_shared<foundation::events::Event>("tick");
    auto& slot = updaters();
    slot.all.push_back(std::make_unique<LumenRootUpdater>(LumenRootUpdater::currentGeneration));
    slot.current = slot.all.back().get();
    slot.juggler = lumen::animation::Juggler::current();
    if (slot.juggler) slot.juggler->add(slot.current);
  }
  SimpleTimeline* tl = vars->useFrames ? _rootFramesTimeline.get() : _rootTimeline.get();
  tl->add(std::static_pointer_cast<Animation>(shared_from_this()), tl->_time);
  if (vars->paused) setPaused(true);
}

void Animation::_setParent(SimpleTimeline* p) {
  // Joining the same live parent again (an owned call started anew): the
  // weak link already names it.
  if (p != nullptr && _timeline == p && !_timelineWeak.expired()) return;
  _timeline = p;
  _timelineWeak = p ? p->weak_from_this() : std::weak_ptr<foundation::Object>();
}

namespace {

// Most display frames nothing waits on either root and nothing is kept:
// the roots only take the time, as rendering their empty lists would. The
// lookup's garbage pass keeps its frames.
inline bool idleRoots(const SimpleTimeline* root, const SimpleTimeline* frames) {
  return Animation::_stepDepth == 0 && root != nullptr && root->_first == nullptr && frames != nullptr &&
         frames->_first == nullptr && !keptSome;
}

// The open run between two garbage frames (whole multiples of the period
// below 2^24, so exact) that a frame last asked about fell in: any frame
// count inside it is neither a garbage frame nor -1, which a display frame
// then tells with two compares instead of the frame's remainder.
float quietAfter = 0;
float quietBefore = 0;

inline bool inQuietRun(float frame) { return frame > quietAfter && frame < quietBefore; }

// Whether the lookup's garbage pass skips `frame`: the long way, and the
// run it lies in taken for the frames after it.
__attribute__((noinline)) bool skipsGarbageSlow(float frame) {
  if (frame >= 0 && frame < 16777216.0f) {
    constexpr auto period = static_cast<std::uint32_t>(Tween::GARBAGE_PERIOD);
    quietAfter = static_cast<float>(static_cast<std::uint32_t>(frame) / period * period);
    quietBefore = quietAfter + static_cast<float>(period);
  }
  return !Tween::_collectsGarbageAt(frame);
}

// Whether `frame` lies in the quiet run, which tells it is no garbage frame.
inline bool quietFrame(float frame) {
  if (!inQuietRun(frame)) return false;
#ifdef M3_IDLE_FRAME_CHECK
  // The test build also takes the remainder and stops on a difference, and
  // stops where a quiet run outlived the roots.
  if (!Animation::_rootTimeline || !Animation::_rootFramesTimeline) {
    std::fprintf(stderr, "tween: frame %g lies in a quiet run with no roots\n", static_cast<double>(frame));
    std::abort();
  }
  if (Tween::_collectsGarbageAt(frame)) {
    std::fprintf(stderr, "tween: frame %g, taken as between garbage frames %g and %g, is one\n",
                 static_cast<double>(frame), static_cast<double>(quietAfter), static_cast<double>(quietBefore));
    std::abort();
  }
#endif
  return true;
}

inline bool skipsGarbage(float frame) { return quietFrame(frame) || skipsGarbageSlow(frame); }

inline bool idleFrame(float next) { return next != -1 && skipsGarbage(next); }

// The roots' times after such steps: each step writes them afresh.
inline void rootsTake(SimpleTimeline* root, SimpleTimeline* frames, float rootTime, float framesTime) {
  root->_rawPrevTime = root->_time = root->_totalTime = rootTime;
  frames->_rawPrevTime = frames->_time = frames->_totalTime = framesTime;
}
inline void rootsTake(SimpleTimeline* root, SimpleTimeline* frames) {
  rootsTake(root, frames, (Animation::_totalRootTime - root->_startTime) * root->_timeScale,
            (Animation::_rootFrame - frames->_startTime) * frames->_timeScale);
}

}  // namespace

namespace {

// stepsBeforeGarbage frame by frame, for a frame count that is no small
// whole number: out of line, as it is rare.
__attribute__((noinline)) int stepsWalked(float frame, int most) {
  int steps = 0;
  for (float next = frame; steps < most && idleFrame(next + 1); next += 1) ++steps;
  return steps;
}

// The steps, up to `most`, before the lookup's next garbage frame.
inline int stepsBeforeGarbage(int most) {
  // A whole frame count well inside a float's exact integers: the steps
  // before the next garbage frame.
  const float frame = Animation::_rootFrame;
  if (frame >= 0 && frame < 8388608.0f && static_cast<float>(static_cast<int>(frame)) == frame) {
    constexpr int period = Tween::GARBAGE_PERIOD;
    const int whole = static_cast<int>(frame);
    // The next garbage frame is the end of the run the frame lies in (or
    // begins), else the next multiple of the period.
    const int before = (frame >= quietAfter && frame < quietBefore ? static_cast<int>(quietBefore)
                                                                     : (whole / period + 1) * period) -
                       whole - 1;
    const int steps = before < most ? before : most;
#ifdef M3_IDLE_FRAME_CHECK
    int walked = 0;
    for (float next = frame; walked < most && idleFrame(next + 1); next += 1) ++walked;
    if (walked != steps) {
      std::fprintf(stderr, "tween: %d idle steps counted from frame %g, %d walked\n", steps,
                   static_cast<double>(frame), walked);
      std::abort();
    }
#endif
    return steps;
  }
  return stepsWalked(frame, most);
}

#ifdef M3_TWEEN_WAIT_CHECK
// The walk from the fields themselves: whether no child of the list renders
// before its start (none is active), and the earliest start of those that
// are not paused (a paused one that is not active never renders).
bool walkWaiting(const SimpleTimeline& list, float& due) {
  due = std::numeric_limits<float>::infinity();
  for (const Animation* child = list._first; child != nullptr; child = child->_next) {
    if (child->_active) return false;
    if (!child->_paused && child->_startTime < due) due = child->_startTime;
  }
  return true;
}

// A kept look must be as safe as a walk's: no child active, none due before
// the kept time.
void checkLook(const SimpleTimeline& list, const char* where) {
  float walked = 0;
  const bool waiting = walkWaiting(list, walked);
  if (!waiting || walked < list._lookDue) {
    std::fprintf(stderr, "tween: the kept look (%s, due %g) is not as safe as the walk's (%d, due %g)\n", where,
                 static_cast<double>(list._lookDue), waiting ? 1 : 0, static_cast<double>(walked));
    std::abort();
  }
}
#endif

// A look at a root's list that found a child active, good while no
// WaitField and no child list changed since (a waiting look is the list's
// own, SimpleTimeline::_lookKept).
struct WaitingKnown {
  std::uint64_t at = ~std::uint64_t{0};
  const SimpleTimeline* list = nullptr;
};
WaitingKnown rootKnown;
WaitingKnown framesKnown;

bool waitingChildren(SimpleTimeline& list, float& due, WaitingKnown& known) {
  if (list._lookKept) {
#ifdef M3_TWEEN_WAIT_CHECK
    // The test build walks all the same and stops where the look is unsafe.
    checkLook(list, "asked");
#endif
    due = list._lookDue;
    return true;
  }
  if (known.at == waitChanges && known.list == &list) {
#ifdef M3_TWEEN_WAIT_CHECK
    float walked = 0;
    if (walkWaiting(list, walked)) {
      std::fprintf(stderr, "tween: a kept look found a child active, the walk none\n");
      std::abort();
    }
#endif
    return false;
  }
  if (list.lookAtWaiting(due)) return true;
  known.at = waitChanges;
  known.list = &list;
  return false;
}

// Whether none of `steps` steps of `time` from `total` (summed in floats as
// the steps sum them) brings the root's time, (sum - start) * scale, to
// `due`. Told from an upper bound of the last sum (the sums only grow), with
// a margin well above the rounding of the float sums; false where unsure.
inline bool dueBeyond(float total, float time, int steps, float start, float scale, float due) {
  if (!(time >= 0) || !(total >= 0) || !(scale > 0) || !(due < std::numeric_limits<float>::infinity())) {
    // An infinite due time is never reached; anything else unusual is
    // counted step by step.
    return due == std::numeric_limits<float>::infinity() && time >= 0 && total >= 0 && scale > 0;
  }
  const double sum = static_cast<double>(total) + static_cast<double>(steps) * static_cast<double>(time);
  const double from = static_cast<double>(start);
  const double high = (sum * (1 + 1e-5) - from + std::fabs(from) * 1e-6) * static_cast<double>(scale);
  return high + std::fabs(high) * 1e-6 + 1e-30 < static_cast<double>(due);
}

#ifdef M3_TWEEN_WAIT_CHECK
// Steps passed while the roots had children, to be played the long way.
bool passingWaiting = false;
#endif

}  // namespace

int Animation::_idleSteps(int most) {
  if (most <= 0 || !idleRoots(_rootTimeline.get(), _rootFramesTimeline.get())) return 0;
  return stepsBeforeGarbage(most);
}

namespace {

// The steps of `time`, up to `bound`, before the first waiting child of
// either root is due (`rootDue`, `framesDue`): the root times summed as the
// steps would sum them.
inline int stepsBeforeDue(const SimpleTimeline& root, const SimpleTimeline& frames, float rootDue, float framesDue,
                          int bound, float time) {
  int steps = 0;
  if (dueBeyond(Animation::_totalRootTime, time, bound, root._startTime, root._timeScale, rootDue)) {
    // Most asks: the due time lies well past the bound's steps.
    steps = bound;
#ifdef M3_TWEEN_WAIT_CHECK
    float total = Animation::_totalRootTime;
    for (int s = 0; s < bound; ++s) {
      total += time;
      if ((total - root._startTime) * root._timeScale >= rootDue) {
        std::fprintf(stderr, "tween: the due time %g, taken as past %d steps, comes at step %d\n",
                     static_cast<double>(rootDue), bound, s);
        std::abort();
      }
    }
#endif
  } else {
    float total = Animation::_totalRootTime;
    for (; steps < bound; ++steps) {
      total += time;
      if ((total - root._startTime) * root._timeScale >= rootDue) break;
    }
  }
  if (framesDue != std::numeric_limits<float>::infinity()) {
    float frame = Animation::_rootFrame;
    for (int s = 0; s < steps; ++s) {
      frame += 1;
      if ((frame - frames._startTime) * frames._timeScale >= framesDue) {
        steps = s;
        break;
      }
    }
  }
#ifdef M3_TWEEN_WAIT_CHECK
  passingWaiting = steps > 0;
#endif
  return steps;
}

// Every ask the short path of _idleSteps leaves.
[[gnu::noinline]] int idleStepsLong(int most, float time) {
  if (most <= 0) return 0;
  SimpleTimeline* const root = Animation::_rootTimeline.get();
  SimpleTimeline* const frames = Animation::_rootFramesTimeline.get();
  if (idleRoots(root, frames)) return stepsBeforeGarbage(most);
  if (Animation::_stepDepth != 0 || keptSome || root == nullptr || frames == nullptr) return 0;
  // Children that all wait for a start still ahead (delayed calls, a hint
  // timer): a step renders the roots without rendering any of them, so it
  // only takes the time until the first of them is due.
  float rootDue = 0;
  float framesDue = 0;
  if (!waitingChildren(*root, rootDue, rootKnown) || !waitingChildren(*frames, framesDue, framesKnown)) return 0;
  // A few steps at a time: the caller's other members mostly pass fewer,
  // and it asks again after those it passed.
  const int bound = stepsBeforeGarbage(most < Animation::WAITING_STEPS ? most : Animation::WAITING_STEPS);
  return stepsBeforeDue(*root, *frames, rootDue, framesDue, bound, time);
}

}  // namespace

int Animation::_idleSteps(int most, float time) {
#ifdef M3_TWEEN_WAIT_CHECK
  passingWaiting = false;
#endif
  // Most asks in a busy move: the root of time has children, both roots keep
  // their looks at waiting children, and the frame count is a whole number
  // in the quiet run (so the roots exist), whose end bounds the steps. The
  // long path takes the same answer with its tests in full.
  if (const float frame = _rootFrame; frame >= quietAfter && frame < quietBefore && most > 0 &&
                                      Animation::_stepDepth == 0 && !keptSome) {
    const SimpleTimeline* const root = _rootTimeline.get();
    const SimpleTimeline* const frames = _rootFramesTimeline.get();
    if (root->_first != nullptr && root->_lookKept && frames->_lookKept && frame < 8388608.0f &&
        static_cast<float>(static_cast<int>(frame)) == frame) {
#ifdef M3_TWEEN_WAIT_CHECK
      checkLook(*root, "asked");
      checkLook(*frames, "asked");
#endif
      const int most16 = most < WAITING_STEPS ? most : WAITING_STEPS;
      const int before = static_cast<int>(quietBefore) - static_cast<int>(frame) - 1;
      const int bound = before < most16 ? before : most16;
#ifdef M3_IDLE_FRAME_CHECK
      if (bound != stepsBeforeGarbage(most16)) {
        std::fprintf(stderr, "tween: %d steps taken before the garbage frame from frame %g, %d counted\n", bound,
                     static_cast<double>(frame), stepsBeforeGarbage(most16));
        std::abort();
      }
#endif
      return stepsBeforeDue(*root, *frames, root->_lookDue, frames->_lookDue, bound, time);
    }
  }
  return idleStepsLong(most, time);
}

void Animation::_passIdleSteps(float time, int count) {
  if (count <= 0) return;
#ifdef M3_TWEEN_WAIT_CHECK
  if (passingWaiting) {
    // The test build plays such steps the usual way and stops if one
    // rendered a child.
    passingWaiting = false;
    const std::uint64_t before = SimpleTimeline::childRenders;
    for (int i = 0; i < count; ++i) {
      _totalRootTime += time;
      _updateRoot();
    }
    if (SimpleTimeline::childRenders != before) {
      std::fprintf(stderr, "tween: a step passed as waiting rendered a child (frame %g)\n",
                   static_cast<double>(_rootFrame));
      std::abort();
    }
    return;
  }
#endif
  for (int i = 0; i < count; ++i) {
    _totalRootTime += time;
    _rootFrame += 1;
  }
  rootsTake(_rootTimeline.get(), _rootFramesTimeline.get());
}

namespace {

// Whether the root's kept look (its children all waiting, none due by
// `time`) says a render of it at `time` would render no child.
inline bool renderIsNothing(const SimpleTimeline& root, float time) { return root._lookKept && time < root._lookDue; }

// Renders a root at `time`, or only sets its times where its kept look says
// no child would render; the render keeps the root's look where it can.
void renderRoot(const std::shared_ptr<SimpleTimeline>& root, float time) {
  // A root with no child (the root of frames, on most busy steps) takes only
  // its times, as its render would: no callback can run, so it needs no hold.
  if (root->_first == nullptr) {
    root->_rawPrevTime = root->_time = root->_totalTime = time;
    return;
  }
  if (renderIsNothing(*root, time)) {
#ifdef M3_TWEEN_STEP_CHECK
    // The test build renders all the same and stops if a child rendered.
    const std::uint64_t before = SimpleTimeline::childRenders;
    std::shared_ptr<SimpleTimeline> hold = root;
    hold->render(time, false, false);
    if (SimpleTimeline::childRenders != before) {
      std::fprintf(stderr, "tween: a root step taken as rendering nothing rendered a child (frame %g)\n",
                   static_cast<double>(Animation::_rootFrame));
      std::abort();
    }
#else
    root->_rawPrevTime = root->_time = root->_totalTime = time;
#endif
    return;
  }
  // Held for the render: a callback may reset the engine.
  std::shared_ptr<SimpleTimeline> hold = root;
  hold->renderKeepingLook(time);
#ifdef M3_TWEEN_WAIT_CHECK
  if (hold->_lookKept) checkLook(*hold, "walked");
#endif
}

// A clock step that renders: the roots, then the garbage pass on its frames.
[[gnu::noinline]] void stepRoots() {
  struct Step {
    Step() { ++Animation::_stepDepth; }
    ~Step() {
      if (--Animation::_stepDepth == 0 && keptSome) Animation::_releaseKept();
    }
  } step;
  if (!Animation::_rootTimeline) return;
  Animation::_rootFrame += 1;
  {
    const SimpleTimeline& time = *Animation::_rootTimeline;
    renderRoot(Animation::_rootTimeline, (Animation::_totalRootTime - time._startTime) * time._timeScale);
  }
  if (Animation::_rootFrame != -1 && Animation::_rootFramesTimeline) {
    const SimpleTimeline& frames = *Animation::_rootFramesTimeline;
    renderRoot(Animation::_rootFramesTimeline, (Animation::_rootFrame - frames._startTime) * frames._timeScale);
    // The pass only runs on its frames: asked here, most steps skip the call.
    if (!skipsGarbage(Animation::_rootFrame)) Tween::_dumpGarbage();
  }
}

}  // namespace

void Animation::_updateRoot() {
  // Most display frames neither root has a child to render (none, or all
  // waiting as their kept looks say) and no garbage pass is due: the step
  // only takes the time. A frame inside the quiet run is no garbage frame
  // and not -1, and the run is only taken while the roots exist (destroy
  // clears it), so those tests go first and the roots need no null test.
  // The rest is out of line: this path keeps no stack frame. The test build
  // renders the waiting roots (below).
  if (const float next = _rootFrame + 1; quietFrame(next) && Animation::_stepDepth == 0 && !keptSome) {
    SimpleTimeline* const root = _rootTimeline.get();
    SimpleTimeline* const frames = _rootFramesTimeline.get();
    // The roots' times after the step.
    const float rootTime = (_totalRootTime - root->_startTime) * root->_timeScale;
    const float framesTime = (next - frames->_startTime) * frames->_timeScale;
    const bool rootIdle =
        root->_first == nullptr ||
#ifndef M3_TWEEN_STEP_CHECK
        renderIsNothing(*root, rootTime) ||
#endif
        false;
    if (rootIdle && (frames->_first == nullptr
#ifndef M3_TWEEN_STEP_CHECK
                     || renderIsNothing(*frames, framesTime)
#endif
                         )) {
      _rootFrame = next;
      rootsTake(root, frames, rootTime, framesTime);
      return;
    }
  }
  stepRoots();
}

void Animation::destroy() {
  // New roots may take the old ones' addresses.
  ++waitChanges;
  auto& slot = updaters();
  if (slot.current && slot.juggler && slot.juggler == lumen::animation::Juggler::current())
    slot.juggler->remove(slot.current);
  slot.current = nullptr;
  slot.juggler = nullptr;
  ++LumenRootUpdater::currentGeneration;
  auto time = std::move(_rootTimeline);
  auto frames = std::move(_rootFramesTimeline);
  _rootTimeline = nullptr;
  _rootFramesTimeline = nullptr;
  _rootFrame = -1;
  _totalRootTime = 0;
  // No quiet run without roots (the step's short path rests on it).
  quietAfter = quietBefore = 0;
  if (Animation::_stepDepth == 0) {
    time.reset();
    frames.reset();
    _releaseKept();
  } else {
    // Still rendering: the step frees them when it ends.
    if (time) _keepUntilStepEnds(time);
    if (frames) _keepUntilStepEnds(frames);
  }
}

Animation& Animation::play(std::optional<float> from, bool suppressEvents) {
  if (from) seek(*from, suppressEvents);
  setReversed(false);
  return setPaused(false);
}

Animation& Animation::pause(std::optional<float> atTime, bool suppressEvents) {
  if (atTime) seek(*atTime, suppressEvents);
  return setPaused(true);
}

Animation& Animation::resume(std::optional<float> from, bool suppressEvents) {
  if (from) seek(*from, suppressEvents);
  return setPaused(false);
}

Animation& Animation::seek(float time, bool suppressEvents) { return setTotalTime(time, suppressEvents); }

Animation& Animation::restart(bool includeDelay, bool suppressEvents) {
  setReversed(false);
  setPaused(false);
  return setTotalTime(includeDelay ? -_delay : 0, suppressEvents, true);
}

Animation& Animation::restart2() { return restart(false, false); }

Animation& Animation::reverse(std::optional<float>, bool) {
  setReversed(true);
  return setPaused(false);
}

void Animation::render(float, bool, bool) {}

Animation& Animation::invalidate() { return *this; }

bool Animation::isActive() {
  SimpleTimeline* tl = parent();
  if (!tl) return true;
  const float t = tl->rawTime();
  return !_gc && !_paused && tl->isActive() && t >= _startTime && t < _startTime + getTotalDuration() / _timeScale;
}

bool Animation::_enabled(bool enabled, bool ignoreTimeline) {
  _gc = !enabled;
  _active = enabled && !_paused && _totalTime > 0 && _totalTime < _totalDuration;
  if (!ignoreTimeline) {
    if (enabled && !timeline) {
      if (SimpleTimeline* tl = parent()) tl->add(std::static_pointer_cast<Animation>(shared_from_this()), _startTime - _delay);
    } else if (!enabled && timeline) {
      timeline->_remove(this, true);
    }
  }
  return false;
}

bool Animation::_kill(const AnimationVars*, const TweenTarget*) { return _enabled(false, false); }

Animation& Animation::kill(const AnimationVars* v, const TweenTarget* target) {
  _kill(v, target);
  return *this;
}

Animation& Animation::_uncache(bool includeSelf) {
  Animation* a = includeSelf ? this : timeline;
  while (a) {
    a->_dirty = true;
    a = a->timeline;
  }
  return *this;
}

Animation& Animation::eventCallback(const std::string& type, TweenCallback callback) {
  if (type.size() >= 2 && type.compare(0, 2, "on") == 0) vars->setCallback(type, std::move(callback));
  return *this;
}

float Animation::getDelay() { return _delay; }

Animation& Animation::setDelay(float value) {
  SimpleTimeline* tl = parent();
  if (tl && tl->smoothChildTiming) setStartTime(_startTime + value - _delay);
  _delay = value;
  return *this;
}

float Animation::getDuration() {
  _dirty = false;
  return _duration;
}

Animation& Animation::setDuration(float value) {
  _duration = _totalDuration = value;
  _uncache(true);
  SimpleTimeline* tl = parent();
  if (tl && tl->smoothChildTiming && _time > 0 && _time < _duration && value != 0) setTotalTime(_totalTime, true);
  return *this;
}

float Animation::getTotalDuration() { return _totalDuration; }

Animation& Animation::setTotalDuration(float value) {
  _dirty = false;
  return setDuration(value);
}

float Animation::getTime() { return _time; }

Animation& Animation::setTime(float value, bool suppressEvents) {
  if (_dirty) getTotalDuration();
  return setTotalTime(value > _duration ? _duration : value, suppressEvents);
}

float Animation::getTotalTime() { return _totalTime; }

Animation& Animation::setTotalTime(float time, bool suppressEvents, bool uncapped) {
  SimpleTimeline* tl = parent();
  if (!tl) return *this;
  if (time < 0 && !uncapped) time += getTotalDuration();
  if (tl->smoothChildTiming) {
    if (_dirty) getTotalDuration();
    if (time > _totalDuration && !uncapped) time = _totalDuration;
    const float t = _paused ? _pauseTime : tl->_time;
    _startTime = t - (_reversed ? _totalDuration - time : time) / _timeScale;
    if (!tl->_dirty) _uncache(false);
    Animation* a = tl;
    while (SimpleTimeline* up = a->parent()) {
      if (up->_time != (a->_startTime + a->_totalTime) / a->_timeScale) a->setTotalTime(a->_totalTime, true);
      a = up;
    }
  }
  if (_gc) _enabled(true, false);
  if (_totalTime != time || _duration == 0) render(time, suppressEvents, false);
  return *this;
}

float Animation::getProgress() { return _time / getDuration(); }

Animation& Animation::setProgress(float value, bool suppressEvents) {
  return setTotalTime(getDuration() * value, suppressEvents);
}

float Animation::getTotalProgress() { return _time / getDuration(); }

Animation& Animation::setTotalProgress(float value, bool suppressEvents) {
  return setTotalTime(getDuration() * value, suppressEvents);
}

float Animation::getStartTime() { return _startTime; }

Animation& Animation::setStartTime(float value) {
  if (value != _startTime) {
    _startTime = value;
    if (timeline && timeline->_sortChildren)
      timeline->add(std::static_pointer_cast<Animation>(shared_from_this()), value - _delay);
  }
  return *this;
}

float Animation::getTimeScale() { return _timeScale; }

Animation& Animation::setTimeScale(float value) {
  if (!(value > 0)) value = 0.000001f;
  SimpleTimeline* tl = parent();
  if (tl && tl->smoothChildTiming) {
    // The pause time counts only while paused; otherwise the parent's time
    // is the pivot, so the local play head keeps its place.
    const float t = _paused && !std::isnan(_pauseTime) ? _pauseTime : tl->_totalTime;
    _startTime = t - (t - _startTime) * _timeScale / value;
  }
  _timeScale = value;
  return _uncache(false);
}

bool Animation::getReversed() { return _reversed; }

Animation& Animation::setReversed(bool value) {
  if (value != _reversed) {
    _reversed = value;
    SimpleTimeline* tl = parent();
    setTotalTime(tl && !tl->smoothChildTiming ? getTotalDuration() - _totalTime : _totalTime, true);
  }
  return *this;
}

bool Animation::getPaused() { return _paused; }

Animation& Animation::setPaused(bool value) {
  SimpleTimeline* tl = parent();
  if (value != _paused && tl) {
    const float raw = tl->rawTime();
    const float elapsed = raw - _pauseTime;
    if (value) {
      _pauseTime = raw;
      _paused = true;
      _active = false;
    } else {
      if (tl->smoothChildTiming) {
        _startTime += elapsed;
        _uncache(false);
      }
      _pauseTime = std::numeric_limits<float>::quiet_NaN();
      _paused = false;
      _active = _totalTime > 0 && _totalTime < _totalDuration;
      if (elapsed != 0 && _initted && getDuration() != 0)
        render(tl->smoothChildTiming ? _totalTime : (raw - _startTime) / _timeScale, true, true);
    }
  }
  if (_gc && !value) _enabled(true, false);
  return *this;
}

}  // namespace tween::core
