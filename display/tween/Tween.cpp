#include "display/tween/Tween.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "display/tween/RepeatTween.h"
#include "display/tween/core/SimpleTimeline.h"
#include "foundation/Cc.h"
#include "foundation/NumberText.h"
#include "foundation/errors/Error.h"

namespace tween {

namespace {
constinit const easing::Ease defaultEaseInstance(nullptr, 1, 1);
constexpr const char* kDummyCallback = "_dummyGS";

core::EaseRef unowned(const easing::Ease* e) { return core::EaseRef(core::EaseRef(), e); }

std::unique_ptr<Tween::Lookup>& lookupSlot() {
  static std::unique_ptr<Tween::Lookup> lookup = std::make_unique<Tween::Lookup>();
  return lookup;
}

// The lists of the entries the garbage pass dropped, their room kept for
// the entries made next: targets come and go at every move.
constexpr std::size_t MAX_SPARE_LISTS = 256;
std::vector<Tween::TweenList>& spareLists() {
  // Its room taken once, before any frame: a garbage pass allocates nothing.
  static std::vector<Tween::TweenList> spares = [] {
    std::vector<Tween::TweenList> made;
    made.reserve(MAX_SPARE_LISTS);
    return made;
  }();
  return spares;
}
}  // namespace

const easing::Ease* const Tween::defaultEase = &defaultEaseInstance;

Tween::Lookup& Tween::_tweenLookup() { return *lookupSlot(); }

Tween::Tween(Token t, TweenTarget tweenTarget, float duration, core::AnimationVarsPtr v)
    : Animation(t, duration, std::move(v)), target(std::move(tweenTarget)), _ease(unowned(defaultEase)) {
  // Refused before anything is attached, so a refused tween leaves no trace.
  if (target.isNull())
    throw foundation::errors::Error("Cannot tween a null object. Duration: " + foundation::floatToString(duration) +
                                    ", data: null");
}

Tween::~Tween() = default;

void Tween::_attach() {
  Animation::_attach();
  _register(target, std::static_pointer_cast<Tween>(shared_from_this()));
}

TweenPtr Tween::to(TweenTarget target, float duration, core::AnimationVarsPtr vars) {
  return _to<Tween>(std::move(target), duration, std::move(vars));
}

TweenPtr Tween::from(TweenTarget target, float duration, TweenVarsPtr vars) {
  return _from<Tween>(std::move(target), duration, std::move(vars));
}

TweenPtr Tween::fromTo(TweenTarget target, float duration, TweenVarsPtr fromVars, TweenVarsPtr toVars) {
  return _fromTo<Tween>(std::move(target), duration, std::move(fromVars), std::move(toVars));
}

TweenPtr Tween::set(TweenTarget target, TweenVarsPtr vars) {
  return _set<Tween>(std::move(target), std::move(vars));
}

std::shared_ptr<RepeatTween> Tween::delayedCall(float delay, core::TweenCallback callback) {
  return RepeatTween::delayedCall(delay, std::move(callback));
}

Tween::TweenList& Tween::_register(const TweenTarget& t, const TweenPtr& tween, bool scrub) {
  auto [entry, made] = _tweenLookup().try_emplace(t);
  TweenList& list = entry->second;
  if (made && tween) {
    std::vector<TweenList>& spares = spareLists();
    if (!spares.empty()) {
      list = std::move(spares.back());
      spares.pop_back();
    }
  }
  if (!tween) return list;
  list.push_back(tween);
  if (scrub) {
    for (std::size_t i = list.size() - 1; i-- > 0;)
      if (list[i] == tween) list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
  }
  return list;
}

#ifdef M3_TWEEN_MIDPLAY_CHECK
namespace {
// What the rest of a render did besides setting properties: an
// initialisation, a start tween's render, a callback.
std::uint64_t restWork = 0;
// The rests of renders begun.
std::uint64_t restCalls = 0;

void noteRestWork() { ++restWork; }

// A tween's own state that a render in mid play leaves as it is (the times
// by their bits, so that a NaN compares too).
struct MidPlay {
  std::uint32_t time, totalTime, ratio, rawPrevTime;
  bool active, initted, gc, paused;
  const void* firstPT;
  const void* startAt;
  const void* timeline;
  static MidPlay of(const Tween& t) {
    using std::bit_cast;
    return MidPlay{bit_cast<std::uint32_t>(t._time),        bit_cast<std::uint32_t>(t._totalTime),
                   bit_cast<std::uint32_t>(t.ratio),        bit_cast<std::uint32_t>(t._rawPrevTime),
                   t._active,                               t._initted,
                   t._gc,                                   t._paused,
                   t._firstPT.get(),                        t._startAt.get(),
                   t.timeline};
  }
  bool operator==(const MidPlay&) const = default;
};
}  // namespace
#else
namespace {
inline void noteRestWork() {}
}  // namespace
#endif

namespace {
bool counts(Tween& tween, bool onlyActive) { return !tween._gc && (!onlyActive || tween.isActive()); }
}  // namespace

// Only the tweens that count are copied: a target whose tweens are all
// killed, or that has none, makes no list.
Tween::TweenList Tween::getTweensOf(const TweenTarget& t, bool onlyActive) {
  const TweenList& list = _register(t, nullptr);
  TweenList result;
  for (const TweenPtr& tw : list)
    if (counts(*tw, onlyActive)) result.push_back(tw);
#ifdef M3_TWEEN_LOOKUP_CHECK
  {
    // The list filtered as a copy of it would be, read in place (the check
    // must not allocate either).
    std::size_t at = 0;
    bool same = true;
    for (const TweenPtr& tw : list) {
      if (tw->_gc || (onlyActive && !tw->isActive())) continue;
      same = same && at < result.size() && result[at] == tw;
      ++at;
    }
    if (!same || at != result.size()) {
      std::fprintf(stderr, "tween lookup: the tweens found differ from the target's list\n");
      std::abort();
    }
  }
#endif
  return result;
}

// Most kills (a display object disposed, a timer stopped that was not
// running) find no tween to kill: they copy nothing.
void Tween::killTweensOf(const TweenTarget& t, bool onlyActive, const core::AnimationVars* v) {
  if (t.isNull()) return;
  const TweenList& found = _register(t, nullptr);
  const bool any =
      std::any_of(found.begin(), found.end(), [onlyActive](const TweenPtr& tw) { return counts(*tw, onlyActive); });
#ifdef M3_TWEEN_LOOKUP_CHECK
  if (!any && !getTweensOf(t, onlyActive).empty()) {
    std::fprintf(stderr, "tween lookup: a kill passed over tweens to kill\n");
    std::abort();
  }
#endif
  if (!any) return;
  // Killing may change the lookup: the tweens to kill are held apart, the
  // first few (nearly every kill finds one) without a list.
  constexpr std::size_t few = 4;
  std::array<TweenPtr, few> first;
  std::size_t firstCount = 0;
  TweenList rest;
  for (const TweenPtr& tw : found) {
    if (!counts(*tw, onlyActive)) continue;
    if (firstCount < few)
      first[firstCount++] = tw;
    else
      rest.push_back(tw);
  }
#ifdef M3_TWEEN_LOOKUP_CHECK
  {
    const TweenList list = getTweensOf(t, onlyActive);
    bool same = list.size() == firstCount + rest.size();
    for (std::size_t i = 0; same && i < list.size(); ++i)
      same = list[i] == (i < firstCount ? first[i] : rest[i - firstCount]);
    if (!same) {
      std::fprintf(stderr, "tween lookup: the tweens to kill differ from the target's list\n");
      std::abort();
    }
  }
#endif
  // Last registered first, as always.
  for (std::size_t i = rest.size(); i-- > 0;) rest[i]->_kill(v, &t);
  for (std::size_t i = firstCount; i-- > 0;) first[i]->_kill(v, &t);
}

void Tween::killDelayedCallsTo(core::TweenCallback callback) {
  killTweensOf(TweenTarget::borrowing(callback), false, nullptr);
}

void Tween::_dumpGarbage() {
  if (!_collectsGarbageAt(_rootFrame)) return;
  Lookup& lookup = _tweenLookup();
  std::size_t count = 0;
  for (auto it = lookup.begin(); it != lookup.end();) {
    TweenList& list = it->second;
    list.erase(std::remove_if(list.begin(), list.end(), [](const TweenPtr& tw) { return tw->_gc; }), list.end());
    if (list.empty()) {
      if (list.capacity() != 0 && spareLists().size() < MAX_SPARE_LISTS) spareLists().push_back(std::move(list));
      it = lookup.erase(it);
    } else {
      count += list.size();
      ++it;
    }
  }
  if (count > 1000) Cc::warn("To many tweens alive: " + std::to_string(count));
}

void Tween::destroy() {
  // The old lookup's tweens may be rendering now: they go when the step ends
  // (at once when no step runs).
  auto old = std::move(lookupSlot());
  lookupSlot() = std::make_unique<Lookup>();
  if (old) {
    for (auto& [key, list] : *old)
      for (auto& tw : list) _keepUntilStepEnds(tw);
  }
  old.reset();
  Animation::destroy();
}

core::Animation& Tween::invalidate() {
  _firstPT.reset();
  _onUpdate = nullptr;
  _startAt.reset();
  _active = false;
  _initted = false;
  return *this;
}

bool Tween::_enabled(bool enabled, bool ignoreTimeline) {
  if (enabled && _gc) _register(target, std::static_pointer_cast<Tween>(shared_from_this()), true);
  return Animation::_enabled(enabled, ignoreTimeline);
}

bool Tween::_kill(const core::AnimationVars*, const TweenTarget*) {
  _enabled(false, false);
  return false;
}

void Tween::_init() {
  noteRestWork();
  auto* tv = dynamic_cast<TweenVars*>(vars.get());
  if (!tv) throw foundation::errors::Error("The settings of a tween must be a TweenVars");
  if (tv->runBackwards && _duration != 0) {
    if (_startAt) {
      _startAt->render(-1, true, false);
      _startAt.reset();
    } else {
      _startAt = Tween::to(target, 0, tv->clone(true));
      if (!tv->immediateRender)
        _startAt->render(-1, true, false);
      else if (_time == 0)
        return;
    }
  }
  core::EaseRef e = tv->getEase();
  _ease = e ? e : unowned(defaultEase);
  _easeType = _ease->_type;
  _easePower = _ease->_power;
  _typeRatio = _easeType != 0 ? easing::Ease::typePowerFunc(_easeType, _easePower) : nullptr;
  _firstPT.reset();
  _initProps(target.object());
  if (tv->runBackwards) {
    for (core::PropTween* pt = _firstPT.get(); pt; pt = pt->_next.get()) {
      pt->s += pt->c;
      pt->c = -pt->c;
    }
  }
  _onUpdate = tv->getCallback("onUpdate");
  _initted = true;
}

bool Tween::_initProps(foundation::Object* t) {
  auto* tv = static_cast<TweenVars*>(vars.get());
  if (!t || !tv->props()) return false;
  for (const auto& [name, end] : *tv->props()) {
    _firstPT = std::make_unique<core::PropTween>(t, name, 0.0f, 1.0f, name, false, std::move(_firstPT));
    _firstPT->initProp(end);
  }
  return false;
}

void Tween::_callback(const char* name, std::shared_ptr<foundation::Object>& self) {
  core::TweenCallback cb = vars->getCallback(name);
  if (!cb) return;
  if (!self) self = shared_from_this();  // the callback may drop the last hold of this tween
  noteRestWork();
  cb();
}

void Tween::render(float time, bool suppressEvents, bool force) {
  // Most renders fall inside the play of a tween that started: such a
  // render only takes the time and sets the properties (nothing to
  // initialise, start or call back). A NaN time goes the long way.
  if (time < _duration && !(time < 0.0000001f) && _initted && _active && _time != 0 && !_onUpdate) {
#ifdef M3_TWEEN_MIDPLAY_CHECK
    checkMidPlay(time, suppressEvents, force);
#else
    const float prevTime = _time;
    _totalTime = _time = time;
    ratio = _ratioAt(time / _duration);
    if (time != prevTime || force) _setProps();
#endif
    return;
  }
  _renderLong(time, suppressEvents, force);
}

#ifdef M3_TWEEN_MIDPLAY_CHECK
void Tween::checkMidPlay(float time, bool suppressEvents, bool force) {
  // The test build renders the long way and stops where that did more than
  // the short way: take the time and the ratio, and set the properties
  // where the time moved or the render is forced.
  const float prevTime = _time;
  MidPlay expected = MidPlay::of(*this);
  expected.time = expected.totalTime = std::bit_cast<std::uint32_t>(time);
  expected.ratio = std::bit_cast<std::uint32_t>(_ratioAt(time / _duration));
  const std::uint64_t changes = core::waitChanges;
  const std::uint64_t work = restWork;
  const std::uint64_t rests = restCalls;
  _renderLong(time, suppressEvents, force);
  const bool setProps = restCalls != rests;
  if (!(MidPlay::of(*this) == expected) || core::waitChanges != changes || restWork != work ||
      setProps != (time != prevTime || force)) {
    std::fprintf(stderr, "tween: a render in mid play (time %g, was %g) did more than set the properties\n",
                 static_cast<double>(time), static_cast<double>(prevTime));
    std::abort();
  }
}
#endif

void Tween::_renderLong(float time, bool suppressEvents, bool force) {
  const float prevTime = _time;
  bool isComplete = false;
  const char* callback = nullptr;
  float m = 0;
  if (time >= _duration) {
    _totalTime = _time = _duration;
    ratio = 1;
    if (!_reversed) {
      isComplete = true;
      callback = "onComplete";
    }
    if (_duration == 0) {
      core::SimpleTimeline* tl = parent();
      if (tl && _startTime == tl->_duration) time = 0;
      if (_rawPrevTime != time && (_rawPrevTime < 0 || time == 0 || _rawPrevTime == _tinyNum)) {
        force = true;
        if (_rawPrevTime > 0 && _rawPrevTime != _tinyNum) callback = "onReverseComplete";
      }
      _rawPrevTime = m = (!suppressEvents || time != 0 || _rawPrevTime == time) ? time : _tinyNum;
    }
  } else if (time < 0.0000001f) {
    _totalTime = _time = 0;
    ratio = 0;
    if (prevTime != 0 || (_duration == 0 && _rawPrevTime > 0 && _rawPrevTime != _tinyNum)) {
      callback = "onReverseComplete";
      isComplete = _reversed;
    }
    if (time < 0) {
      _active = false;
      if (_duration == 0) {
        if (_rawPrevTime >= 0) force = true;
        _rawPrevTime = m = time;
      }
    } else if (!_initted) {
      force = true;
    }
  } else {
    _totalTime = _time = time;
    ratio = _ratioAt(time / _duration);
  }
  if (_time == prevTime && !force) return;
  _renderRest(time, suppressEvents, force, prevTime, prevTime, isComplete, callback, m, false);
}

void Tween::_renderRest(float time, bool suppressEvents, bool force, float prevTime, float prevTotalTime,
                        bool isComplete, const char* callback, float m, bool repeating) {
#ifdef M3_TWEEN_MIDPLAY_CHECK
  ++restCalls;
#endif
  std::shared_ptr<foundation::Object> self;
  if (!_initted) {
    _init();
    if (!_initted || _gc) return;
    if (_time != 0 && !isComplete) ratio = _ease->getRatio(_time / _duration);
  }
  if (!_active && !_paused && _time != prevTime && time >= 0) _active = true;
  const float startPrev = repeating ? prevTotalTime : prevTime;
  if (startPrev == 0) {
    if (_startAt) {
      noteRestWork();
      if (time >= 0)
        _startAt->render(time, suppressEvents, force);
      else if (!callback)
        callback = kDummyCallback;
    }
    const float now = repeating ? _totalTime : _time;
    if ((now != 0 || _duration == 0) && !suppressEvents) _callback("onStart", self);
  }
  _setProps();
  if (_onUpdate) {
    noteRestWork();
    if (time < 0 && _startAt && _startTime != 0) _startAt->render(time, suppressEvents, force);
    const bool moved = repeating ? _totalTime != prevTotalTime : _time != prevTime;
    if (!suppressEvents && (moved || isComplete)) {
      if (!self) self = shared_from_this();
      core::TweenCallback update = _onUpdate;
      update();
    }
  }
  if (callback && !_gc) {
    noteRestWork();
    if (time < 0 && _startAt && !_onUpdate && _startTime != 0)
      _startAt->render(time, suppressEvents, repeating ? true : force);
    if (isComplete) {
      core::SimpleTimeline* tl = parent();
      if (tl && tl->autoRemoveChildren) _enabled(false, false);
      _active = false;
    }
    if (!suppressEvents && callback != kDummyCallback) _callback(callback, self);
    if (_duration == 0 && _rawPrevTime == _tinyNum && m != _tinyNum) _rawPrevTime = 0;
  }
}

}  // namespace tween
