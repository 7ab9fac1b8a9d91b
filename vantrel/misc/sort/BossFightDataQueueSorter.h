#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"
#include "foundation/misc/sort/SortOrder.h"

namespace vantrel::misc::sort {

// Boss tasks by queue.
// Generic over the element class so that the sort order stands apart from
// the subsystem that owns that class.
template <class T>
class BossFightDataQueueSorter : public ISorter<std::shared_ptr<T>> {
 public:
  int compare(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) override {
    return SortOrder::ascending(a->queue(), b->queue());
  }
};

}  // namespace vantrel::misc::sort
