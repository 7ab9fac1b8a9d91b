#pragma once
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace host::system {

// The system's repeating timer: calls its handler every interval on a
// thread of its own until stopped. Handlers serialise with the main thread
// themselves. In manual mode (tests) no thread runs and fireAll calls every
// started timer's handler on the caller's thread.
class RepeatingTimer {
 public:
  RepeatingTimer(int intervalMs, std::function<void()> handler);
  ~RepeatingTimer();
  RepeatingTimer(const RepeatingTimer&) = delete;
  RepeatingTimer& operator=(const RepeatingTimer&) = delete;

  void start();
  // Waits for a running handler to return; never call it from the handler.
  void stop();
  bool running() const;
  int interval() const { return _intervalMs; }

  static void setManual(bool manual);
  static void fireAll();

 private:
  void loop();

  const int _intervalMs;
  std::function<void()> _handler;
  mutable std::mutex _mutex;
  std::condition_variable _wake;
  std::thread _thread;
  bool _running = false;
  bool _manual = false;
};

}  // namespace host::system
