/*
 * Answers the memory size from a process-wide override slot when it is filled, else from a single
 * cached reading of /proc/meminfo.
 */
#include "host/system/SystemMemory.h"

#include <fstream>
#include <string>

namespace host::system {
namespace {
std::optional<int>& overrideSlot() {
  static std::optional<int> value;
  return value;
}
}  // namespace

int SystemMemory::readFromSystem() {
  std::ifstream in("/proc/meminfo");
  std::string key;
  long long kib = 0;
  std::string unit;
  while (in >> key >> kib >> unit) {
    // The file counts in KiB: 2097152 becomes 2048.
    if (key == "MemTotal:") return kib > 0 ? static_cast<int>(kib / 1024) : 0;
  }
  return 0;
}

int SystemMemory::megabytes() {
  if (overrideSlot()) return *overrideSlot();
  // Read once, on the first call without an override.
  static const int fromSystem = readFromSystem();
  return fromSystem;
}

void SystemMemory::setOverride(std::optional<int> value) { overrideSlot() = value; }

}  // namespace host::system
