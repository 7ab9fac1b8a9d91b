#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"
#include "foundation/misc/sort/SortOrder.h"

namespace vantrel::misc::sort {

// Swap blocks that do not move first.
// Generic over the element class so that the sort order stands apart from
// the subsystem that owns that class.
template <class T>
class SwapblockSorter : public ISorter<std::shared_ptr<T>> {
 public:
  int compare(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) override {
    return SortOrder::ascending(a->getData()->movable, b->getData()->movable);
  }
};

}  // namespace vantrel::misc::sort
