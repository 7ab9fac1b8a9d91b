/*
 * Collects work from any thread in one locked list that drain() takes over and runs in its
 * caller's thread.
 */
#include "host/services/MainThreadQueue.h"

#include <mutex>
#include <vector>

namespace host::services {

namespace {
std::mutex& lock() {
  // Allocated and never destroyed, so threads still posting while the program exits find a live
  // mutex and list.
  static std::mutex& m = *new std::mutex;
  return m;
}
std::vector<std::function<void()>>& pending() {
  static auto& list = *new std::vector<std::function<void()>>;
  return list;
}
}  // namespace

void MainThreadQueue::post(std::function<void()> work) {
  // An empty function would throw when drain() called it.
  if (!work) return;
  std::lock_guard<std::mutex> guard(lock());
  pending().push_back(std::move(work));
}

int MainThreadQueue::drain() {
  std::vector<std::function<void()>> run;
  {
    std::lock_guard<std::mutex> guard(lock());
    // The swap leaves the shared list empty, so work posted during the run waits for the next
    // drain and cannot keep this one going.
    run.swap(pending());
  }
  // Outside the lock: the work may post again.
  for (auto& work : run) work();
  return static_cast<int>(run.size());
}

bool MainThreadQueue::empty() {
  std::lock_guard<std::mutex> guard(lock());
  return pending().empty();
}

}  // namespace host::services
