#pragma once
#include <algorithm>
#include <cstddef>
#include <vector>

#include "foundation/memory/SpareVectors.h"

namespace foundation::memory {

// The places one walk has visited: each walk takes a new stamp, so starting
// one clears nothing (but on the rare wrap of the stamp). Its list is handed
// from one owner to the next (an object made per board): taken at the first
// walk, as many owners never walk, and given back emptied.
class VisitStamps {
 public:
  VisitStamps() = default;
  ~VisitStamps() { SpareVectors<unsigned, VisitStamps>::give(_seen); }
  VisitStamps(const VisitStamps&) = delete;
  VisitStamps& operator=(const VisitStamps&) = delete;

  // Starts a walk over places 0..places-1.
  void start(std::size_t places) {
    if (_seen.size() != places) {
      if (_seen.capacity() == 0) _seen = SpareVectors<unsigned, VisitStamps>::take();
      _seen.assign(places, 0);
      _stamp = 0;
    }
    if (++_stamp == 0) {
      std::fill(_seen.begin(), _seen.end(), 0u);
      _stamp = 1;
    }
  }
  // Marks the place visited; false when this walk visited it already.
  bool visit(std::size_t place) {
    unsigned& seen = _seen[place];
    if (seen == _stamp) return false;
    seen = _stamp;
    return true;
  }

 private:
  std::vector<unsigned> _seen;
  unsigned _stamp = 0;
};

}  // namespace foundation::memory
