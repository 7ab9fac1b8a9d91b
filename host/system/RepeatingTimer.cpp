/*
 * Runs a handler periodically, either on a thread per timer or, in manual mode, whenever fireAll
 * is called. The mode is read at start and remembered in the timer, so stop undoes the right kind
 * of start even if the mode has changed since. Where both locks are needed, the timer's own is
 * taken before the shared list's.
 */
#include "host/system/RepeatingTimer.h"

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

namespace host::system {

namespace {

struct Manual {
  std::mutex mutex;
  bool on = false;
  std::vector<RepeatingTimer*> timers;
};

Manual& manual() {
  static Manual m;
  return m;
}

}  // namespace

RepeatingTimer::RepeatingTimer(int intervalMs, std::function<void()> handler)
    : _intervalMs(intervalMs), _handler(std::move(handler)) {}

RepeatingTimer::~RepeatingTimer() { stop(); }

void RepeatingTimer::start() {
  std::lock_guard<std::mutex> lock(_mutex);
  if (_running) return;
  _running = true;
  {
    std::lock_guard<std::mutex> m(manual().mutex);
    _manual = manual().on;
    if (_manual) {
      manual().timers.push_back(this);
      return;
    }
  }
  _thread = std::thread([this] { loop(); });
}

void RepeatingTimer::stop() {
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(_mutex);
    if (!_running) return;
    _running = false;
    // The thread is moved out so that the join happens without the lock, which loop needs to see
    // the stop and leave.
    thread = std::move(_thread);
    if (_manual) {
      std::lock_guard<std::mutex> m(manual().mutex);
      auto& list = manual().timers;
      list.erase(std::remove(list.begin(), list.end(), this), list.end());
    }
  }
  _wake.notify_all();
  if (thread.joinable()) thread.join();
}

bool RepeatingTimer::running() const {
  std::lock_guard<std::mutex> lock(_mutex);
  return _running;
}

void RepeatingTimer::loop() {
  std::unique_lock<std::mutex> lock(_mutex);
  while (_running) {
    // True means stopped, false means the interval ran out. The wait starts anew after the handler
    // returns, so a 100 ms interval with a 30 ms handler gives calls about 130 ms apart.
    if (_wake.wait_for(lock, std::chrono::milliseconds(_intervalMs), [this] { return !_running; })) break;
    lock.unlock();
    _handler();
    lock.lock();
  }
}

void RepeatingTimer::setManual(bool on) {
  std::lock_guard<std::mutex> m(manual().mutex);
  manual().on = on;
}

void RepeatingTimer::fireAll() {
  std::vector<RepeatingTimer*> timers;
  {
    std::lock_guard<std::mutex> m(manual().mutex);
    // Handlers run from a copy with the list unlocked, so they may start or stop timers.
    timers = manual().timers;
  }
  for (RepeatingTimer* timer : timers) timer->_handler();
}

}  // namespace host::system
