#pragma once
#include "foundation/Value.h"

namespace vantrel::misc::sort {

// Any value with a weight, for PriorityRandomSorter.
class PrioritySortItem {
 public:
  PrioritySortItem() = default;
  PrioritySortItem(foundation::Value item, int priority) : item(std::move(item)), priority(priority) {}

  foundation::Value item;
  int priority = 0;
};

}  // namespace vantrel::misc::sort
