#pragma once
#include "foundation/misc/GlobalRandom.h"
#include "foundation/misc/IRandomSource.h"

namespace vantrel::misc::sort {

// The -1 / 0 / 1 answers the sorters share.
class SortOrder {
 public:
  template <class K>
  static int ascending(const K& a, const K& b) {
    return a < b ? -1 : (b < a ? 1 : 0);
  }
  template <class K>
  static int descending(const K& a, const K& b) {
    return ascending(b, a);
  }
  // One draw: 1 above 0.5, else -1. A null source means the process-wide one.
  static int randomTieBreak(IRandomSource* random) { return GlobalRandom::fraction(random) > 0.5 ? 1 : -1; }
};

}  // namespace vantrel::misc::sort
