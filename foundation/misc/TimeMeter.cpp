/*
 * Keeps one time stamp per name in a single shared map, which start and end overwrite and timeOf
 * reads.
 */
#include "foundation/misc/TimeMeter.h"

#include <chrono>
#include <cmath>

namespace vantrel::misc {

namespace {

std::int64_t nowMillis() {
  std::chrono::duration<double> seconds = std::chrono::system_clock::now().time_since_epoch();
  return static_cast<std::int64_t>(std::llround(seconds.count() * 1000));
}

}  // namespace

std::map<std::string, std::int64_t>& TimeMeter::_timers() {
  // Created on the first call, so it is ready even for callers that run during static
  // initialization.
  static std::map<std::string, std::int64_t> timers;
  return timers;
}

void TimeMeter::start(const std::string& name) { _timers()[name] = nowMillis(); }

void TimeMeter::end(const std::string& name, bool reset) {
  if (reset) _timers()[name] = nowMillis();
}

std::optional<std::int64_t> TimeMeter::timeOf(const std::string& name) {
  // A lookup with find leaves unknown names out of the map.
  auto it = _timers().find(name);
  if (it == _timers().end()) return std::nullopt;
  return it->second;
}

}  // namespace vantrel::misc
