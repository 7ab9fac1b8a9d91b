#pragma once
#include <optional>

namespace host::system {

// The device's memory size, which picks the frame rate of animation caches.
class SystemMemory {
 public:
  SystemMemory() = delete;

  // Megabytes of physical memory; 0 when the system does not say. An
  // override set by tests wins.
  static int megabytes();
  // What the system reports (MemTotal of /proc/meminfo), 0 when unreadable.
  static int readFromSystem();
  // Tests pretend another device; nullopt goes back to the system's size.
  static void setOverride(std::optional<int> value);
};

}  // namespace host::system
