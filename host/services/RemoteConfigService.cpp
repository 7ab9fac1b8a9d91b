/*
 * Simulates a remote configuration service whose fetches finish on threads of their own. A fetch
 * copies the remote values over the active ones and then posts the caller's callback to
 * MainThreadQueue, so it runs at the next drain. Lookups prefer active values to defaults. One
 * mutex guards all the state, and a count of running fetches lets waitIdle() and reset() wait for
 * them.
 */
#include "host/services/RemoteConfigService.h"

#include <condition_variable>
#include <mutex>
#include <thread>

#include "host/services/MainThreadQueue.h"

namespace host::services {

namespace {
// Values in remote stay invisible to getLong() until a fetch copies them into active.
struct Remote {
  std::mutex lock;
  std::condition_variable idle;
  std::map<std::string, std::int64_t> defaults;
  std::map<std::string, std::int64_t> active;
  std::map<std::string, std::int64_t> remote;
  bool failFetch = false;
  bool failStart = false;
  int running = 0;
  int fetches = 0;
};
Remote& remote() {
  // Never destroyed: services may be asked while the program exits.
  static Remote& state = *new Remote;
  return state;
}
}  // namespace

void RemoteConfigService::setDefaults(const std::map<std::string, std::int64_t>& defaults) {
  std::lock_guard<std::mutex> guard(remote().lock);
  remote().defaults = defaults;
}

std::optional<std::int64_t> RemoteConfigService::getLong(const std::string& name) {
  Remote& r = remote();
  std::lock_guard<std::mutex> guard(r.lock);
  // With a default of 1 and an active value of 5 the result is 5; a name found in neither map
  // gives nullopt, which differs from a stored 0.
  if (auto it = r.active.find(name); it != r.active.end()) return it->second;
  if (auto it = r.defaults.find(name); it != r.defaults.end()) return it->second;
  return std::nullopt;
}

bool RemoteConfigService::fetchAndActivate(std::function<void()> onActivated) {
  Remote& r = remote();
  {
    std::lock_guard<std::mutex> guard(r.lock);
    // A refused start counts as no fetch and drops the callback.
    if (r.failStart) return false;
    // Raised before the thread exists, so a waitIdle() right after this call cannot miss the
    // fetch.
    ++r.running;
    ++r.fetches;
  }
  std::thread([onActivated = std::move(onActivated)]() mutable {
    Remote& r = remote();
    bool ok = false;
    {
      std::lock_guard<std::mutex> guard(r.lock);
      if (!r.failFetch) {
        // Replaces the whole map, so a name no longer in remote falls back to its default. A
        // failed fetch keeps the old values and posts nothing.
        r.active = r.remote;
        ok = true;
      }
    }
    // Posted before running is lowered, so once waitIdle() returns true the callback is already in
    // the queue. The lock is not held here.
    if (ok && onActivated) MainThreadQueue::post(std::move(onActivated));
    std::lock_guard<std::mutex> guard(r.lock);
    --r.running;
    // Detaching is possible because the thread touches only the state that is never destroyed and
    // what it captured.
    r.idle.notify_all();
  }).detach();
  return true;
}

bool RemoteConfigService::waitIdle(std::chrono::milliseconds wait) {
  Remote& r = remote();
  std::unique_lock<std::mutex> guard(r.lock);
  // Returns false if fetches are still running when the time is up. The predicate also covers the
  // case where none runs at all.
  return r.idle.wait_for(guard, wait, [&] { return r.running == 0; });
}

void RemoteConfigService::setRemoteValues(const std::map<std::string, std::int64_t>& values) {
  std::lock_guard<std::mutex> guard(remote().lock);
  remote().remote = values;
}
void RemoteConfigService::failFetches(bool fail) {
  std::lock_guard<std::mutex> guard(remote().lock);
  remote().failFetch = fail;
}
void RemoteConfigService::failStart(bool fail) {
  std::lock_guard<std::mutex> guard(remote().lock);
  remote().failStart = fail;
}
int RemoteConfigService::fetches() {
  std::lock_guard<std::mutex> guard(remote().lock);
  return remote().fetches;
}

void RemoteConfigService::reset() {
  // Called before taking the lock, since waitIdle() locks the same non-recursive mutex. A fetch
  // ending after the clear could otherwise leave its callback behind.
  waitIdle();
  Remote& r = remote();
  std::lock_guard<std::mutex> guard(r.lock);
  r.defaults.clear();
  r.active.clear();
  r.remote.clear();
  r.failFetch = false;
  r.failStart = false;
  // The running count is left alone, as each fetch thread lowers it itself.
  r.fetches = 0;
}

}  // namespace host::services
