/*
 * Real facts come from uname() and sysfs, simulated ones from a record guarded by a mutex. The
 * advertising id moves in two steps: simulateAdvertisingId() sets the offer and clears the cache,
 * and requestAdvertisingId() copies the offer into the cache, where advertisingId() reads it. A
 * newly set id is therefore not visible until the next request.
 */
#include "host/system/DeviceInfo.h"

#include <sys/utsname.h>

#include <mutex>
#include <utility>

#include "host/system/FileLayer.h"

namespace host::system {

namespace {

struct Simulated {
  std::mutex mutex;
  std::optional<std::string> offered;
  std::optional<std::string> cached;
  std::optional<int> platform;
};

Simulated& simulated() {
  static Simulated s;
  return s;
}

// A sysfs value usually ends in a line feed, which would otherwise stay in the name.
std::string firstLine(std::string text) {
  const std::size_t end = text.find('\n');
  if (end != std::string::npos) text.resize(end);
  return text;
}

}  // namespace

int DeviceInfo::platform() {
  std::lock_guard<std::mutex> lock(simulated().mutex);
  return simulated().platform.value_or(PLATFORM_LINUX);
}

std::string DeviceInfo::version() {
  utsname u{};
  if (::uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.release;
}

std::string DeviceInfo::deviceModel() {
  if (auto product = FileLayer::read("/sys/devices/virtual/dmi/id/product_name")) {
    const std::string name = firstLine(*product);
    // A missing or empty product name falls through to the architecture, such as x86_64.
    if (!name.empty()) return name;
  }
  utsname u{};
  if (::uname(&u) != 0) return "unknown";
  return u.machine;
}

std::optional<std::string> DeviceInfo::advertisingId() {
  std::lock_guard<std::mutex> lock(simulated().mutex);
  return simulated().cached;
}

void DeviceInfo::requestAdvertisingId(const std::function<void(std::optional<std::string>)>& done) {
  std::optional<std::string> id;
  {
    std::lock_guard<std::mutex> lock(simulated().mutex);
    simulated().cached = simulated().offered;
    id = simulated().cached;
  }
  // Called with the lock released, so the callback may use this class again without a deadlock.
  if (done) done(id);
}

void DeviceInfo::simulateAdvertisingId(std::optional<std::string> id) {
  std::lock_guard<std::mutex> lock(simulated().mutex);
  simulated().offered = std::move(id);
  simulated().cached.reset();
}

void DeviceInfo::simulatePlatform(std::optional<int> code) {
  std::lock_guard<std::mutex> lock(simulated().mutex);
  simulated().platform = code;
}

}  // namespace host::system
