#pragma once
#include <memory>

#include "foundation/misc/sort/ISorter.h"
#include "foundation/misc/sort/SortOrder.h"

namespace vantrel::misc::sort {

// Move-analysis checkers by weight.
// Generic over the element class so that the sort order stands apart from
// the subsystem that owns that class.
template <class T>
class TypeCombinationCheckerWeightSorter : public ISorter<std::shared_ptr<T>> {
 public:
  int compare(const std::shared_ptr<T>& a, const std::shared_ptr<T>& b) override {
    return SortOrder::ascending(a->weight, b->weight);
  }
};

}  // namespace vantrel::misc::sort
