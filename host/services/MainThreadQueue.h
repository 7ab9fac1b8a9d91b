#pragma once
#include <functional>

namespace host::services {

// Work handed from a service's own thread to the main thread: posted from
// any thread, run by `drain` on the main thread.
class MainThreadQueue {
 public:
  static void post(std::function<void()> work);
  // Runs what was posted so far, in order; the number run.
  static int drain();
  static bool empty();
};

}  // namespace host::services
