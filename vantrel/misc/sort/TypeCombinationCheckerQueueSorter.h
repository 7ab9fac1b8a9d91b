#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"
#include "foundation/misc/sort/SortOrder.h"

namespace vantrel::misc::sort {

// Move-analysis checkers by queueSelect.
// Generic over the element class so that the sort order stands apart from
// the subsystem that owns that class.
template <class T>
class TypeCombinationCheckerQueueSorter : public ISorter<std::shared_ptr<T>> {
 public:
  int compare(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) override {
    return SortOrder::ascending(a->queueSelect, b->queueSelect);
  }
};

}  // namespace vantrel::misc::sort
