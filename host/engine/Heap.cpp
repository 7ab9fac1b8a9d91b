/*
 * Adds the bytes allocated in malloc's arenas to those in separately mapped blocks, which
 * mallinfo2 counts apart.
 */
#include "host/engine/Heap.h"

#include <malloc.h>

namespace host::engine {

std::int64_t Heap::usedSize() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<std::int64_t>(info.uordblks + info.hblkhd);
}

}  // namespace host::engine
