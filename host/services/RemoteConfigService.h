#pragma once
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace host::services {

// The remote configuration service: integer values by name, defaults set by
// the game, a fetch that completes on the service's own thread. The
// completion goes through MainThreadQueue, so it runs on the main thread.
// Simulated: tests set the values the next fetch brings and whether it fails.
class RemoteConfigService {
 public:
  static void setDefaults(const std::map<std::string, std::int64_t>& defaults);
  // The fetched value when one is active, else the default, else none.
  static std::optional<std::int64_t> getLong(const std::string& name);
  // Starts a fetch; `onActivated` is posted to the main thread once the
  // fetched values are active. A failed fetch posts nothing. False when a
  // fetch cannot be started.
  static bool fetchAndActivate(std::function<void()> onActivated);
  // Waits for a fetch under way to finish on its thread.
  static bool waitIdle(std::chrono::milliseconds wait = std::chrono::milliseconds(2000));

  // --- Simulation.
  static void setRemoteValues(const std::map<std::string, std::int64_t>& values);
  static void failFetches(bool fail);
  static void failStart(bool fail);
  static int fetches();
  static void reset();
};

}  // namespace host::services
