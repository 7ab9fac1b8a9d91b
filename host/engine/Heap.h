#pragma once
#include <cstdint>

namespace host::engine {

// Heap figures for the statistics display. There is no managed heap here:
// its two figures are 0.
class Heap {
 public:
  // Bytes of the C heap in use.
  static std::int64_t usedSize();
  static std::int64_t managedUsedSize() { return 0; }
  static std::int64_t managedHeapSize() { return 0; }
};

}  // namespace host::engine
