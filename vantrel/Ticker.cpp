/*
 * Drives timed callbacks and frame-rate counting from the display juggler. Both classes are
 * singletons made on first request and also handed to the singleton manager, and neither gets
 * frames until it is added to the current juggler, by start for Ticker and init for FPSCounter.
 * Each Ticker frame runs the per-frame listeners, then the once-a-second ones when enough time has
 * gathered, and last the queued removals.
 */
#include "vantrel/Ticker.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "display/animation/Juggler.h"
#include "vantrel/domain/SingletonManager.h"

namespace vantrel {

namespace {

// One erase is enough, since the add methods refuse duplicates. A value not in the list changes
// nothing.
template <class List, class T>
void eraseFirst(List& list, const T& value) {
  auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) list.erase(it);
}

// Float to int toward zero, saturating instead of overflowing.
int saturatingInt(float value) {
  // NaN fails both comparisons below and would reach the cast, which is undefined for it.
  if (std::isnan(value)) return 0;
  // As a float this constant rounds up to 2147483648, so everything that reaches the cast fits an
  // int.
  if (value >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

}  // namespace

std::shared_ptr<Ticker> Ticker::_instance;

// Room for the listeners of a screen and its boards, so that adding one
// (a board's flare timer, in the middle of a move) does not grow a list.
constexpr std::size_t LISTENERS_ROOM = 16;

Ticker::Ticker() {
  _listeners1sec.reserve(LISTENERS_ROOM);
  _listeners.reserve(LISTENERS_ROOM);
  _waitingToRemove.reserve(LISTENERS_ROOM);
}

Ticker* Ticker::getInstance() {
  if (!_instance) {
    _instance.reset(new Ticker());
    domain::SingletonManager::getInstance()->addSingleton(_instance);
  }
  return _instance.get();
}

void Ticker::destroy() {
  stop();
  // Has to stay last: if this was the final reference, the reset frees the object. The next
  // getInstance makes a new one.
  if (_instance.get() == this) _instance.reset();
}

// Clears listeners, queued removals and gathered time, but leaves the juggler registration as it
// is.
void Ticker::init() {
  _listeners1sec = {};
  _listeners = {};
  _waitingToRemove = {};
  _milliseconds = 0;
}

// With no current juggler the flag stays false, so a later call can try again.
void Ticker::start() {
  if (_isInJuggler) return;
  if (auto* juggler = lumen::animation::Juggler::current()) {
    juggler->add(this);
    _isInJuggler = true;
  }
}

void Ticker::stop() {
  if (!_isInJuggler) return;
  if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
  _isInJuggler = false;
}

void Ticker::addListener(const Callback& callback) {
  if (callback && std::find(_listeners.begin(), _listeners.end(), callback) == _listeners.end())
    _listeners.push_back(callback);
}

void Ticker::addListenerSec1(const Callback& callback) {
  if (callback && std::find(_listeners1sec.begin(), _listeners1sec.end(), callback) == _listeners1sec.end())
    _listeners1sec.push_back(callback);
}

// Without force the callback is only queued, and may still run until the end of the current or
// next advanceTime. Either way it leaves both lists, which is why the once-a-second variant can
// forward here.
void Ticker::removeListener(const Callback& callback, bool force) {
  if (force)
    doRemoveOne(callback);
  else
    _waitingToRemove.push_back(callback);
}

void Ticker::removeListenerSec1(const Callback& callback, bool force) { removeListener(callback, force); }

void Ticker::advanceTime(float time) {
  const float m = time * 1000.0f;
  _milliseconds += m;
  _isUpdating = true;
  // By index over the live list: a listener added during the pass runs in it.
  for (std::size_t i = 0; i < _listeners.size(); ++i) {
    // The copy keeps the function alive if the listener removes itself by force during its own
    // call.
    Callback keep = _listeners[i];
    (*keep)(m);
  }
  if (_milliseconds >= 1000) {
    // These listeners also get the length of this frame, not the time since their last call.
    for (std::size_t i = 0; i < _listeners1sec.size(); ++i) {
      Callback keep = _listeners1sec[i];
      (*keep)(m);
    }
    // Keeps the part beyond whole seconds: 990 ms plus a 20 ms frame fires and leaves 10. A single
    // 2500 ms frame fires once and leaves 500.
    _milliseconds = std::fmod(_milliseconds, 1000.0);
  }
  _isUpdating = false;
  if (!_waitingToRemove.empty()) doRemove();
}

void Ticker::doRemove() {
  std::vector<Callback> pending;
  // Works on a separate list, so a removal queued meanwhile cannot disturb the loop.
  pending.swap(_waitingToRemove);
  for (const Callback& callback : pending) doRemoveOne(callback);
  // The list keeps its room for the next removals.
  pending.clear();
  // Skipped if releasing the callbacks queued new removals; those stay for the next pass.
  if (_waitingToRemove.empty()) _waitingToRemove.swap(pending);
}

void Ticker::doRemoveOne(const Callback& callback) {
  eraseFirst(_listeners, callback);
  eraseFirst(_listeners1sec, callback);
}

std::shared_ptr<FPSCounter> FPSCounter::_instance;

FPSCounter* FPSCounter::getInstance() {
  if (!_instance) {
    _instance.reset(new FPSCounter());
    domain::SingletonManager::getInstance()->addSingleton(_instance);
  }
  return _instance.get();
}

void FPSCounter::destroy() {
  if (_inJuggler) {
    if (auto* juggler = lumen::animation::Juggler::current()) juggler->remove(this);
    _inJuggler = false;
  }
  if (_instance.get() == this) _instance.reset();
}

void FPSCounter::init() {
  if (_inJuggler) return;
  if (auto* juggler = lumen::animation::Juggler::current()) {
    juggler->add(this);
    _inJuggler = true;
  }
}

void FPSCounter::advanceTime(float time) {
  // A frame of 0.016 s gives 62.5, cut to 62. A zero time gives infinity, which becomes the
  // largest int.
  _curFps = saturatingInt(1.0f / time);
  if (_autoPlay) {
    ++_autoPlayFrames;
    _autoPlayTimer += time;
  } else {
    ++_frames;
    _timer += time;
  }
}

// Starts both averages as 60 frames in one second, so they read 60 at once and do not divide by
// zero. The seed stays in the sums: 30 more frames over one second give 90 / 2 = 45.
void FPSCounter::reset() {
  _frames = 60;
  _timer = 1.0f;
  _autoPlayFrames = 60;
  _autoPlayTimer = 1.0f;
  _curFps = 60;
  _autoPlay = false;
}

int FPSCounter::avgFps() const { return saturatingInt(static_cast<float>(_frames) / _timer); }
int FPSCounter::autoPlayFps() const { return saturatingInt(static_cast<float>(_autoPlayFrames) / _autoPlayTimer); }

}  // namespace vantrel
